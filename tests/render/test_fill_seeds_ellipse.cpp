#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fill_canvas.hpp"
#include "render/fill.hpp"

namespace caelorim {
namespace {

using testing::FillCanvas;

// A chart looking along +z, right along +x, down along +y; scale 4800 is Zoom 10.
ViewBasis LookAlongZ(int16_t scale, uint16_t minDepth) {
  ViewBasis b;
  b.RightX = scale;
  b.DownY = scale;
  b.DepthZ = 32760;
  b.MinDepth = minDepth;
  return b;
}

SkyVector Off(double degrees) {  // that far from the centre, toward +x
  const double a = degrees * M_PI / 180;
  return SkyVector{static_cast<int16_t>(std::lround(32767 * std::sin(a))), 0,
                   static_cast<int16_t>(std::lround(32767 * std::cos(a)))};
}

// One seed in a closed box around the centre (or in the open canvas behind the frame).
TEST(FillFromSeeds, WhichSeedsStartAFill) {
  struct Case {
    const char* what;
    SkyVector seed;
    int16_t scale;
    uint16_t minDepth;
    int colourAtSeed;  // a colour already there (plane bits), 0 for none
    bool fills;
  } cases[] = {
      {"centre", {0, 0, 32767}, 4800, 2000, 0, true},
      {"behind the viewer", {0, 0, -32767}, 4800, 0, 0, false},
      {"80 degrees off, depth 2844", Off(80), 4800, 2000, 0, true},
      {"85 degrees off, depth 1427, below MinDepth", Off(85), 4800, 2000, 0, false},
      {"85 degrees off with MinDepth 0", Off(85), 4800, 0, 0, true},
      {"beyond the clip bounds", Off(60), 9600, 0, 0, false},
      {"on a contour", {0, 0, 32767}, 4800, 0, 1, false},
      {"on an earlier fill of another plane", {0, 0, 32767}, 4800, 0, 2, false},
      {"on a star", {0, 0, 32767}, 4800, 0, 9, false},
  };
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  for (const Case& k : cases) {
    FillCanvas f;
    DrawCanvasFrame(f.canvas);
    const ViewBasis b = LookAlongZ(k.scale, k.minDepth);
    for (int plane = 0; plane < 4; ++plane)
      if (k.colourAtSeed & (1 << plane)) f.SetBit(plane, 416, 312);
    const SkyVector seeds[3] = {{0, 0, 32767}, k.seed, {0, 0, 32767}};
    FillFromSeeds(f.canvas, f.pen, b, g, false, seeds, 1, 2);  // the middle seed alone
    EXPECT_EQ(f.Count(2) > 0, k.fills) << k.what;
  }
}

TEST(FillFromSeeds, ASecondSeedInAFilledRegionAddsNothingAndBadRangesAreSafe) {
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  const ViewBasis b = LookAlongZ(4800, 0);
  FillCanvas f;
  DrawCanvasFrame(f.canvas);
  f.Box(300, 200, 530, 420);
  const SkyVector seeds[2] = {{0, 0, 32767}, Off(2)};
  FillFromSeeds(f.canvas, f.pen, b, g, false, seeds, 0, 1);
  const auto once = f.store;
  FillFromSeeds(f.canvas, f.pen, b, g, false, seeds, -5, 99);
  EXPECT_EQ(f.store, once);
  EXPECT_EQ(f.Count(2), 229 * 219);
}

std::vector<std::pair<int, int>> Lit(const FillCanvas& f) {
  std::vector<std::pair<int, int>> lit;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x)
      if (TestPixel(f.canvas, x, y)) lit.push_back({x, y});
  return lit;
}

TEST(DrawEllipse, DegenerateAndSmall) {
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  FillCanvas dot;
  SelectColour(dot.pen, dot.canvas, 5);
  DrawEllipse(dot.canvas, dot.pen, g, 100, 200, 0, 0);
  EXPECT_EQ(Lit(dot), (std::vector<std::pair<int, int>>{{100, 200}}));
  EXPECT_EQ(PixelColour(dot.canvas, 100, 200), 5);

  FillCanvas e;
  SelectColour(e.pen, e.canvas, 15);
  DrawEllipse(e.canvas, e.pen, g, 100, 200, 10, 5);
  for (auto [x, y] : {std::pair{100, 205}, {100, 195}, {110, 200}, {90, 200}}) {
    EXPECT_TRUE(TestPixel(e.canvas, x, y)) << x << "," << y;
  }
  for (auto [x, y] : Lit(e)) {
    EXPECT_EQ(PixelColour(e.canvas, x, y), 15);
    EXPECT_TRUE(TestPixel(e.canvas, 200 - x, y) && TestPixel(e.canvas, x, 400 - y));
    const double r = std::hypot((x - 100) / 10.0, (y - 200) / 5.0);
    EXPECT_NEAR(r, 1.0, 0.2) << x << "," << y;
  }
}

// Circles of every radius stay within a pixel of the true circle and are closed for the
// 4-connected fill: a fill inside covers the disc and nothing outside.
TEST(DrawEllipse, CirclesAreTrueAndClosed) {
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  for (int r : {3, 17, 64, 150, 301}) {
    FillCanvas f;
    SelectColour(f.pen, f.canvas, 1);
    DrawEllipse(f.canvas, f.pen, g, 416, 312, r, r);
    for (auto [x, y] : Lit(f)) ASSERT_NEAR(std::hypot(x - 416, y - 312), r, 1.0) << r;
    f.UseFillPlanes(2, 0);
    FillAt(f.canvas, f.pen, 416, 312);
    EXPECT_FALSE(f.Bit(2, 416 + r + 1, 312)) << r;
    EXPECT_FALSE(f.Bit(2, 416, 312 - r - 1)) << r;
    EXPECT_NEAR(f.Count(2), M_PI * r * r, 4.0 * r) << r;
  }
}

TEST(DrawEllipse, LargeEllipsesFlattenAtHalfTheClipBoundsAndCropAtTheCanvas) {
  const ScreenGeometry vga = SetScreenGeometry(DisplayKind::Vga);
  FillCanvas f;
  SelectColour(f.pen, f.canvas, 1);
  DrawEllipse(f.canvas, f.pen, vga, 416, 312, 450, 350);
  int top = kCanvasHeight, right = 0, onTopRow = 0;
  for (auto [x, y] : Lit(f)) {
    top = std::min(top, y), right = std::max(right, x);
    onTopRow += y == 312 - 307;
  }
  EXPECT_EQ(top, 312 - 307);
  EXPECT_EQ(right, 416 + 411);
  EXPECT_GT(onTopRow, 300);
  EXPECT_TRUE(f.Bit(0, 416 + 411, 312));

  // The CGA centre row is 172: the upper part of a large ellipse is off the canvas.
  const ScreenGeometry cga = SetScreenGeometry(DisplayKind::Cga);
  FillCanvas c;
  SelectColour(c.pen, c.canvas, 1);
  DrawEllipse(c.canvas, c.pen, cga, cga.CentreX, cga.CentreY, 301, 301);
  EXPECT_TRUE(c.Bit(0, 416, 172 + 301));
  EXPECT_FALSE(Lit(c).empty());

  // Radii no chart uses, negative or far too large, draw within the canvas and return.
  for (auto [a, b] : {std::pair{-20, 10}, {10, -20}, {100000, 70000}, {0, 50000}}) {
    FillCanvas h;
    SelectColour(h.pen, h.canvas, 1);
    DrawEllipse(h.canvas, h.pen, vga, 416, 312, a, b);
  }
}

}  // namespace
}  // namespace caelorim
