/*
 * Checks the canvas and its colour pen against fixed numbers: the window geometry of each display
 * kind, how SelectColour and PutPixel set and clear planes for every pair of colours, single-plane
 * drawing where the slots name one block, clearing inside and outside the window, moving the text
 * strip into the window, the frame ring, and the row copies that take plane bytes out of the
 * interleaved store. Each test builds its own canvas over a zeroed vector of kCanvasBytes, so
 * nothing drawn in one test reaches another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/canvas.hpp"

namespace caelorim {
namespace {

// Four planes of their own, as start-up allocates them with memory to spare.
struct FourPlanes {
  // The canvas borrows this vector's buffer through canvas.bytes, so a FourPlanes has to stay
  // where it was built; a copy would still point at the original's bytes.
  std::vector<uint8_t> memory = std::vector<uint8_t>(kCanvasBytes, 0);
  Canvas canvas;
  ColourPen pen;
  FourPlanes() { canvas.bytes = memory.data(); }
  // Row y starts y × kCanvasRowBytes bytes into the plane and bit 7 is the leftmost pixel of a
  // byte, so x = 9 reads byte 1 with mask 0x40.
  bool Bit(int plane, int x, int y) const {
    return (canvas.At(plane, y * kCanvasRowBytes + x / 8) & (0x80 >> (x % 8))) != 0;
  }
};

TEST(ScreenGeometry, RowsPerDisplay) {
  const struct {
    DisplayKind kind;
    // Worked checks on these rows, with 104 bytes to an 832-pixel canvas row: rowSkip is 104 −
    // rowBytes (104 − 80 = 24); origin is top × 104 + left / 8 (VGA 72 × 104 + 12 = 7500); strip
    // is 616 × 104 + left / 8 (64064 + 12 = 64076); bottom is height − 24 (480 − 24 = 456); and
    // for VGA, SVGA and Hercules left is (832 − width) / 2, e.g. (832 − 720) / 2 = 56.
    int width, height, left, top, rowBytes, rowSkip, origin, strip, cx, cy, hw, hh, bottom;
  } rows[] = {
      {DisplayKind::Vga, 640, 480, 96, 72, 80, 24, 7500, 64076, 416, 312, 320, 240, 456},
      {DisplayKind::Svga, 800, 600, 16, 12, 100, 4, 1250, 64066, 416, 312, 400, 300, 576},
      {DisplayKind::Ega, 640, 350, 96, 137, 80, 24, 14260, 64076, 416, 312, 320, 175, 326},
      {DisplayKind::Cga, 640, 200, 96, 72, 80, 24, 7500, 64076, 416, 172, 320, 100, 176},
      {DisplayKind::Hercules, 720, 348, 56, 72, 90, 14, 7495, 64071, 416, 244, 360, 174, 324},
  };
  for (const auto& r : rows) {
    const ScreenGeometry g = SetScreenGeometry(r.kind);
    // The display kind is streamed with each check so a failure names the row it came from.
    const int k = static_cast<int>(r.kind);
    EXPECT_EQ(g.WindowWidth, r.width) << k;
    EXPECT_EQ(g.WindowHeight, r.height) << k;
    EXPECT_EQ(g.WindowLeft, r.left) << k;
    EXPECT_EQ(g.WindowTop, r.top) << k;
    EXPECT_EQ(g.RowBytes, r.rowBytes) << k;
    EXPECT_EQ(g.RowSkip, r.rowSkip) << k;
    EXPECT_EQ(g.WindowOrigin, r.origin) << k;
    EXPECT_EQ(g.StripOrigin, r.strip) << k;
    EXPECT_EQ(g.CentreX, r.cx) << k;
    EXPECT_EQ(g.CentreY, r.cy) << k;
    EXPECT_EQ(g.HalfWidth, r.hw) << k;
    EXPECT_EQ(g.HalfHeight, r.hh) << k;
    EXPECT_EQ(g.BottomTextRow, r.bottom) << k;
    // The clip limits are the same for every display kind, so they are checked against constants
    // and not against the row.
    EXPECT_EQ(g.ClipLeft, 3);
    EXPECT_EQ(g.ClipRight, 823);
    EXPECT_EQ(g.ClipTop, 3);
    EXPECT_EQ(g.ClipBottom, 615);
  }
}

TEST(ColourPen, EveryColourWritesExactlyItsBitsOverEveryOther) {
  FourPlanes f;
  // No clear between pairs: each colour lands on whatever the previous pair left, so the over
  // colour has to clear the planes it lacks as well as set the ones it has.
  for (int under = 1; under <= 15; ++under) {
    for (int over = 1; over <= 15; ++over) {
      SelectColour(f.pen, f.canvas, under);
      PutPixel(f.canvas, f.pen, 100, 200);
      SelectColour(f.pen, f.canvas, over);
      PutPixel(f.canvas, f.pen, 100, 200);
      // ASSERT stops at the first wrong pair, since every later pair would start from that wrong
      // pixel.
      ASSERT_EQ(PixelColour(f.canvas, 100, 200), over) << under << " then " << over;
      EXPECT_EQ(PixelColour(f.canvas, 101, 200), 0);  // the neighbour is untouched
    }
  }
}

TEST(ColourPen, FifteenOverSixAndOneOverFifteen) {
  FourPlanes f;
  SelectColour(f.pen, f.canvas, 6);
  PutPixel(f.canvas, f.pen, 7, 9);
  SelectColour(f.pen, f.canvas, 15);
  PutPixel(f.canvas, f.pen, 7, 9);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(f.Bit(k, 7, 9)) << k;
  // Colour 1 over 15 must keep plane 0 and clear planes 1 to 3, which PutPixel can only do by
  // clearing bits as well as setting them.
  SelectColour(f.pen, f.canvas, 1);
  PutPixel(f.canvas, f.pen, 7, 9);
  EXPECT_TRUE(f.Bit(0, 7, 9));
  for (int k = 1; k < 4; ++k) EXPECT_FALSE(f.Bit(k, 7, 9)) << k;
  EXPECT_TRUE(TestPixel(f.canvas, 7, 9));
  EXPECT_FALSE(TestPixel(f.canvas, 8, 9));
}

TEST(ColourPen, SelectionIsCachedAndStartsUnset) {
  FourPlanes f;
  // A new pen holds 17, a number outside 1..15, so the first SelectColour of any colour sets the
  // roles afresh.
  EXPECT_EQ(f.pen.Current, 17);
  SelectColour(f.pen, f.canvas, 12);
  EXPECT_EQ(f.pen.Current, 12);
  EXPECT_EQ(f.pen.Set[0], 3);
  EXPECT_EQ(f.pen.Clear[2], 0);
  // A number outside 1..15 is only recorded; the roles keep colour 12.
  SelectColour(f.pen, f.canvas, 0);
  EXPECT_EQ(f.pen.Current, 0);
  EXPECT_EQ(f.pen.Set[1], 2);
}

TEST(SinglePlane, EveryColourIsEightAndOnlyPlaneThreeIsCleared) {
  // Printing: four distinct blocks, single-plane drawing.
  FourPlanes f;
  f.canvas.SinglePlane = true;
  for (int k = 0; k < 4; ++k) f.canvas.At(k, 7500) = 0xFF;
  SelectColour(f.pen, f.canvas, 3);
  // In single-plane mode every colour is recorded as 8, whatever number is asked for.
  EXPECT_EQ(f.pen.Current, 8);
  PutPixel(f.canvas, f.pen, 96, 72);  // byte 7500, bit 7
  // With four distinct blocks, colour 8 sets bit 7 only in plane 3 and takes it out of planes 0 to
  // 2, turning their 0xFF into 0x7F.
  EXPECT_EQ(f.canvas.At(3, 7500), 0xFF);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(f.canvas.At(k, 7500), 0x7F) << k;
  // In single-plane mode ClearCanvas zeroes plane 3's window and leaves plane 2's byte at 0x7F.
  ClearCanvas(f.canvas, SetScreenGeometry(DisplayKind::Vga));
  EXPECT_EQ(f.canvas.At(3, 7500), 0);
  EXPECT_EQ(f.canvas.At(2, 7500), 0x7F);

  // Memory short: one block named four times; the pixel still ends up set.
  std::vector<uint8_t> one(kCanvasBytes, 0);
  Canvas shared;
  shared.bytes = one.data();
  shared.SinglePlane = true;
  // Every slot is 3, so the set and the clear writes of colour 14 land in the same bytes; the
  // check below shows the set write is the one that remains.
  for (uint8_t& s : shared.slot) s = 3;
  ColourPen pen;
  SelectColour(pen, shared, 14);
  PutPixel(shared, pen, 5, 5);
  EXPECT_TRUE(TestPixel(shared, 5, 5));
}

TEST(Canvas, ClearTouchesOnlyTheWindow) {
  FourPlanes f;
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Ega);
  SelectColour(f.pen, f.canvas, 15);
  // The EGA window spans x 96..735 and y 137..486; the inside points are its two corners and its
  // centre, the outside points lie one pixel past each edge or at the canvas corners.
  const int inside[][2] = {{96, 137}, {735, 486}, {400, 300}};
  const int outside[][2] = {{95, 137}, {736, 300}, {400, 136}, {400, 487}, {0, 0}, {831, 623}};
  for (auto [x, y] : inside) PutPixel(f.canvas, f.pen, x, y);
  for (auto [x, y] : outside) PutPixel(f.canvas, f.pen, x, y);
  ClearCanvas(f.canvas, g);
  for (auto [x, y] : inside) EXPECT_FALSE(TestPixel(f.canvas, x, y)) << x << "," << y;
  for (auto [x, y] : outside) EXPECT_TRUE(TestPixel(f.canvas, x, y)) << x << "," << y;
}

// The other half of a full clear: every byte around the window, in every plane and for every
// display, and none inside it.
TEST(Canvas, ClearOutsideWindowIsTheExactComplementOfTheWindow) {
  for (auto kind : {DisplayKind::Vga, DisplayKind::Svga, DisplayKind::Ega, DisplayKind::Cga,
                    DisplayKind::Hercules}) {
    FourPlanes f;
    // Every byte starts at 0xFF so each byte ClearOutsideWindow zeroes shows, and any window byte
    // it touches fails the check.
    std::fill(f.memory.begin(), f.memory.end(), uint8_t{0xFF});
    const ScreenGeometry g = SetScreenGeometry(kind);
    ClearOutsideWindow(f.canvas, g);
    for (int k = 0; k < 4; ++k) {
      for (int at = 0; at < kPlaneBytes; ++at) {
        const int row = at / kCanvasRowBytes, column = at % kCanvasRowBytes;
        // The window is counted in whole bytes: columns left / 8 up to, but not including, left /
        // 8 + RowBytes, and rows WindowTop up to WindowTop + WindowHeight.
        const bool inWindow = row >= g.WindowTop && row < g.WindowTop + g.WindowHeight &&
                              column >= g.WindowLeft / 8 && column < g.WindowLeft / 8 + g.RowBytes;
        ASSERT_EQ(f.canvas.At(k, at), inWindow ? 0xFF : 0x00)
            << "display " << static_cast<int>(kind) << " plane " << k << " row " << row << " byte "
            << column;
      }
    }
  }
}

TEST(Canvas, StripCopiesIntoTheWindowAndIsClearedAfter) {
  FourPlanes f;
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  SelectColour(f.pen, f.canvas, 9);  // planes 3 and 0
  // Eight pixels on a diagonal through the strip rows, one to each of the first eight strip rows,
  // starting at x 96, the VGA window's left edge.
  for (int i = 0; i < 8; ++i) PutPixel(f.canvas, f.pen, 96 + i, kStripFirstRow + i);
  CopyStripToCanvas(f.canvas, g, 0, 40, 2);
  for (int i = 0; i < 8; ++i) {
    // Pixel i arrives at window row 40 + i, keeps colour 9, and leaves its strip position empty.
    EXPECT_EQ(PixelColour(f.canvas, 96 + i, 72 + 40 + i), 9) << i;
    EXPECT_FALSE(TestPixel(f.canvas, 96 + i, kStripFirstRow + i)) << i;
  }
  for (int k = 0; k < 4; ++k) {
    // All eight strip rows are zero in every plane afterwards, not only the pixels written.
    for (int b = 0; b < 8 * kCanvasRowBytes; ++b) {
      ASSERT_EQ(f.canvas.At(k, kStripFirstRow * kCanvasRowBytes + b), 0);
    }
  }
}

TEST(Canvas, FrameIsTheOuterRingOfPlaneZero) {
  FourPlanes f;
  DrawCanvasFrame(f.canvas);
  for (int x : {0, 1, 415, 830, 831}) {
    EXPECT_TRUE(f.Bit(0, x, 0));
    EXPECT_TRUE(f.Bit(0, x, 623));
  }
  for (int y : {1, 300, 622}) {
    EXPECT_TRUE(f.Bit(0, 0, y));
    EXPECT_TRUE(f.Bit(0, 831, y));
    // x 1 and x 830 stay clear, so the ring is a single pixel wide on each side.
    EXPECT_FALSE(f.Bit(0, 1, y));
    EXPECT_FALSE(f.Bit(0, 830, y));
  }
  for (int k = 1; k < 4; ++k) EXPECT_FALSE(f.Bit(k, 0, 0));
}

// Rows of planes taken out of the interleaved bytes, sixteen at a time where the processor
// allows and one by one for the rest: every byte as At() reads it, for widths on and off
// sixteen, and for the planes of a single-plane canvas, which all read slot 3.
TEST(Canvas, PlaneRowsAreThePlanesBytes) {
  std::vector<uint8_t> store(kCanvasBytes);
  // i × 7 + i / 251 gives neighbouring bytes different values and shifts the pattern every 251
  // bytes, so a copy from a wrong offset shows as a mismatch.
  for (size_t i = 0; i < store.size(); ++i) store[i] = static_cast<uint8_t>(i * 7 + i / 251);
  for (const bool onePlane : {false, true}) {
    Canvas c;
    c.bytes = store.data();
    // Only the slots change here, not SinglePlane: At() follows the slot table, so every plane
    // reads block 3.
    if (onePlane) std::fill(std::begin(c.slot), std::end(c.slot), uint8_t{3});
    // 80, 100 and 90 are the displays' RowBytes; 17 leaves one byte after a run of sixteen and 3
    // is shorter than one run.
    for (const int width : {80, 100, 90, 17, 3}) {
      const int origin = 72 * kCanvasRowBytes + 5, rows = 9;
      std::vector<uint8_t> planes[4], one(static_cast<size_t>(width) * rows);
      uint8_t* out[4];
      for (int k = 0; k < 4; ++k) {
        planes[k].assign(one.size(), 0);
        out[k] = planes[k].data();
      }
      CopyPlanesRows(c, origin, width, rows, out);
      for (int k = 0; k < 4; ++k) {
        // The single-plane copy is checked against At() on the same rows, as the four-plane copy
        // is above.
        CopyPlaneRows(c, k, origin, width, rows, one.data());
        for (int r = 0; r < rows; ++r) {
          for (int b = 0; b < width; ++b) {
            const uint8_t want = c.At(k, origin + r * kCanvasRowBytes + b);
            ASSERT_EQ(planes[k][r * width + b], want) << onePlane << " " << width << " " << k;
            ASSERT_EQ(one[r * width + b], want) << onePlane << " " << width << " " << k;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace caelorim
