#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text_canvas.hpp"
#include "ui/help_column.hpp"
#include "ui/text.hpp"

namespace caelorim {
namespace {

using testing::TextCanvas;

// The first and last line each level adds, as the help screen lists them.
TEST(HelpLines, LevelsAddTheirLinesInOrder) {
  struct Case {
    int index;
    const char* text;
  };
  const Case cases[] = {{0, "F1     Help"},  {3, "SPACE TURBO"},  {4, "A      Auto"},
                        {26, "Z      Zoom"}, {27, "F3  Planets"}, {36, "F12 SLabels"},
                        {37, "AF1 Reduce1"}, {45, "AF10 Aspect"}};
  for (const Case& c : cases) EXPECT_STREQ(HelpLines[c.index], c.text) << c.index;
  for (int i = 0; i < kHelpLineCount; ++i) EXPECT_EQ(std::strlen(HelpLines[i]), 11u) << i;

  const int counts[][2] = {{-2, 0}, {0, 0}, {1, 4}, {2, 27}, {3, 37}, {4, 46}, {7, 46}};
  for (const auto& [level, count] : counts) EXPECT_EQ(HelpLineCount(level), count) << level;
}

// What the column should look like: the lines drawn one by one at the given left edge.
TextCanvas Expected(DisplayKind kind, uint16_t x, int lines, int colour, bool inverse) {
  TextCanvas e(kind);
  SelectColour(e.pen, e.canvas, colour);
  e.at.TextXor = inverse ? 0x00FF : 0;
  for (int i = 0; i < lines; ++i) {
    e.at.PenX = x;
    e.at.PenY = static_cast<uint16_t>(8 * i);
    DrawString(e.canvas, e.pen, e.geometry, e.at, HelpLines[i]);
  }
  return e;
}

TEST(DrawHelpColumn, EndsAtTheWindowsRightEdgeOnEveryDisplay) {
  struct Case {
    DisplayKind kind;
    int level;
    uint16_t x;
    int lines;
    bool inverse;
  };
  const Case cases[] = {
      {DisplayKind::Vga, 1, 552, 4, false},  {DisplayKind::Svga, 2, 712, 27, true},
      {DisplayKind::Ega, 4, 552, 46, false}, {DisplayKind::Hercules, 4, 632, 46, false},
      {DisplayKind::Cga, 2, 552, 27, false}, {DisplayKind::Vga, 3, 552, 37, true},
      {DisplayKind::Vga, 9, 552, 46, false},  // a damaged slot file's level shows all lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "display " << int(c.kind) << " level " << c.level);
    TextCanvas t(c.kind);
    DrawHelpColumn(t.canvas, t.pen, t.geometry, t.at, c.kind, c.level, c.inverse, 11);
    EXPECT_EQ(c.x + 88, t.geometry.WindowWidth);
    EXPECT_EQ(t.pen.Current, 11);
    EXPECT_EQ(t.at.TextXor, 0);
    EXPECT_TRUE(t.SamePlanes(Expected(c.kind, c.x, c.lines, 11, c.inverse)));
    // The last cell of line 0 touches the window's right edge in the line's colour.
    const int edge = t.geometry.WindowLeft + t.geometry.WindowWidth - 1;
    bool lit = false;
    for (int y = 0; y < 8; ++y)
      lit |= PixelColour(t.canvas, edge - 1, t.geometry.WindowTop + y) != 0;
    EXPECT_TRUE(lit) << "the 'p' of Help reaches the edge";
  }
}

TEST(DrawHelpColumn, LevelZeroLeavesCanvasAndPenAlone) {
  TextCanvas t;
  t.Pattern();
  TextCanvas before;
  before.Pattern();
  t.at.TextXor = 0x00FF;
  DrawHelpColumn(t.canvas, t.pen, t.geometry, t.at, DisplayKind::Vga, 0, false, 11);
  EXPECT_TRUE(t.SamePlanes(before));
  EXPECT_EQ(t.pen.Current, 17);
  EXPECT_EQ(t.at.TextXor, 0x00FF);
}

// On CGA the 27 lines of level 2 run past the 200-row window; they stay in the canvas,
// above the text strip, and nothing reaches the strip.
TEST(DrawHelpColumn, LinesBelowTheWindowStayInTheCanvas) {
  TextCanvas t(DisplayKind::Cga);
  DrawHelpColumn(t.canvas, t.pen, t.geometry, t.at, DisplayKind::Cga, 2, false, 15);
  const int lastRow = t.geometry.WindowTop + 8 * 26;
  EXPECT_GT(lastRow, t.geometry.WindowTop + t.geometry.WindowHeight);
  bool lit = false;
  for (int y = lastRow; y < lastRow + 8; ++y)
    for (int x = 552; x < 640; ++x) lit |= PixelColour(t.canvas, t.geometry.WindowLeft + x, y) != 0;
  EXPECT_TRUE(lit);
  for (int y = kStripFirstRow; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x) ASSERT_EQ(PixelColour(t.canvas, x, y), 0);
}

}  // namespace
}  // namespace caelorim
