#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fill_canvas.hpp"
#include "render/fill.hpp"

namespace caelorim {
namespace {

using testing::FillCanvas;

// The scan-line fill exactly as its steps read, recursive and pixel by pixel, on one fill
// plane and one boundary plane: the reference for the byte scans and the explicit stack.
struct ReferenceFill {
  FillCanvas& f;
  int fillPlane, boundPlane;

  bool Open(int x, int y) const {
    if (x < 0 || x >= kCanvasWidth || y < 0 || y >= kCanvasHeight) return false;
    return !f.Bit(fillPlane, x, y) && !f.Bit(boundPlane, x, y);
  }
  int Run(int x, int y, int dir, int pl, int pr) {
    int l = x, r = x;
    while (Open(l - 1, y)) --l;
    while (Open(r + 1, y)) ++r;
    for (int i = l; i <= r; ++i) f.SetBit(fillPlane, i, y);
    int xs = l;
    do {
      if (Open(xs, y + dir)) xs = Run(xs, y + dir, dir, l, r);
      ++xs;
    } while (xs <= r);
    xs = l;
    do {
      if (Open(xs, y - dir)) xs = Run(xs, y - dir, -dir, l, r);
      ++xs;
    } while (xs < pl);
    xs = pr;
    do {
      if (Open(xs, y - dir)) xs = Run(xs, y - dir, -dir, l, r);
      ++xs;
    } while (xs < r);
    return r;
  }
};

TEST(FloodFill, FillsTheInsideOfABoxInItsOwnPlaneOnly) {
  FillCanvas f;
  f.Box(100, 50, 300, 200);
  f.SetBit(3, 150, 120);  // another plane's pixel is no bound
  FillAt(f.canvas, f.pen, 200, 100);
  for (int y = 40; y <= 210; ++y) {
    for (int x = 90; x <= 310; ++x) {
      const bool inside = x > 100 && x < 300 && y > 50 && y < 200;
      ASSERT_EQ(f.Bit(2, x, y), inside) << x << "," << y;
    }
  }
  EXPECT_EQ(f.Count(2), 199 * 149);
  EXPECT_EQ(f.Count(1), 0);
  EXPECT_EQ(f.Count(3), 1);
  EXPECT_EQ(f.Count(0), 2 * 201 + 2 * 149);
}

TEST(FloodFill, AGapInTheBoundaryLeaksIntoTheNextRegion) {
  for (bool gap : {false, true}) {
    FillCanvas f;
    f.Box(100, 100, 200, 200);
    f.Box(200, 100, 300, 200);  // shares the wall x = 200
    if (gap) f.canvas.At(0, 150 * kCanvasRowBytes + 200 / 8) &= ~(0x80 >> (200 % 8));
    FillAt(f.canvas, f.pen, 150, 150);
    EXPECT_EQ(f.Bit(2, 250, 150), gap) << "gap " << gap;
    EXPECT_EQ(f.Count(2), gap ? 2 * 99 * 99 + 1 : 99 * 99);
  }
}

TEST(FloodFill, TheCanvasFrameOrTheCanvasEdgeStopsIt) {
  for (bool frame : {false, true}) {
    FillCanvas f;
    if (frame) DrawCanvasFrame(f.canvas);
    FillAt(f.canvas, f.pen, 416, 312);
    const int ring = 2 * kCanvasWidth + 2 * (kCanvasHeight - 2);
    EXPECT_EQ(f.Count(2), kCanvasWidth * kCanvasHeight - (frame ? ring : 0)) << frame;
    EXPECT_EQ(f.Bit(2, 0, 0), !frame);
    EXPECT_EQ(f.Bit(2, 831, 623), !frame);
    EXPECT_TRUE(f.Bit(2, 1, 622));
  }
}

TEST(FloodFill, ASecondFillInAnotherPlaneRunsThroughTheFirst) {
  FillCanvas f;
  DrawCanvasFrame(f.canvas);
  f.Box(100, 100, 400, 300);
  f.Box(200, 150, 300, 250);  // an inner region, filled first
  FillAt(f.canvas, f.pen, 250, 200);
  f.UseFillPlanes(1, 0);
  FillAt(f.canvas, f.pen, 150, 200);
  // The outer ring only: the inner box's wall in plane 0 stops it, not the first fill.
  EXPECT_FALSE(f.Bit(1, 250, 200));
  EXPECT_TRUE(f.Bit(1, 150, 200));
  // Start inside the first fill: plane 1 covers its pixels too, making colour 6 there.
  f.UseFillPlanes(1, 0);
  FillAt(f.canvas, f.pen, 250, 200);
  EXPECT_EQ(PixelColour(f.canvas, 250, 200), 6);
  EXPECT_EQ(PixelColour(f.canvas, 201, 151), 6);
  EXPECT_EQ(PixelColour(f.canvas, 200, 200), 1);
}

// Behind a span, the pixels under the parent's span are skipped, and the last position
// looked at is one short of the span's right end: a pocket reached only under the left end
// is filled, one reached only under the right end stays open.
TEST(FloodFill, BehindTheSpanItLooksFromTheLeftEndToOneShortOfTheRight) {
  FillCanvas f;
  f.Box(99, 99, 111, 102);
  for (int x = 100; x <= 110; ++x) f.SetBit(0, x, 101);
  f.canvas.At(0, 101 * kCanvasRowBytes + 100 / 8) &= ~(0x80 >> (100 % 8));  // pocket under L
  f.canvas.At(0, 101 * kCanvasRowBytes + 110 / 8) &= ~(0x80 >> (110 % 8));  // pocket under R
  FillAt(f.canvas, f.pen, 105, 100);
  EXPECT_TRUE(f.Bit(2, 100, 101));
  EXPECT_FALSE(f.Bit(2, 110, 101));
  EXPECT_EQ(f.Count(2), 11 + 1);
}

TEST(FloodFill, MatchesTheRecursiveStepsOnRandomWalls) {
  std::mt19937 rng(1234);
  for (int trial = 0; trial < 40; ++trial) {
    FillCanvas fast, slow;
    for (FillCanvas* f : {&fast, &slow}) DrawCanvasFrame(f->canvas);
    // A bounded area of random walls, bits of an earlier fill, and others' pixels.
    const int density = 15 + trial;
    for (int y = 200; y < 380; ++y) {
      for (int x = 300; x < 560; ++x) {
        const int r = static_cast<int>(rng() % 100);
        const int plane = r < density ? 0 : r < density + 3 ? 2 : r < density + 6 ? 3 : -1;
        if (plane >= 0) fast.SetBit(plane, x, y), slow.SetBit(plane, x, y);
      }
    }
    for (FillCanvas* f : {&fast, &slow}) f->Box(299, 199, 560, 380);
    ReferenceFill ref{slow, 2, 0};
    for (int seed = 0; seed < 8; ++seed) {
      const int x = 300 + static_cast<int>(rng() % 260), y = 200 + static_cast<int>(rng() % 180);
      const int dir = seed % 2 ? 1 : -1;
      const int got = FloodFill(fast.canvas, fast.pen, x, y, dir, x, x);
      const int want = ref.Run(x, y, dir, x, x);
      ASSERT_EQ(got, want) << "trial " << trial << " seed " << seed;
    }
    ASSERT_EQ(fast.PlaneBytes(2), slow.PlaneBytes(2)) << "trial " << trial;
  }
}

// One-pixel corridors joined alternately at the top and the bottom, entered from the right:
// every corridor nests inside the last, a quarter of a million spans deep.
TEST(FloodFill, AWindingRegionNestsFarBeyondTheCallStack) {
  FillCanvas f;
  DrawCanvasFrame(f.canvas);
  int open = 0;
  for (int x = 2; x <= 830; x += 2) {
    const int gapRow = (x / 2) % 2 ? 1 : kCanvasHeight - 2;
    for (int y = 1; y < kCanvasHeight - 1; ++y) {
      if (y != gapRow) f.SetBit(0, x, y);
    }
  }
  for (int y = 1; y < kCanvasHeight - 1; ++y)
    for (int x = 1; x < kCanvasWidth - 1; ++x) open += !f.Bit(0, x, y);
  FillAt(f.canvas, f.pen, 829, 300);
  EXPECT_EQ(f.Count(2), open);
}

TEST(FloodFill, AStartOffTheCanvasFillsNothing) {
  FillCanvas f;
  for (auto [x, y] : {std::pair{-1, 10}, {832, 10}, {10, -1}, {10, 624}, {-32768, -32768}}) {
    EXPECT_EQ(FloodFill(f.canvas, f.pen, x, y, -1, x, x), x);
  }
  EXPECT_EQ(f.Count(2), 0);
}

TEST(FloodFill, SinglePlaneFillsTheOneBlock) {
  FillCanvas f;
  for (uint8_t& s : f.canvas.slot) s = 3;
  f.canvas.SinglePlane = true;
  // Every plane reference names plane 3's block: the walls and the fill share it.
  for (int x = 100; x <= 120; ++x) f.SetBit(3, x, 100), f.SetBit(3, x, 110);
  for (int y = 100; y <= 110; ++y) f.SetBit(3, 100, y), f.SetBit(3, 120, y);
  f.UseFillPlanes(2, 0);
  FillAt(f.canvas, f.pen, 110, 105);
  EXPECT_EQ(f.Count(3), 21 * 11);
  EXPECT_FALSE(f.Bit(3, 121, 105));
}

}  // namespace
}  // namespace caelorim
