#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "astro/view.hpp"
#include "catalog/fonts.hpp"
#include "label_test_canvas.hpp"
#include "layers/horizon_layer.hpp"
#include "render/projection.hpp"

namespace caelorim {
namespace {

using testing::GuardedCanvas;

// A frame, a basis and the circle for one place and view, through the real view
// computation. The hour turns the sidereal angle.
struct Sky {
  SkyTime time;
  TimeValues timeValues;
  ViewFrame frame;
  ViewBasis basis;
  HorizonRecord horizon;

  Sky(float latitude, float dir, float elev, float zoomFactor = 1.0f, int hour = 0,
      DisplayKind kind = DisplayKind::Vga) {
    time.Hour = static_cast<int16_t>(hour);
    ViewInputs in;
    in.Latitude = latitude;
    in.Dir = dir;
    in.Elev = elev;
    in.scaling.ZoomFactor = zoomFactor;
    in.HorizonMode = 3;
    in.scaling.DisplayAspect = kind == DisplayKind::Ega        ? 1.37
                               : kind == DisplayKind::Cga      ? 2.4
                               : kind == DisplayKind::Hercules ? 1.5517
                                                               : 1.0;
    ComputeView(time, timeValues, frame, basis, in, true, 2);
    BuildHorizon(horizon, frame);
  }

  void Draw(GuardedCanvas& g, int mode, bool inflate = false) {
    DrawHorizon(DrawContext{g.canvas, g.pen, g.at, g.geometry, basis, inflate}, horizon, frame,
                mode);
  }
};

int Bits(const uint8_t (&glyph)[8]) {
  int n = 0;
  for (uint8_t row : glyph) n += std::popcount(row);
  return n;
}

int16_t Trunc(float v, double scale) {
  return static_cast<int16_t>(static_cast<double>(v) * scale);
}

// The chord fractions and lifts as listed for the circle (a / 16384, b / 8192 per step of
// 5 degrees). Three of them stray from 16384 sin/(sin + cos): 3402, 7602 and 10380 put the
// points at 15 and 40 degrees of each quarter 0.3 and 0.9 degrees off the true circle.
constexpr double kListedA[17] = {1318, 2456, 3402,  4371,  5210,  5996,  6747,  7602, 8192,
                                 8908, 9636, 10380, 11173, 12012, 12921, 13927, 15066};
constexpr double kListedB[17] = {17749, 18980, 20066, 20999, 21773, 22380, 22818, 23082, 23170,
                                 23082, 22818, 22380, 21773, 20999, 20066, 18980, 17749};

// The circle against its construction in exact arithmetic from the truncated base: within 4
// units (two divisions, the first one lifted by up to 2.83), and within a degree of the true circle
// at every point. The halves mirror each other and the last point closes the ring. The places
// include both poles, where the horizon is the equator.
TEST(BuildHorizon, PointsFollowTheNorthAndEastPoints) {
  const struct {
    float latitude;
    int hour;
  } places[] = {{0, 0}, {45, 3}, {-33.9f, 17}, {90, 5}, {-90, 11}, {61.2f, 22}, {12.5f, 8}};
  for (const auto& place : places) {
    SCOPED_TRACE(std::to_string(place.latitude) + " hour " + std::to_string(place.hour));
    const Sky sky(place.latitude, 180, 45, 1.0f, place.hour);
    const Vec3f& n = sky.frame.northPoint;
    const Vec3f& e = sky.frame.eastPoint;
    const auto& c = sky.horizon.HorizonCircle;
    const int16_t base[6] = {Trunc(n.x, 16380), Trunc(n.y, 16380), Trunc(n.z, 16380),
                             Trunc(e.x, 16380), Trunc(e.y, 16380), Trunc(e.z, 16380)};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(sky.horizon.HorizonBase[j], base[j]) << j;
    for (int k = 0; k < 36; ++k) {
      const int step = k % 18;
      const bool second = k >= 18;
      for (int j = 0; j < 3; ++j) {
        // From north to east, then from east to south (the north point reversed).
        const double from = second ? base[3 + j] : base[j];
        const double to = second ? -base[j] : base[3 + j];
        double want = 2 * from;
        if (step != 0) {
          want = kListedB[step - 1] / 8192 * (from + kListedA[step - 1] / 16384 * (to - from));
        }
        const int16_t got = j == 0 ? c[k].X : j == 1 ? c[k].Y : c[k].Z;
        EXPECT_NEAR(got, want, 4) << "point " << k << " component " << j;
      }
    }
    for (int k = 0; k < kHorizonPoints; ++k) {
      const double t = 5.0 * k * M_PI / 180.0;
      const double ideal[3] = {std::cos(t) * n.x + std::sin(t) * e.x,
                               std::cos(t) * n.y + std::sin(t) * e.y,
                               std::cos(t) * n.z + std::sin(t) * e.z};
      const double len = std::hypot(static_cast<double>(c[k].X), static_cast<double>(c[k].Y),
                                    static_cast<double>(c[k].Z));
      const double cosine = (c[k].X * ideal[0] + c[k].Y * ideal[1] + c[k].Z * ideal[2]) / len;
      EXPECT_NEAR(len, 32760, 120) << k;
      EXPECT_GT(cosine, std::cos(M_PI / 180.0)) << k;
    }
    for (int i = 0; i < 36; ++i) {
      EXPECT_EQ(c[36 + i].X, -c[i].X) << i;
      EXPECT_EQ(c[36 + i].Y, -c[i].Y) << i;
      EXPECT_EQ(c[36 + i].Z, -c[i].Z) << i;
    }
    EXPECT_EQ(c[72].X, c[0].X);
    EXPECT_EQ(c[72].Y, c[0].Y);
    EXPECT_EQ(c[72].Z, c[0].Z);
    if (std::abs(place.latitude) == 90) {
      for (int k = 0; k < kHorizonPoints; ++k) EXPECT_LE(std::abs(c[k].Z), 2) << k;
    }
  }
}

// North along x and east along y: the middle step (a = 8192, b = 23170) lands on 45 degrees,
// worked by hand: m = 16380 - 8190 = 8190, 23170 * 8190 / 8192 = 23164.3.
TEST(BuildHorizon, MiddleStepOfEachQuarterByHand) {
  ViewFrame frame;
  frame.northPoint = Vec3f{1, 0, 0};
  frame.eastPoint = Vec3f{0, 1, 0};
  HorizonRecord h;
  BuildHorizon(h, frame);
  const auto& c = h.HorizonCircle;
  EXPECT_EQ(c[9].X, 23164);
  EXPECT_EQ(c[9].Y, 23164);
  EXPECT_EQ(c[9].Z, 0);
  EXPECT_EQ(c[27].X, -23164);  // south-east
  EXPECT_EQ(c[27].Y, 23164);
  EXPECT_EQ(c[0].X, 32760);
  EXPECT_EQ(c[18].Y, 32760);
  EXPECT_EQ(c[54].Y, -32760);  // west
}

// Near the poles the horizon lies close to the equator, and where a circle point runs along
// the x or y axis its lifted chord value comes out a few units above 32767. Such a point must
// stay on its side of the sky (a wrapped word puts it at the far side and opens a gap of two
// segments): every point within a degree of the true circle, over a whole turn of the sky in
// steps of a tenth of a degree, at latitudes from 72.5 up to both poles.
TEST(BuildHorizon, PointsNearThePolesStayOnTheCircle) {
  for (const double latitude : {72.5, 75.0, 80.0, 85.0, 90.0, -72.5, -90.0}) {
    int bad = 0;
    for (int tenth = 0; tenth < 3600; ++tenth) {
      const double phi = latitude * M_PI / 180.0, lst = tenth * M_PI / 1800.0;
      ViewFrame frame;
      frame.northPoint = Vec3f{static_cast<float>(-std::sin(phi) * std::cos(lst)),
                               static_cast<float>(-std::sin(phi) * std::sin(lst)),
                               static_cast<float>(std::cos(phi))};
      frame.eastPoint =
          Vec3f{static_cast<float>(-std::sin(lst)), static_cast<float>(std::cos(lst)), 0.0f};
      HorizonRecord h;
      BuildHorizon(h, frame);
      const Vec3f& n = frame.northPoint;
      const Vec3f& e = frame.eastPoint;
      for (int k = 0; k < kHorizonPoints; ++k) {
        const SkyVector& p = h.HorizonCircle[k];
        const double t = 5.0 * k * M_PI / 180.0;
        const double cosine = ((std::cos(t) * n.x + std::sin(t) * e.x) * p.X +
                               (std::cos(t) * n.y + std::sin(t) * e.y) * p.Y +
                               (std::cos(t) * n.z + std::sin(t) * e.z) * p.Z) /
                              std::hypot(static_cast<double>(p.X), static_cast<double>(p.Y),
                                         static_cast<double>(p.Z));
        if (cosine < std::cos(M_PI / 180.0) && bad++ < 3) {
          ADD_FAILURE() << "latitude " << latitude << ", sky turned " << tenth / 10.0
                        << " degrees: point " << k << " is (" << p.X << ", " << p.Y << ", " << p.Z
                        << ")";
        }
      }
    }
    EXPECT_EQ(bad, 0) << "points off the circle at latitude " << latitude;
  }
}

// Looking straight at each compass point on the horizon, its label stands just under the
// chart centre: one letter 3 pixels left of the point, two letters 7, four pixels down, in
// the horizon's colour 3. The opposite point is behind the viewer and would project to the
// same place: its label must not be drawn over this one.
TEST(DrawHorizon, CompassLabelUnderThePointLookedAt) {
  const struct {
    float latitude, dir;
    const char* label;
  } cases[] = {{40, 0, "N"},   {40, 45, "NE"},  {40, 90, "E"},  {40, 135, "SE"},
               {40, 180, "S"}, {40, 225, "SW"}, {40, 270, "W"}, {40, 315, "NW"},
               {-25, 0, "N"},  {90, 0, "N"},    {90, 90, "E"},  {-90, 270, "W"}};
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.label) + " at latitude " + std::to_string(t.latitude));
    Sky sky(t.latitude, t.dir, 0);
    GuardedCanvas g;
    sky.Draw(g, 1);
    const std::string label = t.label;
    const int x = 416 - (label.size() == 1 ? 3 : 7);
    for (size_t i = 0; i < label.size(); ++i) {
      EXPECT_TRUE(
          g.LargeGlyphAt(static_cast<uint8_t>(label[i]), x + 8 * static_cast<int>(i), 316, 3))
          << "letter " << i;
    }
    EXPECT_EQ(g.CountColour(5), 0);  // mode 1: no zenith, no altitude marks
  }
}

// Seen from 30 degrees up, the front half of the horizon curves below the centre; the back
// half lies behind the viewer and leaves nothing above it, neither segments nor labels.
TEST(DrawHorizon, NothingOfTheHalfBehindTheViewer) {
  Sky sky(51.5f, 0, 30);
  GuardedCanvas g;
  sky.Draw(g, 1);
  int above = 0, below = 0;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x)
      if (g.Colour(x, y) == 3) (y < 310 ? above : below)++;
  EXPECT_EQ(above, 0);
  EXPECT_GT(below, 600);  // the curve from west to east, 600 pixels wide
  // North straight ahead, 300 sin 30 = 150 pixels below the centre.
  bool found = false;
  for (int y = 460; y <= 464 && !found; ++y) found = g.LargeGlyphAt('N', 413, y + 4, 3);
  EXPECT_TRUE(found);
}

TEST(DrawHorizon, ModeZeroDrawsNothing) {
  Sky sky(40, 0, 30);
  GuardedCanvas g;
  sky.Draw(g, 0);
  EXPECT_EQ(g.LitCount(), 0);
}

// The zenith mark from mode 2, the altitude marks from mode 3, both in colour 5; marks whose
// cell corner would be above or left of the window, and points off the chart, are skipped.
TEST(DrawHorizon, ZenithAndAltitudeMarksByModeAndView) {
  const int zenithBits = Bits(LargeFont[0x80]);
  const int barBits = Bits(LargeFont[0x81]);
  ASSERT_GT(barBits, 0);
  const struct {
    DisplayKind kind;
    float elev, zoomFactor;
    int mode;
    bool zenith;
    int marks;
    const char* why;
  } cases[] = {
      {DisplayKind::Vga, 60, 1, 1, false, 0, "mode 1: circle and letters only"},
      {DisplayKind::Vga, 60, 1, 2, true, 0, "mode 2: zenith 30 degrees up"},
      {DisplayKind::Vga, 60, 1, 3, true, 5, "mode 3: all five marks on the chart"},
      {DisplayKind::Vga, -10, 1, 3, false, 2, "zenith behind; 45..75 above the window"},
      {DisplayKind::Svga, -10, 1, 3, false, 4, "taller window: only 75 above it"},
      {DisplayKind::Vga, 80, 2, 3, true, 2, "zoomed: 15..45 below the chart"},
      {DisplayKind::Vga, 0, 1, 3, false, 3, "zenith on the window's top edge"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.why);
    Sky sky(40, 0, t.elev, t.zoomFactor, 0, t.kind);
    GuardedCanvas g(t.kind);
    sky.Draw(g, t.mode);
    const int colour5 = g.CountColour(5);
    const int zenith = t.zenith ? zenithBits : 0;
    EXPECT_EQ(colour5, zenith + t.marks * barBits);
    if (t.zenith) {
      const SkyVector z{Trunc(sky.frame.zenith.x, 32760), Trunc(sky.frame.zenith.y, 32760),
                        Trunc(sky.frame.zenith.z, 32760)};
      const ScreenPoint s = ProjectVector(z, sky.basis, g.geometry, false);
      ASSERT_TRUE(IsDrawable(s));
      EXPECT_EQ(s.x, 416);
      EXPECT_TRUE(g.LargeGlyphAt(0x80, s.x - 3, s.y - 4, 5));
    }
  }
}

// The marks stand on the vertical through the chart centre, 300 sin(altitude - elevation)
// pixels above it at zoom 1.
TEST(DrawHorizon, AltitudeMarksAlongTheCentralVertical) {
  Sky sky(40, 200, 50);
  GuardedCanvas g;
  sky.Draw(g, 3);
  int barRow = 0;
  for (; barRow < 8 && LargeFont[0x81][barRow] != 0xFF; ++barRow) {
  }
  ASSERT_LT(barRow, 8);
  for (int a = 15; a <= 75; a += 15) {
    const double y = 312 - 300 * std::sin((a - 50) * M_PI / 180.0);
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; ++dy) {
      const int row = static_cast<int>(std::lround(y)) + dy - 4 + barRow;
      found = true;
      for (int x = 413; x < 421; ++x) found = found && g.Colour(x, row) == 5;
    }
    EXPECT_TRUE(found) << a;
  }
}

// Looking nearly straight up with north at the bottom and a zoom that puts the north point on the
// last drawable row (614): its label's cell runs two rows past the canvas and is cut there.
TEST(DrawHorizon, LabelOnTheLastRowIsCut) {
  GuardedCanvas g;
  for (float zoom = 1.0f; zoom < 1.03f; zoom += 0.0005f) {
    Sky sky(40, 0, 88, zoom);
    const ScreenPoint n = ProjectVector(sky.horizon.HorizonCircle[0], sky.basis, g.geometry, false);
    if (n.y != 614) continue;
    sky.Draw(g, 1);
    ASSERT_TRUE(g.GuardsIntact());
    EXPECT_TRUE(g.GlyphAt(LargeFont['N'], n.x - 3, 618, 3, 8, 6));
    return;
  }
  FAIL() << "no zoom puts the north point on row 614";
}

// Any view, any display, the inflated projection too: labels and marks near an edge are
// cut at the canvas, never written past it.
TEST(DrawHorizon, NothingOutsideTheCanvas) {
  std::mt19937 rng(20240320);
  std::uniform_real_distribution<float> dir(-10, 370), elev(-90, 90), lat(-90, 90), zoom(1, 6.5f);
  const DisplayKind kinds[] = {DisplayKind::Vga, DisplayKind::Svga, DisplayKind::Ega,
                               DisplayKind::Cga, DisplayKind::Hercules};
  for (int i = 0; i < 150; ++i) {
    const DisplayKind kind = kinds[i % 5];
    Sky sky(lat(rng), dir(rng), elev(rng), zoom(rng), i % 24, kind);
    GuardedCanvas g(kind);
    sky.Draw(g, 3, i % 2 == 0);
    ASSERT_TRUE(g.GuardsIntact()) << i;
  }
}

}  // namespace
}  // namespace caelorim
