#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "catalog/sky_tables.hpp"
#include "layer_canvas.hpp"
#include "layers/milkyway_layer.hpp"
#include "render/projection.hpp"

namespace caelorim {
namespace {

using testing::LayerCanvas;

// Galactic longitude and latitude to a direction of 2000 (north galactic pole at 12h 51.4m,
// +27.13 degrees; the celestial pole at galactic longitude 122.93).
Vec3f Galactic(double lDeg, double bDeg) {
  const double r = M_PI / 180, ag = 192.85948 * r, dg = 27.12825 * r, ln = 122.93192 * r;
  const double l = lDeg * r, b = bDeg * r;
  const double sd = std::sin(dg) * std::sin(b) + std::cos(dg) * std::cos(b) * std::cos(ln - l);
  const double a =
      ag + std::atan2(std::cos(b) * std::sin(ln - l),
                      std::cos(dg) * std::sin(b) - std::sin(dg) * std::cos(b) * std::cos(ln - l));
  return testing::Direction(a * 12 / M_PI, std::asin(sd) / r);
}

struct View {
  const char* name;
  double ra, dec;
};
constexpr View kViews[] = {
    {"Sagittarius", 17.76, -28.9}, {"Cygnus", 20.5, 40.0},  {"Perseus", 3.5, 50.0},
    {"Crux", 12.5, -60.0},         {"Monoceros", 6.8, 0.0}, {"Andromeda", 0.7, 41.0},
};

TEST(MilkyWay, OffDrawsNothing) {
  LayerCanvas c;
  c.Look(17.76, -28.9);
  DrawMilkyWay(c.Context(), 0);
  EXPECT_TRUE(c.Colours().empty());
}

TEST(MilkyWay, ContoursOnlyInTwoGreysLeftOpen) {
  for (const View& v : kViews) {
    LayerCanvas c;
    c.Look(v.ra, v.dec);
    c.points.EdgeExtend = 1;
    DrawMilkyWay(c.Context(), 1);
    EXPECT_EQ(c.Colours(), (std::set<int>{9, 10})) << v.name;
    EXPECT_EQ(c.points.EdgeExtend, 0);
    // No segment runs to the canvas edge: nothing on the outer ring.
    for (int x = 0; x < kCanvasWidth; ++x) {
      ASSERT_FALSE(TestPixel(c.canvas, x, 0)) << v.name;
      ASSERT_FALSE(TestPixel(c.canvas, x, kCanvasHeight - 1)) << v.name;
    }
  }
}

// The filled band lies along the galactic plane: points on the plane inside the window are
// coloured (but for the dark rifts of Cygnus and Sagittarius), points 35 degrees off it are
// sky. Bright regions are colour 4, faint ones 2,
// and the outlines, the hemisphere bound and the frame are gone from the window.
TEST(MilkyWay, FilledBandFollowsTheGalacticPlane) {
  for (const View& v : kViews) {
    LayerCanvas c;
    c.Look(v.ra, v.dec);
    DrawMilkyWay(c.Context(), 2);
    SCOPED_TRACE(v.name);
    const auto h = c.Histogram(true);
    for (int colour : {1, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(h[colour], 0) << colour;
    EXPECT_GT(h[2], 2000);
    EXPECT_EQ(c.basis.MinDepth, 0);
    int onPlane = 0, onPlaneLit = 0, offPlane = 0, offPlaneLit = 0;
    for (int l = 0; l < 360; ++l) {
      for (int b : {0, 35, -35}) {
        const ScreenPoint s =
            ProjectVector(testing::Sky(Galactic(l, b)), c.basis, c.geometry, false);
        if (!IsDrawable(s) || !c.InWindow(s.x, s.y)) continue;
        const bool lit = PixelColour(c.canvas, s.x, s.y) != 0;
        (b == 0 ? onPlane : offPlane) += 1;
        (b == 0 ? onPlaneLit : offPlaneLit) += lit;
      }
    }
    ASSERT_GT(onPlane, 20);
    EXPECT_GE(onPlaneLit, onPlane * 4 / 5) << onPlaneLit << " of " << onPlane;
    EXPECT_LE(offPlaneLit, offPlane / 20) << offPlaneLit << " of " << offPlane;
  }
}

TEST(MilkyWay, BrightSeedsEndInBrightRegionsAndTheTwoFilledModesAgree) {
  LayerCanvas two, three;
  for (LayerCanvas* c : {&two, &three}) c->Look(17.76, -28.9);
  DrawMilkyWay(two.Context(), 2);
  DrawMilkyWay(three.Context(), 3);
  EXPECT_EQ(two.store, three.store);
  EXPECT_GT(two.Histogram(true)[4], 5000);
  int inWindow = 0, bright = 0;
  for (int i = kBrightSeedFirst; i < kBrightSeedEnd; ++i) {
    const ScreenPoint s = ProjectVector(MilkyWaySeeds[i], two.basis, two.geometry, false);
    if (!IsDrawable(s) || !two.InWindow(s.x, s.y)) continue;
    ++inWindow;
    const int colour = PixelColour(two.canvas, s.x, s.y);
    bright += colour == 4 || colour == 6;
  }
  ASSERT_GT(inWindow, 3);
  EXPECT_EQ(bright, inWindow);
}

// At Zoom 10 the hemisphere ellipse (radius 301) bounds the fill and stays in plane 0
// outside the window; from r = 400 up it is not drawn. The canvas frame stays there too.
TEST(MilkyWay, HemisphereBoundAndFrameRemainOutsideTheWindow) {
  struct Case {
    DisplayKind kind;
    float zoomFactor;
    int top;  // row of the ellipse's top point, -1 when none is drawn
  } cases[] = {
      {DisplayKind::Vga, 1.0f, 312 - 301},
      {DisplayKind::Vga, 1.3f, 312 - 307},  // flattened at 307 rows from the centre
      {DisplayKind::Ega, 1.0f, 312 - 219},  // 301 x 0.7291667
      {DisplayKind::Vga, 1.34f, -1},
  };
  for (const Case& k : cases) {
    LayerCanvas c(k.kind);
    c.Look(17.76, -28.9, k.zoomFactor);
    c.zoomFactor = k.zoomFactor;
    DrawMilkyWay(c.Context(), 2);
    SCOPED_TRACE(k.zoomFactor);
    EXPECT_TRUE(c.Bit(0, 0, 0));
    EXPECT_TRUE(c.Bit(0, 831, 400));
    if (k.top >= 0) {
      EXPECT_TRUE(c.Bit(0, 416, k.top));
      EXPECT_FALSE(c.Bit(0, 416, k.top - 1));
    }
    // The flattened ellipse fills much of row 5; contours cross it at a few pixels only.
    EXPECT_EQ(c.RowCount(0, 5) > 300, k.zoomFactor == 1.3f);
  }
}

// A chart depends only on its own view: whatever earlier charts left around the window (only
// the window is cleared between charts) neither bounds nor blocks the fill. Each view is drawn
// on a fresh canvas, then again after the other views on one canvas cleared as the main loop
// clears it, and after a canvas whose every bit around the window is set; the window must
// come out the same each time.
TEST(MilkyWay, FilledWindowDoesNotDependOnEarlierCharts) {
  LayerCanvas reused;
  for (const View& v : kViews) {
    LayerCanvas fresh;
    fresh.Look(v.ra, v.dec, 2.0f);
    DrawMilkyWay(fresh.Context(), 2);

    reused.Look(v.ra, v.dec, 2.0f);
    DrawMilkyWay(reused.Context(), 2);

    LayerCanvas soiled;
    for (int y = 0; y < kCanvasHeight; ++y) {
      for (int x = 0; x < kCanvasWidth; ++x) {
        if (soiled.InWindow(x, y)) continue;
        for (int k = 0; k < 4; ++k)
          soiled.canvas.At(k, y * kCanvasRowBytes + x / 8) |= 0x80u >> (x % 8);
      }
    }
    soiled.Look(v.ra, v.dec, 2.0f);
    DrawMilkyWay(soiled.Context(), 2);

    int reusedDiffer = 0, soiledDiffer = 0;
    for (int y = 0; y < kCanvasHeight; ++y) {
      for (int x = 0; x < kCanvasWidth; ++x) {
        if (!fresh.InWindow(x, y)) continue;
        const int want = PixelColour(fresh.canvas, x, y);
        reusedDiffer += PixelColour(reused.canvas, x, y) != want;
        soiledDiffer += PixelColour(soiled.canvas, x, y) != want;
      }
    }
    EXPECT_EQ(reusedDiffer, 0) << v.name << " after the other views";
    EXPECT_EQ(soiledDiffer, 0) << v.name << " around a soiled window";
    ClearCanvas(reused.canvas, reused.geometry);
  }
}

TEST(MilkyWay, PenIsAPlainColourAgainAfterTheFill) {
  LayerCanvas c;
  c.Look(17.76, -28.9);
  DrawMilkyWay(c.Context(), 2);
  SelectColour(c.pen, c.canvas, 1);
  PutPixel(c.canvas, c.pen, 300, 300);
  EXPECT_EQ(PixelColour(c.canvas, 300, 300), 1);
}

TEST(MilkyWay, SinglePlane) {
  LayerCanvas outline(DisplayKind::Vga, true);
  outline.Look(17.76, -28.9);
  DrawMilkyWay(outline.Context(), 1);
  EXPECT_EQ(outline.Colours(), std::set<int>{15});  // one block: all four bits read as set
  for (int k : {0, 1, 2}) EXPECT_EQ(outline.SlotBytes(k), std::vector<uint8_t>(kPlaneBytes, 0));

  // A filled mode from a slot file: the fill lands in the one block and is cleared with the
  // outlines, leaving the window black.
  LayerCanvas filled(DisplayKind::Vga, true);
  filled.Look(17.76, -28.9);
  DrawMilkyWay(filled.Context(), 2);
  EXPECT_TRUE(filled.Colours(true).empty());
}

}  // namespace
}  // namespace caelorim
