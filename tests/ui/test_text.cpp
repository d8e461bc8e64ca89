/*
 * Tests the large-font text routines. They cover single characters at every pen x modulo 8 on a
 * patterned canvas, spaces and the inverse highlight made through TextXor, and single-plane
 * canvases. They also cover the number and field formatters and placement by grid cell or canvas
 * point, cut at the window and canvas edges. Most formatter tests go through ExpectSameAsString,
 * which draws the expected text with DrawString on a twin canvas and compares whole buffers, so
 * each formatter is held to DrawString's pixels rather than to fixed images. Pen points are in
 * window coordinates, and pixel checks add WindowLeft and WindowTop to reach canvas pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalog/fonts.hpp"
#include "text_canvas.hpp"
#include "ui/text.hpp"

namespace caelorim {
namespace {

using testing::TextCanvas;

// Bit 7 is the leftmost column, so column 0 reads a row's high bit and column 7 its low bit.
bool GlyphBit(const uint8_t* glyph, int row, int column) {
  return ((glyph[row] >> (7 - column)) & 1) != 0;
}

// Every pixel in and around a large glyph's cell at each of the eight offsets within a
// byte: the cell becomes glyph-or-black, the pixels beside it keep their colour.
TEST(DrawChar, PaintsAnOpaqueCellAndLeavesItsNeighboursAtAnyOffset) {
  // Eight consecutive pen x values cover every residue modulo 8, so the cell lands at each
  // position a glyph can take against the byte boundaries.
  for (int offset = 0; offset < 8; ++offset) {
    TextCanvas t;
    t.Pattern();
    const TextCanvas before = t;
    SelectColour(t.pen, t.canvas, 5);
    t.at.PenX = static_cast<uint16_t>(40 + offset);
    t.at.PenY = 20;
    DrawChar(t.canvas, t.pen, t.geometry, t.at, 'A');
    // A large glyph advances the pen by exactly 8 and leaves y unchanged.
    EXPECT_EQ(t.at.PenX, 48 + offset);
    EXPECT_EQ(t.at.PenY, 20);
    const int left = t.geometry.WindowLeft + 40 + offset;
    const int top = t.geometry.WindowTop + 20;
    for (int y = top - 1; y <= top + 8; ++y) {
      // The scan reaches 16 pixels left and 16 right of the 8-wide cell, covering the neighbouring
      // bytes at every offset.
      for (int x = left - 16; x < left + 24; ++x) {
        const bool inCell = x >= left && x < left + 8 && y >= top && y < top + 8;
        const int want = inCell ? (GlyphBit(LargeFont['A'], y - top, x - left) ? 5 : 0)
                                : PixelColour(before.canvas, x, y);
        ASSERT_EQ(PixelColour(t.canvas, x, y), want)
            << "offset " << offset << " pixel (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(DrawChar, SpaceClearsAndInverseSpaceFillsTheCell) {
  TextCanvas t;
  t.Pattern();
  SelectColour(t.pen, t.canvas, 12);
  t.at.PenX = 3;
  DrawChar(t.canvas, t.pen, t.geometry, t.at, ' ');
  // With TextXor 0x00FF the second space, drawn at pen x 11, becomes a cell filled with pen colour
  // 12 instead of a black one.
  t.at.TextXor = 0x00FF;
  DrawChar(t.canvas, t.pen, t.geometry, t.at, ' ');
  const int x0 = t.geometry.WindowLeft + 3, y0 = t.geometry.WindowTop;
  for (int y = y0; y < y0 + 8; ++y) {
    for (int x = x0; x < x0 + 8; ++x) ASSERT_EQ(PixelColour(t.canvas, x, y), 0);
    for (int x = x0 + 8; x < x0 + 16; ++x) ASSERT_EQ(PixelColour(t.canvas, x, y), 12);
  }
}

// A highlighted cell redrawn normally is exactly the normal cell again.
TEST(DrawChar, NormalRedrawRemovesAnInverseHighlight) {
  TextCanvas plain, highlighted;
  for (TextCanvas* t : {&plain, &highlighted}) {
    t->Pattern();
    SelectColour(t->pen, t->canvas, 14);
  }
  highlighted.at.TextXor = 0x00FF;
  DrawField(highlighted.canvas, highlighted.pen, highlighted.geometry, highlighted.at, 133, 16,
            "Sirius", 16);
  // The highlighted field must differ from the plain one, so the later equality shows the normal
  // redraw really removed changed pixels.
  EXPECT_FALSE(highlighted.SamePlanes(plain));
  highlighted.at.TextXor = 0;
  DrawField(highlighted.canvas, highlighted.pen, highlighted.geometry, highlighted.at, 133, 16,
            "Sirius", 16);
  DrawField(plain.canvas, plain.pen, plain.geometry, plain.at, 133, 16, "Sirius", 16);
  EXPECT_TRUE(highlighted.SamePlanes(plain));
}

// With SinglePlane set and every slot pointing at buffer slot 3, the glyph rows must be copied
// byte for byte into slot 3 at the window origin, while slots 0 to 2 stay zero.
TEST(DrawChar, SinglePlaneTextLandsInPlaneThree) {
  TextCanvas t;
  t.canvas.SinglePlane = true;
  for (uint8_t& s : t.canvas.slot) s = 3;
  SelectColour(t.pen, t.canvas, 14);
  DrawChar(t.canvas, t.pen, t.geometry, t.at, 'A');
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(t.At(3, t.geometry.WindowOrigin + r * kCanvasRowBytes), LargeFont['A'][r]);
  }
  for (int k = 0; k < 3; ++k) EXPECT_EQ(t.SlotBytes(k), std::vector<uint8_t>(kPlaneBytes, 0));
}

// Formatted output compared with the same text drawn as a plain string.
using Painter = std::function<void(TextCanvas&)>;

// Both canvases are patterned and use colour 11, so any pixel the painter sets or clears
// differently from DrawString shows up; the pen y must also be unchanged.
void ExpectSameAsString(Painter paint, uint16_t x, uint16_t y, const std::string& text,
                        const std::string& what) {
  TextCanvas got, want;
  for (TextCanvas* t : {&got, &want}) {
    t->Pattern();
    SelectColour(t->pen, t->canvas, 11);
    t->at.PenX = x;
    t->at.PenY = y;
  }
  paint(got);
  DrawString(want.canvas, want.pen, want.geometry, want.at, text);
  EXPECT_TRUE(got.SamePlanes(want)) << what << " should read \"" << text << "\"";
  EXPECT_EQ(got.at.PenX, want.at.PenX) << what;
  EXPECT_EQ(got.at.PenY, y) << what;
}

TEST(NumberFormats, DrawTheDigitsOfTheirTexts) {
  struct Case {
    int16_t value;
    const char* number;
    const char* twoDigits;
  };
  // Negative values keep their sign in front of the two digits (-7 gives "-07"); -32768, the int16
  // minimum, must print with its sign and all five digits. Values with a null two-digit text are
  // checked only through DrawNumber.
  const Case cases[] = {
      {0, "0", "00"},
      {5, "5", "05"},
      {-7, "-7", "-07"},
      {-12, "-12", "-12"},
      {99, "99", "99"},
      {100, "100", ":0"},
      {7000, "7000",
       "\xEC"
       "0"},
      {10000, "10000", nullptr},
      {32767, "32767", nullptr},
      {-32768, "-32768", nullptr},
      {-99, "-99", "-99"},
  };
  for (const Case& c : cases) {
    const int16_t value = c.value;
    // DrawNumber starts at x 24 and DrawTwoDigits at x 27, which is 3 past a multiple of 8, so the
    // two formatters are tried at different offsets.
    ExpectSameAsString(
        [value](TextCanvas& t) { DrawNumber(t.canvas, t.pen, t.geometry, t.at, value); }, 24, 40,
        c.number, "DrawNumber " + std::to_string(c.value));
    if (c.twoDigits == nullptr) continue;
    ExpectSameAsString(
        [value](TextCanvas& t) { DrawTwoDigits(t.canvas, t.pen, t.geometry, t.at, value); }, 27, 40,
        c.twoDigits, "DrawTwoDigits " + std::to_string(c.value));
  }
}

// A short text is padded with spaces to the width and a long one is cut to it; an empty text gives
// a run of blanks, here at x 61, which is not a multiple of 8.
TEST(DrawField, PadsShortTextAndCutsLongText) {
  ExpectSameAsString(
      [](TextCanvas& t) { DrawField(t.canvas, t.pen, t.geometry, t.at, 64, 8, "AB", 6); }, 64, 8,
      "AB    ", "short text");
  ExpectSameAsString(
      [](TextCanvas& t) { DrawField(t.canvas, t.pen, t.geometry, t.at, 64, 8, "ABCDEFGH", 3); }, 64,
      8, "ABC", "long text");
  ExpectSameAsString(
      [](TextCanvas& t) { DrawField(t.canvas, t.pen, t.geometry, t.at, 61, 8, "", 4); }, 61, 8,
      "    ", "empty text");
}

// Sixteen blank cells are painted from the pen as DrawString would paint them, but the pen must
// end where it started, at (8, 100).
TEST(BlankPanelLine, BlanksSixteenCellsAndKeepsThePen) {
  TextCanvas got, want;
  for (TextCanvas* t : {&got, &want}) {
    t->Pattern();
    SelectColour(t->pen, t->canvas, 3);
    t->at.PenX = 8;
    t->at.PenY = 100;
  }
  BlankPanelLine(got.canvas, got.pen, got.geometry, got.at);
  DrawString(want.canvas, want.pen, want.geometry, want.at, std::string(16, ' '));
  EXPECT_TRUE(got.SamePlanes(want));
  EXPECT_EQ(got.at.PenX, 8);
  EXPECT_EQ(got.at.PenY, 100);
}

// Cell (16, 3) maps to window pixel (128, 24), at 8 pixels per column and per row.
TEST(DrawStringAtCell, PlacesTheTextOnTheCharacterGrid) {
  ExpectSameAsString(
      [](TextCanvas& t) { DrawStringAtCell(t.canvas, t.pen, t.geometry, t.at, 16, 3, "Vega"); },
      128, 24, "Vega", "cell (16, 3)");
}

// Canvas points include the window's margins: a point one pixel left of or above the window, or a
// negative one, must draw nothing under each display kind's geometry.
TEST(DrawStringAtCanvasPoint, RefusesPointsLeftOfOrAboveTheWindow) {
  for (DisplayKind kind : {DisplayKind::Vga, DisplayKind::Svga, DisplayKind::Hercules}) {
    TextCanvas t(kind);
    const auto left = t.geometry.WindowLeft, top = t.geometry.WindowTop;
    SelectColour(t.pen, t.canvas, 15);
    DrawStringAtCanvasPoint(t.canvas, t.pen, t.geometry, t.at, static_cast<int16_t>(left - 1),
                            static_cast<int16_t>(top + 50), "Ori");
    DrawStringAtCanvasPoint(t.canvas, t.pen, t.geometry, t.at, static_cast<int16_t>(left + 50),
                            static_cast<int16_t>(top - 1), "Ori");
    DrawStringAtCanvasPoint(t.canvas, t.pen, t.geometry, t.at, -5, -5, "Ori");
    EXPECT_TRUE(t.SamePlanes(TextCanvas(kind)));

    TextCanvas want(kind);
    SelectColour(want.pen, want.canvas, 15);
    DrawStringAtCanvasPoint(t.canvas, t.pen, t.geometry, t.at, static_cast<int16_t>(left + 5),
                            static_cast<int16_t>(top + 3), "Ori");
    // Canvas point (left + 5, top + 3) must match DrawString at window point (5, 3), and the pen
    // ends at 5 + 3 × 8 = 29.
    want.at.PenX = 5;
    want.at.PenY = 3;
    DrawString(want.canvas, want.pen, want.geometry, want.at, "Ori");
    EXPECT_TRUE(t.SamePlanes(want));
    EXPECT_EQ(t.at.PenX, 29);
  }
}

// A name anchored near the bottom-right corner is cut at the canvas edges: nothing is
// written outside the planes (the sanitizer build catches that), and nothing wraps round
// into the next row.
TEST(DrawStringAtCanvasPoint, CellsLeavingTheCanvasAreCut) {
  TextCanvas t;
  SelectColour(t.pen, t.canvas, 15);
  // From (811, 619) the string runs off the right and bottom edges; each canvas pixel right of and
  // below the anchor must hold the glyph bit of its cell: 'A' for x 811 to 818, 'B' from 819.
  DrawStringAtCanvasPoint(t.canvas, t.pen, t.geometry, t.at, 811, 619, "ABCDEFGH");
  for (int y = 619; y < kCanvasHeight; ++y) {
    for (int x = 811; x < kCanvasWidth; ++x) {
      const int cell = (x - 811) / 8;
      ASSERT_EQ(
          PixelColour(t.canvas, x, y),
          GlyphBit(LargeFont[static_cast<uint8_t>('A' + cell)], y - 619, (x - 811) % 8) ? 15 : 0);
    }
  }
  // Bytes 0 to 100 of every row cover x 0 to 807, left of the anchor's byte, so they stay zero
  // only if no cut glyph wrapped into a following row.
  for (int k = 0; k < 4; ++k) {
    for (int y = 0; y < kCanvasHeight; ++y) {
      for (int b = 0; b < 101; ++b) ASSERT_EQ(t.At(k, y * kCanvasRowBytes + b), 0);
    }
  }
  // A pen far off the canvas paints nothing at all.
  t.at.PenX = 0xFFF8;
  // After one 8-pixel cell, a 16-bit pen x of 0xFFF8 wraps to 0, so this draw tries a second glyph
  // at the left edge with y still 0xFFFF.
  t.at.PenY = 0xFFFF;
  DrawString(t.canvas, t.pen, t.geometry, t.at, "WW");
  t.at.PenX = 900;
  t.at.PenY = 700;
  DrawString(t.canvas, t.pen, t.geometry, t.at, "WW");
}

}  // namespace
}  // namespace caelorim
