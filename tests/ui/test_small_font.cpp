/*
 * Tests the small-font routines, partly pixel by pixel and partly against one another.
 * DrawSmallChar is checked pixel by pixel around its cell on a patterned canvas and at the limits
 * past which its glyphs are dropped. The string, number, first-n-characters and planet-tag
 * routines are checked by drawing the expected text with DrawSmallString on a second canvas, then
 * comparing whole buffers with SamePlanes and the final pen x. Canvases are built fresh for every
 * case, so no state carries from one draw to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalog/fonts.hpp"
#include "text_canvas.hpp"
#include "ui/text.hpp"

namespace caelorim {
namespace {

using testing::TextCanvas;

TEST(DrawSmallChar, PaintsFiveRowsAtTheCanvasPoint) {
  TextCanvas t;
  t.Pattern();
  const TextCanvas before = t;
  SelectColour(t.pen, t.canvas, 9);
  t.at.PenX = 203;
  t.at.PenY = 100;
  DrawSmallChar(t.canvas, t.pen, t.at, '7');
  // The pen advances by 6 although the painted cell is 8 pixels wide, so the last two columns of a
  // cell lie where the next glyph begins.
  EXPECT_EQ(t.at.PenX, 209);
  // The scan covers one row above the five-row cell, two rows below it and eight pixels on each
  // side (x 195 to 218), so any spill beyond the cell shows as a change from the patterned copy in
  // before.
  for (int y = 99; y <= 106; ++y) {
    for (int x = 195; x < 219; ++x) {
      const bool inCell = x >= 203 && x < 211 && y >= 100 && y < 105;
      // Bit 7 of a font row is the leftmost pixel: x 203 shifts by 7 and x 210 by 0. Cell pixels
      // with a clear bit must be 0, so the cell is drawn opaque over the pattern.
      const bool ink = inCell && ((SmallFont['7'][y - 100] >> (7 - (x - 203))) & 1) != 0;
      ASSERT_EQ(PixelColour(t.canvas, x, y),
                inCell ? (ink ? 9 : 0) : PixelColour(before.canvas, x, y))
          << x << ", " << y;
    }
  }
}

// Lower case is drawn as upper case; the space clears its cell whatever the table holds.
TEST(DrawSmallChar, LowerCaseAndSpace) {
  // Both canvases start blank and draw at the same point, so equal buffers mean every lower-case
  // letter gave exactly the pixels of its capital.
  TextCanvas lower, upper;
  SelectColour(lower.pen, lower.canvas, 15);
  SelectColour(upper.pen, upper.canvas, 15);
  DrawSmallString(lower.canvas, lower.pen, lower.at, 300, 200, "mars");
  DrawSmallString(upper.canvas, upper.pen, upper.at, 300, 200, "MARS");
  EXPECT_TRUE(lower.SamePlanes(upper));

  // On a patterned canvas, every pixel of the space's 8-by-5 cell at (16, 30) must end black.
  TextCanvas t;
  t.Pattern();
  SelectColour(t.pen, t.canvas, 15);
  DrawSmallString(t.canvas, t.pen, t.at, 16, 30, " ");
  for (int y = 30; y < 35; ++y)
    for (int x = 16; x < 24; ++x) ASSERT_EQ(PixelColour(t.canvas, x, y), 0);
}

// Glyphs whose corner lies beyond x 824 or y 616 are not painted but still move the pen;
// 824 and 616 themselves are painted, inside the planes.
TEST(DrawSmallChar, CornerLimits) {
  struct Case {
    uint16_t x, y;
    bool painted;
  };
  // Points on each side of the limits: y 617 and x 825 are one past them, 0xFFFF is the largest
  // pen x, and 824, 823, 616 and 0 lie inside.
  const Case cases[] = {{100, 617, false}, {825, 10, false}, {0xFFFF, 0, false},
                        {824, 616, true},  {823, 616, true}, {0, 0, true}};
  for (const Case& c : cases) {
    TextCanvas t;
    SelectColour(t.pen, t.canvas, 15);
    t.at.PenX = c.x;
    t.at.PenY = c.y;
    DrawSmallChar(t.canvas, t.pen, t.at, 'M');
    // The advance is checked even for glyphs that are not painted; the cast wraps 0xFFFF + 6 to 5,
    // as a uint16_t pen would.
    EXPECT_EQ(t.at.PenX, static_cast<uint16_t>(c.x + 6));
    // Painting is detected as any difference from a blank canvas, which relies on 'M' having ink
    // in its cell.
    EXPECT_EQ(!t.SamePlanes(TextCanvas()), c.painted) << c.x << ", " << c.y;
  }
}

// Both canvases use colour 13 and start with the pen at (50, 60); what labels the failure
// messages.
void ExpectSmallSameAsString(const std::function<void(TextCanvas&)>& paint, const std::string& text,
                             const std::string& what) {
  TextCanvas got, want;
  for (TextCanvas* t : {&got, &want}) {
    SelectColour(t->pen, t->canvas, 13);
    t->at.PenX = 50;
    t->at.PenY = 60;
  }
  paint(got);
  DrawSmallString(want.canvas, want.pen, want.at, 50, 60, text);
  EXPECT_TRUE(got.SamePlanes(want)) << what << " should read \"" << text << "\"";
  EXPECT_EQ(got.at.PenX, want.at.PenX) << what;
}

// 1005 must read exactly "1005" and 0 a single "0", and the pen must end where a string of that
// length leaves it.
TEST(DrawSmallNumber, DrawsWithoutLeadingZeros) {
  const std::pair<uint16_t, const char*> cases[] = {
      {0, "0"}, {1, "1"}, {10, "10"}, {110, "110"}, {1000, "1000"}, {1005, "1005"}, {9999, "9999"}};
  for (const auto& [value, text] : cases) {
    ExpectSmallSameAsString(
        [value](TextCanvas& t) { DrawSmallNumber(t.canvas, t.pen, t.at, value); }, text,
        "DrawSmallNumber " + std::to_string(value));
  }
}

// Only the first n characters are drawn, and a text shorter than n stops at its own end.
TEST(DrawSmallStringN, StopsAfterNCharacters) {
  ExpectSmallSameAsString(
      [](TextCanvas& t) { DrawSmallStringN(t.canvas, t.pen, t.at, 50, 60, "Jupiter", 3); }, "JUP",
      "three of Jupiter");
  ExpectSmallSameAsString(
      [](TextCanvas& t) { DrawSmallStringN(t.canvas, t.pen, t.at, 50, 60, "Io", 3); }, "IO",
      "shorter than n");
}

// The tag switches the pen from colour 2 to the colour it is given and leaves that colour
// selected; body 10 draws "MOO".
TEST(DrawPlanetTag, SelectsTheTextColourAndDrawsThreeLetters) {
  TextCanvas got, want;
  SelectColour(got.pen, got.canvas, 2);
  DrawPlanetTag(got.canvas, got.pen, got.at, 6, 400, 300, 10);
  EXPECT_EQ(got.pen.Current, 6);
  SelectColour(want.pen, want.canvas, 6);
  DrawSmallString(want.canvas, want.pen, want.at, 400, 300, "MOO");
  EXPECT_TRUE(got.SamePlanes(want));

  // Bodies 11 and -1 paint nothing, so the buffer stays equal to a blank canvas.
  TextCanvas none;
  DrawPlanetTag(none.canvas, none.pen, none.at, 6, 400, 300, 11);
  DrawPlanetTag(none.canvas, none.pen, none.at, 6, 400, 300, -1);
  EXPECT_TRUE(none.SamePlanes(TextCanvas()));
}

}  // namespace
}  // namespace caelorim
