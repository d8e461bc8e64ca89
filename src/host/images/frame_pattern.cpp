/*
 * Splits a frame-name pattern into the text around its one number conversion, the width and the
 * zero flag. FrameName then builds each frame's name from those parts with to_string and padding.
 */
#include "host/images/frame_pattern.hpp"

#include <cctype>

namespace caelorim::host {

namespace {

constexpr int kWidestNumber = 20;  // as wide as the largest frame count can be

}  // namespace

std::optional<FramePattern> ParseFramePattern(const std::string& text, std::string& error) {
  FramePattern p;
  bool haveNumber = false;
  for (size_t i = 0; i < text.size(); ++i) {
    // Text goes to before until the conversion is read, and to after from then on. Example:
    // f%%_%03d.png gives before f%_, width 3 zero-padded, and after .png.
    std::string& out = haveNumber ? p.after : p.before;
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    if (haveNumber) {
      error = "more than one % conversion";
      return std::nullopt;
    }
    size_t j = i + 1;
    const bool zero = j < text.size() && text[j] == '0';
    if (zero) ++j;
    int width = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      width = width * 10 + (text[j] - '0');
      // The width is checked at each digit, so a width such as 999 is refused at 99, before the
      // int can grow further.
      if (width > kWidestNumber) {
        error = "the number may be at most 20 digits wide";
        return std::nullopt;
      }
      ++j;
    }
    if (j >= text.size() || (text[j] != 'd' && text[j] != 'i' && text[j] != 'u')) {
      error = "only %d, %i or %u with a 0 flag and a width (%05d) may stand for the number";
      return std::nullopt;
    }
    p.zeroPadded = zero;
    p.width = width;
    haveNumber = true;
    // i lands on the conversion letter, and the loop's ++i steps past it.
    i = j;
  }
  if (!haveNumber) {
    error = "no %d for the frame number";
    return std::nullopt;
  }
  return p;
}

std::string FrameName(const FramePattern& pattern, unsigned long number) {
  std::string digits = std::to_string(number);
  // A number wider than the width is never cut: 123456 under %03d stays 123456. Without the 0 flag
  // the padding is spaces.
  if (static_cast<int>(digits.size()) < pattern.width) {
    digits.insert(0, static_cast<size_t>(pattern.width) - digits.size(),
                  pattern.zeroPadded ? '0' : ' ');
  }
  return pattern.before + digits + pattern.after;
}

}  // namespace caelorim::host
