#pragma once
// The file names of a recording: a pattern such as frames/%05d.png, whose one number
// conversion is filled in here, never by printf, so that a pattern's own text cannot make
// the formatting read arguments that are not there.
#include <optional>
#include <string>

namespace caelorim::host {

struct FramePattern {
  std::string before;  // the text before the number, with %% already made %
  std::string after;   // and after it
  int width = 0;       // the least number of digits
  bool zeroPadded = false;
};

// Takes exactly one %d, %i or %u, with an optional 0 flag and a width of at most 20 (%05d);
// %% stands for a percent sign. Anything else is nullopt with the reason in `error`.
std::optional<FramePattern> ParseFramePattern(const std::string& text, std::string& error);

// The name of frame `number`: frames/%05d.png gives frames/00042.png for 42.
std::string FrameName(const FramePattern& pattern, unsigned long number);

}  // namespace caelorim::host
