#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/canvas.hpp"

namespace caelorim {

inline constexpr int kNoSlot = 10;

struct CommandLineChoice {
  int slot = 0;  // 0..9, or kNoSlot: keep the built-in settings
  DisplayKind kind = DisplayKind::Vga;
  bool singlePlane = false;
  uint8_t svgaChip = 1;
};

// Reads the DOS-style arguments by their first character; `detected` is the adapter found
// by detection, which the display letters override.
CommandLineChoice ReadCommandLine(const std::vector<std::string>& args, DisplayKind detected,
                                  uint8_t svgaChip = 1);

}  // namespace caelorim
