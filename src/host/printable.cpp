/*
 * Escapes user text one byte at a time, doubling backslashes so that a literal backslash cannot be
 * mistaken for an escape.
 */
#include "host/printable.hpp"

#include <cstdio>

namespace caelorim::host {

std::string Printable(std::string_view text, size_t max) {
  std::string out;
  for (const char c : text) {
    // max counts output characters, so each \xNN escape uses four of them.
    if (out.size() >= max) return out + "...";
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      out += c;
    } else if (byte == '\\') {
      out += "\\\\";
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    }
  }
  return out;
}

}  // namespace caelorim::host
