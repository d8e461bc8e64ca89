/*
 * Tests for the grid and outline layers, each drawing onto a fresh LayerCanvas and checking which
 * colours appear or which pixels are lit. The grid tests draw with a grid mode (0 none, 1 coarse,
 * 2 coarse and fine) and an ecliptic flag, then project table vertices with ProjectVector to read
 * back their colours. The outline tests call DrawOutline with a mode (1 window rectangle, 2
 * hemisphere circle, 3 both, 0 nothing) and a colour, across display kinds, zooms and aspect
 * factors.
 */
#include <gtest/gtest.h>

#include "catalog/sky_tables.hpp"
#include "frame/settings.hpp"
#include "layer_canvas.hpp"
#include "layers/grid_layer.hpp"
#include "layers/outline_layer.hpp"
#include "render/projection.hpp"

namespace caelorim {
namespace {

using testing::LayerCanvas;

// Only the set of colours used is compared, so the exact shapes drawn in each mode do not matter
// here.
TEST(Grid, ColoursPerMode) {
  struct Case {
    int grid;
    bool ecliptic;
    std::set<int> colours;
  } cases[] = {
      {0, false, {}}, {1, false, {9}},   {2, false, {9, 10}},
      {0, true, {8}}, {1, true, {8, 9}}, {2, true, {8, 9, 10}},
  };
  for (const Case& k : cases) {
    LayerCanvas c;
    c.Look(4.0, 20.0);
    DrawGrid(c.Context(), k.grid, k.ecliptic);
    EXPECT_EQ(c.Colours(), k.colours) << k.grid << " " << k.ecliptic;
  }
}

// The equator's vertex at 3h lies on the coarse grid only: colour 9 with the coarse grid
// alone, 10 when the fine one is drawn too. The ecliptic is drawn last, over the grid.
TEST(Grid, CoarseCirclesBrightenWithTheFineOnesAndTheEclipticLiesOnTop) {
  for (int grid : {1, 2}) {
    LayerCanvas c;
    c.Look(4.0, 20.0);
    DrawGrid(c.Context(), grid, true);
    // Both projections pass false for the last argument, so vertices are placed without inflation,
    // matching the canvas's default drawing.
    const ScreenPoint vertex = ProjectVector(DeclinationCircles[0][3], c.basis, c.geometry, false);
    ASSERT_TRUE(IsDrawable(vertex));
    EXPECT_EQ(PixelColour(c.canvas, vertex.x, vertex.y), grid == 1 ? 9 : 10);
    // With grid 2 the fine circles show in colour 9 while the coarse ones move to 10, which gives
    // the set {9, 10} of ColoursPerMode.
    const ScreenPoint fine = ProjectVector(DeclinationCircles[5][4], c.basis, c.geometry, false);
    ASSERT_TRUE(IsDrawable(fine));  // +30 degrees at 4h, the chart centre's neighbour
    EXPECT_EQ(PixelColour(c.canvas, fine.x, fine.y), grid == 2 ? 9 : 0);
    int eclipticVertices = 0;
    for (const SkyVector& v : Ecliptic) {
      const ScreenPoint s = ProjectVector(v, c.basis, c.geometry, false);
      if (!IsDrawable(s)) continue;
      ++eclipticVertices;
      EXPECT_EQ(PixelColour(c.canvas, s.x, s.y), 8);
    }
    // Requiring more than five visible vertices keeps the colour-8 check above from passing on an
    // empty loop.
    EXPECT_GT(eclipticVertices, 5);
  }
}

TEST(Grid, SinglePlaneDrawsEverythingInColourEight) {
  LayerCanvas c(DisplayKind::Vga, true);
  c.Look(4.0, 20.0);
  DrawGrid(c.Context(), 2, true);
  EXPECT_EQ(c.Colours(), std::set<int>{15});  // the one block read through all four planes
  // Slots 0 to 2 stay all zero, so every pixel lands in the remaining block.
  for (int k : {0, 1, 2}) EXPECT_EQ(c.SlotBytes(k), std::vector<uint8_t>(kPlaneBytes, 0));
}

TEST(Outline, WindowRectanglePerDisplay) {
  struct Case {
    DisplayKind kind;
    int l, t, r, b;
  } cases[] = {
      {DisplayKind::Vga, 96, 72, 96 + 639, 72 + 479},
      {DisplayKind::Svga, 16, 12, 16 + 799, 12 + 599},
      {DisplayKind::Ega, 96, 137, 96 + 639, 137 + 349},
      {DisplayKind::Cga, 96, 72, 96 + 639, 72 + 199},
      {DisplayKind::Hercules, 56, 72, 56 + 719, 72 + 347},
  };
  for (const Case& k : cases) {
    LayerCanvas c(k.kind);
    DrawOutline(c.Context(), 1, 12);
    const auto h = c.Histogram(false);
    // Top and bottom rows hold the full width, and the sides add only the rows between them; for
    // VGA that is 2 × 640 + 2 × 478 = 2236 pixels.
    EXPECT_EQ(h[12], 2 * (k.r - k.l + 1) + 2 * (k.b - k.t - 1)) << int(k.kind);
    for (auto [x, y] : {std::pair{k.l, k.t},
                        {k.r, k.t},
                        {k.l, k.b},
                        {k.r, k.b},
                        {(k.l + k.r) / 2, k.t},
                        {k.l, (k.t + k.b) / 2}}) {
      EXPECT_EQ(PixelColour(c.canvas, x, y), 12) << int(k.kind) << " " << x << "," << y;
    }
  }
}

// The hemisphere circle's half-height per display, and no circle from radius 400 up.
TEST(Outline, HemisphereCirclePerDisplayZoomAndInflation) {
  struct Case {
    DisplayKind kind;
    float zoomFactor;
    bool inflate;
    int aspectIndex;
    int rx, ry;  // 0 when no circle is drawn
  } cases[] = {
      {DisplayKind::Vga, 1.0f, false, 7, 301, 301},
      {DisplayKind::Ega, 1.0f, false, 7, 301, 219},       // 301 x 0.7291667 = 219.48
      {DisplayKind::Cga, 1.0f, false, 7, 301, 125},       // x 0.4166667 = 125.42
      {DisplayKind::Hercules, 1.0f, false, 7, 301, 193},  // x 0.6444 = 193.96
      {DisplayKind::Vga, 1.0f, false, 0, 301, 235},       // aspect 12500 / 16000
      {DisplayKind::Vga, 0.5f, true, 7, 225, 225},        // 150.5 x 1.5
      {DisplayKind::Vga, 1.32f, false, 7, 397, 397},
      {DisplayKind::Vga, 1.33f, false, 7, 0, 0},  // 400.33
      {DisplayKind::Vga, 0.9f, true, 7, 0, 0},    // 406.35
  };
  for (const Case& k : cases) {
    LayerCanvas c(k.kind);
    c.zoomFactor = k.zoomFactor;
    c.inflate = k.inflate;
    // Index 0 gives 12500 / 16000 = 0.78125, so a 301-pixel radius becomes 235.2 vertically,
    // truncated to 235.
    c.aspectFactor = AspectTable[k.aspectIndex] / 16000.0f;
    DrawOutline(c.Context(), 2, 12);
    SCOPED_TRACE(::testing::Message() << int(k.kind) << " zoom " << k.zoomFactor);
    if (k.rx == 0) {
      EXPECT_TRUE(c.Colours().empty());
      continue;
    }
    const int xc = c.geometry.CentreX, yc = c.geometry.CentreY;
    // Bit 3 is set at exactly rx either side of the centre and clear one pixel further out,
    // pinning the radius to the pixel.
    EXPECT_TRUE(c.Bit(3, xc + k.rx, yc) && c.Bit(3, xc - k.rx, yc));
    EXPECT_FALSE(c.Bit(3, xc + k.rx + 1, yc));
    const int ry = std::min(k.ry, 307);
    // The vertical ends are checked only when they fall on the canvas, since tall radii run past
    // its top or bottom.
    if (yc + ry < kCanvasHeight) {
      EXPECT_TRUE(c.Bit(3, xc, yc + ry));
      EXPECT_FALSE(c.Bit(3, xc, yc + ry + 1));
    }
    if (yc - ry >= 0) {
      EXPECT_TRUE(c.Bit(3, xc, yc - ry));
    }
  }
}

TEST(Outline, BothOrNeitherAndAnyColour) {
  LayerCanvas none;
  DrawOutline(none.Context(), 0, 12);
  EXPECT_TRUE(none.Colours().empty());

  LayerCanvas both(DisplayKind::Ega);
  DrawOutline(both.Context(), 3, 1);
  EXPECT_EQ(both.Colours(), std::set<int>{1});
  // On EGA the centre is (416, 312): the window's top-left corner, the circle's top 219 rows up
  // and its right end 301 columns over must all be set.
  EXPECT_TRUE(both.Bit(0, 96, 137) && both.Bit(0, 416, 312 - 219) && both.Bit(0, 416 + 301, 312));

  // A colour no key produces (a damaged slot file) draws in whatever the pen held, and
  // nothing breaks.
  LayerCanvas odd;
  DrawOutline(odd.Context(), 3, 40);
}

}  // namespace
}  // namespace caelorim
