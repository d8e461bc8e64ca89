/*
 * Checks ReadCommandLine, which turns the argument list and the detected adapter into a slot, a
 * display kind, a single-plane flag and an SVGA chip number. Each argument counts by its first
 * character, whatever its case. A digit sets the slot, N gives kNoSlot, S with a digit sets the
 * chip (S9 leaves 1), and CGA, Hercules or M force one plane.
 */
#include <gtest/gtest.h>

#include "frame/command_line.hpp"

namespace caelorim {
namespace {

// One argument list, the adapter reported as detected, and the four fields expected back.
struct Case {
  std::vector<std::string> args;
  DisplayKind detected;
  int slot;
  DisplayKind kind;
  bool singlePlane;
  int svgaChip;
};

TEST(CommandLine, ReadsEachArgumentByItsFirstCharacter) {
  const Case cases[] = {
      {{}, DisplayKind::Ega, 0, DisplayKind::Ega, false, 1},  // detected adapter, slot 0
      {{"v", "3", "e"}, DisplayKind::Vga, 3, DisplayKind::Ega, false, 1},
      {{"3", "N"}, DisplayKind::Vga, kNoSlot, DisplayKind::Vga, false, 1},
      {{"s4"}, DisplayKind::Vga, 0, DisplayKind::Svga, false, 4},
      {{"SVGA"}, DisplayKind::Vga, 0, DisplayKind::Svga, false, 1},
      {{"S9"}, DisplayKind::Vga, 0, DisplayKind::Svga, false, 1},
      {{"c"}, DisplayKind::Vga, 0, DisplayKind::Cga, true, 1},  // CGA: always one plane
      {{"H", "M"}, DisplayKind::Vga, 0, DisplayKind::Hercules, true, 1},
      {{}, DisplayKind::Hercules, 0, DisplayKind::Hercules, true, 1},  // detected Hercules too
      {{"m", "7x"}, DisplayKind::Vga, 7, DisplayKind::Vga, true, 1},
      {{"E", "V"}, DisplayKind::Vga, 0, DisplayKind::Vga, false, 1},      // later overrides earlier
      {{"q", "", "!"}, DisplayKind::Vga, 0, DisplayKind::Vga, false, 1},  // ignored
      {{"\x03"}, DisplayKind::Vga, 0, DisplayKind::Cga, true, 1},  // low five bits of 3 -> 'C'
  };
  // where joins the arguments in brackets so a failure names its case; an empty list prints
  // nothing.
  for (const Case& c : cases) {
    const CommandLineChoice r = ReadCommandLine(c.args, c.detected);
    std::string where;
    for (const auto& a : c.args) where += "[" + a + "]";
    EXPECT_EQ(r.slot, c.slot) << where;
    EXPECT_EQ(r.kind, c.kind) << where;
    EXPECT_EQ(r.singlePlane, c.singlePlane) << where;
    EXPECT_EQ(r.svgaChip, c.svgaChip) << where;
  }
}

}  // namespace
}  // namespace caelorim
