// The layer, panel, colour and device settings: each key's cycle, wrap and side effects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../test_dispatch_harness.hpp"
#include "frame/pointer.hpp"
#include "platform/video_bios.hpp"

namespace caelorim {
namespace {

using testing::Harness;

// One key pressed repeatedly from a start value: the values it goes through.
struct CycleCase {
  const char* key;
  // Pointer to the setting read after each press, so one table covers every setting of the same
  // type.
  int8_t SettingsBlock::*field;
  int8_t start;
  // The value after each press, in order; its length also sets how many presses the case makes.
  std::vector<int> expected;
  DisplayKind kind = DisplayKind::Vga;
  // Copied into the canvas's SinglePlane before the start value is written, so the cycle sees the
  // one-plane canvas.
  bool singlePlane = false;
};

TEST(DisplayOptionCommands, Cycles) {
  using S = SettingsBlock;
  // Each row gives the key, the setting it drives, a start value and the values read after each
  // press. The top of a cycle is not fixed: F1 from 1 goes 2 then wraps to 0 on Cga but reaches 4
  // on Vga. "k" on Ega from 0 goes 1, 2, 0, while single-plane Vga goes only 1, 0, 1. "C" steps
  // down and wraps from 1 to 8. Alt-F3 on Ega stays at 4.
  const CycleCase cases[] = {
      {"F1", &S::HelpLevel, 3, {4, 0, 1}},
      {"F1", &S::HelpLevel, 1, {2, 0, 1}, DisplayKind::Cga},
      {"Shift-F1", &S::HelpLevel, 1, {0, 0}},
      {"F2", &S::PanelLevel, 3, {4, 0}},
      {"Shift-F2", &S::PanelLevel, 1, {0, 0}},
      {"F3", &S::PlanetsMode, 1, {2, 0, 1}},
      {"F4", &S::MessierMode, 2, {3, 0}},
      {"F5", &S::HorizonMode, 2, {3, 0}},
      {"F6", &S::EclipticOn, 1, {0, 1}},
      {"F7", &S::RaDecGrid, 1, {2, 0}},
      {"F8", &S::StarLabels, 2, {3, 0, 1}},
      {"F12", &S::StarLabelLevel, 8, {9, 1, 2}},
      {"Shift-F8", &S::StarLabelLevel, 9, {1, 2}},
      {"F9", &S::ConLabels, 2, {3, 0}},
      {"F10", &S::ConLinesOn, 1, {0, 1}},
      {"c", &S::ConLineLevel, 7, {8, 1, 2}},
      {"C", &S::ConLineLevel, 2, {1, 8, 7}},
      {"k", &S::MilkyWay, 2, {3, 0, 1}},
      {"k", &S::MilkyWay, 0, {1, 2, 0}, DisplayKind::Ega},
      {"k", &S::MilkyWay, 0, {1, 0, 1}, DisplayKind::Vga, true},
      {"K", &S::MilkyWay, 2, {1, 0, 0}},
      {"o", &S::Outlines, 2, {3, 0}},
      {"O", &S::OutlineColour, 14, {15, 1, 2}},
      {"Alt-K", &S::MilkyBright, 4, {5, 0}},
      {"Ctrl-K", &S::MilkyFaint, 4, {5, 0}},
      {"Alt-F3", &S::Background, 4, {5, 0}},
      {"Alt-F3", &S::Background, 4, {4, 4}, DisplayKind::Ega},
      {"Alt-F4", &S::Twilight, 0, {1, 0}},
      {".", &S::InverseText, 0, {1, 0}},
      {"/", &S::TextColour, 14, {15, 9, 10}},
      {"=", &S::Clock24, 0, {1, 0}},
      {"Alt-F6", &S::PrecessFlag, 1, {0, 1}},
      {"Alt-F8", &S::LineFeeds, 1, {0, 1}},
      {"Alt-F10", &S::AspectIndex, 14, {15, 0, 1}},
  };
  // Each case builds a fresh Harness, so nothing from one case carries into the next.
  for (const CycleCase& c : cases) {
    // The key and start value label any failure, since several rows share a key.
    SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.start));
    Harness h(c.kind);
    h.p.canvas.SinglePlane = c.singlePlane;
    h.p.settings.*c.field = c.start;
    std::vector<int> seen;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      h.PressName(c.key);
      // Read after every press, not only the last, so a wrong intermediate value fails the case
      // too.
      seen.push_back(h.p.settings.*c.field);
    }
    EXPECT_EQ(seen, c.expected);
  }
}

// F12 with labels off turns them on and sets level 5. Home before F8 sets the level to 1. End sets
// it to 9. Either one turns labels back on when they were off.
TEST(DisplayOptionCommands, StarLabelPrefixesAndF12TurnsLabelsOn) {
  Harness h;
  h.p.settings.StarLabels = 0;
  h.PressName("F12");
  EXPECT_EQ(h.p.settings.StarLabels, 1);
  EXPECT_EQ(h.p.settings.StarLabelLevel, 5);
  h.PressName("Home");
  h.PressName("F8");
  EXPECT_EQ(h.p.settings.StarLabelLevel, 1);
  EXPECT_EQ(h.p.settings.StarLabels, 1);
  h.p.settings.StarLabels = 0;
  h.PressName("End");
  h.PressName("F8");
  EXPECT_EQ(h.p.settings.StarLabelLevel, 9);
  EXPECT_EQ(h.p.settings.StarLabels, 1);
}

// Home with "c" sets the level to 1 but leaves lines off. End with "c" sets 8 and turns lines on.
// The TURBO pass then starts from that 8.
TEST(DisplayOptionCommands, FigureGroupsPrefixesAndTurboEnd) {
  Harness h;
  h.p.settings.ConLinesOn = 0;
  h.PressName("Home");
  h.PressName("c");
  EXPECT_EQ(h.p.settings.ConLineLevel, 1);
  EXPECT_EQ(h.p.settings.ConLinesOn, 0);
  h.PressName("End");
  h.PressName("c");
  EXPECT_EQ(h.p.settings.ConLineLevel, 8);
  EXPECT_EQ(h.p.settings.ConLinesOn, 1);

  h.p.settings.TurboOn = 1;
  h.p.settings.TurboKey = 'c';
  h.Idle();  // 8 wraps to 1 and ends TURBO
  EXPECT_EQ(h.p.settings.ConLineLevel, 1);
  EXPECT_EQ(h.p.settings.TurboOn, 0);

  // A plain "c" turns the figure lines on as well as stepping the level.
  h.p.settings.ConLinesOn = 0;
  h.PressName("c");
  EXPECT_EQ(h.p.settings.ConLinesOn, 1);
}

TEST(DisplayOptionCommands, FiguresKeyEndsItsOwnTurbo) {
  Harness h;
  h.p.settings.TurboOn = 1;
  h.p.settings.TurboKey = 0x144;  // F10
  h.Idle();
  EXPECT_EQ(h.p.settings.TurboOn, 0);
}

// Stepping 2 to 3 leaves RedrawNeeded at 0. Wrapping 3 to 0 sets it to 1.
TEST(DisplayOptionCommands, MilkyWayThreeIsOnlyAPalette) {
  Harness h;
  h.p.settings.MilkyWay = 2;
  h.PressName("k");
  EXPECT_EQ(h.p.settings.MilkyWay, 3);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
  h.PressName("k");
  EXPECT_EQ(h.p.settings.MilkyWay, 0);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 1);
}

TEST(DisplayOptionCommands, ReductionsTurnLayersOff) {
  for (const char* key : {"Alt-F1", "Alt-F2"}) {
    SCOPED_TRACE(key);
    Harness h;
    // Set non-zero first, so the zero checks below show the key cleared them.
    h.p.settings.Outlines = 3;
    h.p.settings.MessierMode = 2;
    h.PressName(key);
    const SettingsBlock& s = h.p.settings;
    for (int v :
         {s.PanelLevel, s.HelpLevel, s.RaDecGrid, s.EclipticOn, s.HorizonMode, s.StarLabels,
          s.ConLabels, s.PlanetsMode, s.MilkyWay, s.MouseLevel, s.Outlines, s.MessierMode}) {
      EXPECT_EQ(v, 0);
    }
    // Both keys clear the same list; only Alt-F2 also clears ConLinesOn.
    EXPECT_EQ(s.ConLinesOn, std::string_view(key) == "Alt-F2" ? 0 : 1);
    EXPECT_EQ(h.p.flags.ViewUpdateLevel, 2);
  }
}

// From 7 the press gives index 8 and 16500/16000. From 15 the wrap gives index 0 and 12500/16000.
TEST(DisplayOptionCommands, AspectFactorFollowsTheIndex) {
  Harness h;
  h.p.settings.AspectIndex = 7;
  h.PressName("Alt-F10");
  EXPECT_FLOAT_EQ(h.p.live.AspectFactor, 16500.0f / 16000.0f);
  h.p.settings.AspectIndex = 15;
  h.PressName("Alt-F10");
  EXPECT_FLOAT_EQ(h.p.live.AspectFactor, 12500.0f / 16000.0f);
}

TEST(DisplayOptionCommands, PrintPortToggles) {
  Harness h;
  h.PressName("Alt-F7");
  EXPECT_EQ(h.p.settings.PrintPort, 1);
  h.PressName("Alt-F7");
  EXPECT_EQ(h.p.settings.PrintPort, 0);
}

// The palette keys reach the DAC on VGA at once, without a redraw for the shade keys.
TEST(PaletteCommands, ShadesReachTheDac) {
  Harness h;
  platform::VideoSetMode(h.pc, 0x12);
  // Ctrl-K steps MilkyFaint 0 to 1, giving DAC entry 2 a first component of 2*1+5 = 7 with no
  // redraw. Alt-K likewise gives entry 4 a value of 17.
  h.p.settings.MilkyWay = 2;  // grey shades
  h.p.settings.MilkyFaint = 0;
  h.PressName("Ctrl-K");
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
  EXPECT_EQ(h.pc.video.dac[2][0], 2 * 1 + 5);
  h.p.settings.MilkyBright = 0;
  h.PressName("Alt-K");
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
  EXPECT_EQ(h.pc.video.dac[4][2], 2 * 1 + 15);
  h.p.settings.StarBright = 4;
  h.PressName("+");
  // "+" with StarBright 4 must leave DAC entry 15 at 63.
  EXPECT_EQ(h.pc.video.dac[15][0], 53 + 10);
}

TEST(PaletteCommands, SkyShadeClearedByTheWrapOfF3AndByTwilight) {
  Harness h;
  platform::VideoSetMode(h.pc, 0x12);
  h.p.display.SkyGrey = 9;
  h.p.settings.PlanetsMode = 1;
  // PlanetsMode 1 to 2 keeps the shade; only the wrap from 2 to 0 clears SkyGrey and DAC entry 0.
  h.PressName("F3");
  EXPECT_EQ(h.p.display.SkyGrey, 9) << "no wrap yet";
  h.PressName("F3");
  EXPECT_EQ(h.p.display.SkyGrey, 0);
  EXPECT_EQ(h.pc.video.dac[0][0], 0);

  // Twilight turned on while the Sun is drawn keeps the shade for the chart to set.
  h.p.display.SkyGrey = 9;
  h.p.settings.PlanetsMode = 2;
  h.p.settings.Twilight = 0;
  h.PressName("Alt-F4");
  EXPECT_EQ(h.p.display.SkyGrey, 9);
  h.PressName("Alt-F4");
  EXPECT_EQ(h.p.display.SkyGrey, 0);
}

// Without a mouse F11 leaves the level alone. After ResetMouse it steps 3, wraps to 0, then goes
// to 1.
TEST(MouseLevelCommands, F11OnlyWithAMouse) {
  Harness h;
  h.p.settings.MouseLevel = 3;
  h.PressName("F11");
  EXPECT_EQ(h.p.settings.MouseLevel, 3);
  ResetMouse(h.p.pointer, h.p.geometry, h.pc);
  h.PressName("F11");
  EXPECT_EQ(h.p.settings.MouseLevel, 0);
  h.PressName("F11");
  EXPECT_EQ(h.p.settings.MouseLevel, 1);
}

// Alt-F5 flips bit 0 only: 3 to 2 to 3, and 1 to 0.
TEST(MouseLevelCommands, AltF5SwapsTheLowBitAndKeepsThePointerOn) {
  Harness h;
  platform::VideoSetMode(h.pc, 0x12);
  ResetMouse(h.p.pointer, h.p.geometry, h.pc);
  h.p.settings.MouseLevel = 3;
  h.PressName("Alt-F5");
  EXPECT_EQ(h.p.settings.MouseLevel, 2);
  const int x = h.p.pointer.DrawnX, y = h.p.pointer.DrawnY;
  // A white pixel two to the upper left of the drawn position shows the pointer was drawn again
  // after the swap.
  EXPECT_EQ(ReadScreenPixel(h.pc, DisplayKind::Vga, x - 2, y - 2), 15) << "pointer shown";
  h.PressName("Alt-F5");
  EXPECT_EQ(h.p.settings.MouseLevel, 3);
  h.p.settings.MouseLevel = 1;
  h.PressName("Alt-F5");
  EXPECT_EQ(h.p.settings.MouseLevel, 0);
}

}  // namespace
}  // namespace caelorim
