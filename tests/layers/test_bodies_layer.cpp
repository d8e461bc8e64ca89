// The Sun, Moon and planet layer: when positions are recomputed, where each body lands and
// which glyphs in which colour it is drawn with.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "astro/bodies.hpp"
#include "astro/sky_time.hpp"
#include "catalog/fonts.hpp"
#include "layers/bodies_layer.hpp"
#include "ui/text.hpp"

namespace caelorim {
namespace {

constexpr int kTextColour = 12;  // no body is drawn in it

BodyOptions Options(int8_t planetsMode, float zoom) {
  return BodyOptions{planetsMode, zoom, kTextColour};
}

struct BodyFixture {
  std::vector<uint8_t> store = std::vector<uint8_t>(kCanvasBytes, 0);
  Canvas canvas;
  ColourPen pen;
  PenPoints at;
  ScreenGeometry geometry = SetScreenGeometry(DisplayKind::Vga);
  ViewBasis basis;
  BodyPositions bodies;
  BodyLayerState state;

  BodyFixture() {
    canvas.bytes = store.data();
    bodies.constants = ComputeBodyConstants();
    bodies.BodyScreen[kEarth] = BodyXY{kOffChart, kOffChart};
    LookAt(Vec3f{1, 0, 0}, 10.0f);
  }
  // Centres the chart on a direction with the given direction up (its part across the line
  // of sight), left = up x dir, turned round when mirrored.
  void Orient(Vec3f dir, Vec3f upHint, bool mirror, float zoom) {
    const double n =
        std::sqrt(double{dir.x} * dir.x + double{dir.y} * dir.y + double{dir.z} * dir.z);
    const double d[3] = {dir.x / n, dir.y / n, dir.z / n};
    const double h = upHint.x * d[0] + upHint.y * d[1] + upHint.z * d[2];
    double up[3] = {upHint.x - h * d[0], upHint.y - h * d[1], upHint.z - h * d[2]};
    const double u = std::sqrt(up[0] * up[0] + up[1] * up[1] + up[2] * up[2]);
    for (double& c : up) c /= u;
    const double sign = mirror ? -1.0 : 1.0;
    const Vec3f left{static_cast<float>(sign * (up[1] * d[2] - up[2] * d[1])),
                     static_cast<float>(sign * (up[2] * d[0] - up[0] * d[2])),
                     static_cast<float>(sign * (up[0] * d[1] - up[1] * d[0]))};
    MakeViewBasis(
        basis, left,
        Vec3f{static_cast<float>(up[0]), static_cast<float>(up[1]), static_cast<float>(up[2])},
        Vec3f{static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2])},
        {zoom * 0.1f, 1.0f, 1.0});
  }
  // Centres the chart on a direction, north up.
  void LookAt(Vec3f dir, float zoom) {
    const double n =
        std::sqrt(double{dir.x} * dir.x + double{dir.y} * dir.y + double{dir.z} * dir.z);
    const Vec3f d{static_cast<float>(dir.x / n), static_cast<float>(dir.y / n),
                  static_cast<float>(dir.z / n)};
    // up = z minus its part along d; left = up x d.
    Vec3f up{-d.z * d.x, -d.z * d.y, 1 - d.z * d.z};
    const double u = std::sqrt(double{up.x} * up.x + double{up.y} * up.y + double{up.z} * up.z);
    up = Vec3f{static_cast<float>(up.x / u), static_cast<float>(up.y / u),
               static_cast<float>(up.z / u)};
    const Vec3f left{up.y * d.z - up.z * d.y, up.z * d.x - up.x * d.z, up.x * d.y - up.y * d.x};
    MakeViewBasis(basis, left, up, d, {zoom * 0.1f, 1.0f, 1.0});
  }
  DrawContext Context() { return DrawContext{canvas, pen, at, geometry, basis, false}; }
  void Clear() { std::fill(store.begin(), store.end(), 0); }
  int Colour(int x, int y) const { return PixelColour(canvas, x, y); }
  int CountColour(int colour) const {
    int n = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) n += Colour(x, y) == colour ? 1 : 0;
    return n;
  }
  int CountLit() const {
    int n = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) n += TestPixel(canvas, x, y) ? 1 : 0;
    return n;
  }
  // Whether the 8 x 8 cell with its top-left pixel at canvas (x, y) shows the large-font
  // glyph in the colour; returns the number of its lit pixels, or -1 on a mismatch.
  int CellShows(int x, int y, uint8_t code, int colour) const {
    int lit = 0;
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        const bool on = (LargeFont[code][r] >> (7 - c)) & 1;
        const int got = Colour(x + c, y + r);
        if (got != (on ? colour : 0)) return -1;
        lit += on ? 1 : 0;
      }
    }
    return lit;
  }
};

Vec3f UnitOf(const SkyVector& v) {
  return Vec3f{v.X / 32760.0f, v.Y / 32760.0f, v.Z / 32760.0f};
}

TEST(BodiesLayer, SunAndMoonSizeByZoom) {
  const std::pair<float, int> cases[] = {{1, 6},      {10, 6},  {22, 6},  {22.5f, 7},  {26.5f, 7},
                                         {30, 8},     {32, 8},  {33, 9},  {36, 10},    {40, 11},
                                         {42.5f, 11}, {45, 12}, {60, 12}, {60.5f, 13}, {65, 13}};
  for (const auto& [zoom, size] : cases) EXPECT_EQ(SunMoonSize(zoom), size) << zoom;
}

// Each size and phase gives its glyphs (codes as the figure table lists them), in the
// body's colour, on the 8 x 8 cell centred on the body or on the 16 x 16 figure around it.
TEST(BodiesLayer, SymbolGlyphsColoursAndPlaces) {
  struct Case {
    int body, size, phase, colour;
    std::array<uint8_t, 4> codes;  // one code for sizes 1..8
  };
  const Case cases[] = {
      {kUranus, 1, 0, 3, {0xB3}},
      {kMercury, 1, 0, 5, {0xB3}},
      {kVenus, 3, 0, 15, {0x87}},
      {kMars, 3, 0, 7, {0x87}},
      {kSaturn, 5, 0, 13, {0x88}},
      {kSun, 6, 0, 5, {0xA9}},
      {kMoon, 6, 2, 15, {0xAC}},
      {kMoon, 7, 2, 15, {0xAB}},
      {kMoon, 8, 3, 15, {0xAD}},
      {kMoon, 9, 1, 15, {0x8A, 0x94, 0x98, 0xA6}},
      {kMoon, 11, 1, 15, {0x8A, 0x93, 0x97, 0xA4}},
      {kMoon, 11, 3, 15, {0x8C, 0x8F, 0x9C, 0xA0}},
      {kMoon, 12, 2, 15, {0x8B, 0x92, 0x9A, 0xA4}},
      {kSun, 13, 0, 5, {0x89, 0x8D, 0x96, 0x9E}},
  };
  const int x = 400, y = 300;
  for (const Case& c : cases) {
    BodyFixture f;
    f.bodies.BodyScreen[c.body] = BodyXY{x, y};
    DrawBodySymbol(f.Context(), Options(1, 10.0f), f.bodies, c.body, c.size, c.phase);
    int lit = 0;
    if (c.size < 9) {
      lit = f.CellShows(x - 4, y - 4, c.codes[0], c.colour);
      ASSERT_GE(lit, 0) << "body " << c.body << " size " << c.size;
    } else {
      const int cells[4][2] = {{x - 8, y - 8}, {x, y - 8}, {x - 8, y}, {x, y}};
      for (int k = 0; k < 4; ++k) {
        const int n = f.CellShows(cells[k][0], cells[k][1], c.codes[k], c.colour);
        ASSERT_GE(n, 0) << "body " << c.body << " size " << c.size << " quarter " << k;
        lit += n;
      }
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(f.CountLit(), lit) << "body " << c.body << " size " << c.size;
  }
}

// Jupiter: the filled disc with a 2 x 2 spot of colour 1 up and left of its centre.
TEST(BodiesLayer, JupiterSpot) {
  BodyFixture f;
  f.bodies.BodyScreen[kJupiter] = BodyXY{400, 300};
  DrawBodySymbol(f.Context(), Options(1, 10.0f), f.bodies, kJupiter, 4, 0);
  for (auto [px, py] : {std::pair{399, 299}, {399, 298}, {398, 299}, {398, 298}}) {
    EXPECT_EQ(f.Colour(px, py), 1) << px << "," << py;
  }
  EXPECT_EQ(f.CountColour(1), 4);
  int disc = 0;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) disc += (LargeFont[0x87][r] >> (7 - c)) & 1;
  EXPECT_EQ(f.CountColour(15), disc - 4);
}

// With PlanetsMode 2 the tag is the three-letter name 10 pixels left of the body and 4
// rows below it; 6 and 9 rows for the Sun and the Moon from Zoom 17.5 and 32. Mode 1 has no
// tag.
TEST(BodiesLayer, TagPlaces) {
  struct Case {
    int body;
    float zoom;
    int dy;
  };
  const Case cases[] = {{kMars, 40.0f, 4}, {kSun, 17.4f, 4},  {kSun, 17.5f, 6},
                        {kMoon, 31.9f, 6}, {kMoon, 32.0f, 9}, {kPluto, 65.0f, 4}};
  const int x = 500, y = 400;
  for (const Case& c : cases) {
    const int size = c.body == kSun || c.body == kMoon ? SunMoonSize(c.zoom) : 3;
    BodyFixture withTag, plain;
    withTag.bodies.BodyScreen[c.body] = plain.bodies.BodyScreen[c.body] = BodyXY{x, y};
    DrawBodySymbol(withTag.Context(), Options(2, c.zoom), withTag.bodies, c.body, size, 0);
    DrawBodySymbol(plain.Context(), Options(1, c.zoom), plain.bodies, c.body, size, 0);
    EXPECT_EQ(plain.CountColour(kTextColour), 0);
    // The tag goes first, then the symbol over it.
    BodyFixture expected;
    expected.bodies.BodyScreen[c.body] = BodyXY{x, y};
    DrawPlanetTag(expected.canvas, expected.pen, expected.at, kTextColour, x - 10, y + c.dy,
                  c.body);
    EXPECT_GT(expected.CountColour(kTextColour), 0);
    DrawBodySymbol(expected.Context(), Options(1, c.zoom), expected.bodies, c.body, size, 0);
    EXPECT_EQ(withTag.store, expected.store) << "body " << c.body << " zoom " << c.zoom;
  }
}

// A body less than 5 pixels right of the window's left edge, or less than 5 below its top,
// is not drawn, but its tag is; a 16 x 16 figure that would start left of or above the
// window is left out; a body off the chart draws nothing at all.
TEST(BodiesLayer, WindowEdges) {
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  struct Case {
    int x, y, size;
    bool symbol, tag;
  };
  const Case cases[] = {
      {g.WindowLeft + 4, 300, 3, false, true},  {g.WindowLeft + 5, 300, 3, true, true},
      {g.WindowLeft - 20, 300, 3, false, true}, {400, g.WindowTop + 4, 3, false, true},
      {400, g.WindowTop + 5, 3, true, true},    {g.WindowLeft + 7, 300, 11, false, true},
      {g.WindowLeft + 8, 300, 11, true, true},  {400, g.WindowTop + 7, 11, false, true},
      {400, g.WindowTop + 8, 11, true, true},   {400, kOffChart, 3, false, false},
  };
  for (const Case& c : cases) {
    BodyFixture f;
    const int body = c.size > 8 ? kMoon : kVenus;
    f.bodies.BodyScreen[body] = BodyXY{static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)};
    DrawBodySymbol(f.Context(), Options(2, 40.0f), f.bodies, body, c.size, 0);
    EXPECT_EQ(f.CountColour(15) > 0, c.symbol) << c.x << "," << c.y << " size " << c.size;
    EXPECT_EQ(f.CountColour(kTextColour) > 0, c.tag) << c.x << "," << c.y;
    if (c.symbol && c.size > 8) {
      EXPECT_GE(f.CellShows(c.x - 8, c.y - 8, 0x8A, 15), 0);
    }
  }
}

TEST(BodiesLayer, PlaceBodyProjectsOrMarksOffChart) {
  BodyFixture f;
  f.LookAt(Vec3f{0, 1, 0}, 10.0f);
  const BodyInstant when{5000.0f, -0.05, 1};
  // Recompute clear: the stored vector is only projected, and kept.
  f.bodies.BodyVector[kMars] = SkyVector{0, 32760, 0};
  PlaceBody(f.bodies, when, kMars, false, f.basis, f.geometry, false);
  EXPECT_EQ(f.bodies.BodyScreen[kMars].x, f.geometry.CentreX);
  EXPECT_EQ(f.bodies.BodyScreen[kMars].y, f.geometry.CentreY);
  EXPECT_EQ(f.bodies.BodyVector[kMars].Y, 32760);
  EXPECT_EQ(f.bodies.BodyVector[kMars].X, 0);
  // Behind the viewer.
  f.bodies.BodyVector[kMars] = SkyVector{0, -32760, 0};
  PlaceBody(f.bodies, when, kMars, false, f.basis, f.geometry, false);
  EXPECT_EQ(f.bodies.BodyScreen[kMars].x, kOffChart);
  EXPECT_EQ(f.bodies.BodyScreen[kMars].y, kOffChart);
  // In front but 80 degrees off the centre: outside the clip bounds at Zoom 40.
  f.LookAt(Vec3f{0, 1, 0}, 40.0f);
  f.bodies.BodyVector[kMars] = SkyVector{32262, 5689, 0};
  PlaceBody(f.bodies, when, kMars, false, f.basis, f.geometry, false);
  EXPECT_EQ(f.bodies.BodyScreen[kMars].y, kOffChart);
  // The Earth only updates the kept values; its chart position stays off every screen.
  f.bodies.BodyVector[kEarth] = SkyVector{0, 32760, 0};
  PlaceBody(f.bodies, when, kEarth, true, f.basis, f.geometry, false);
  EXPECT_EQ(f.bodies.BodyScreen[kEarth].x, kOffChart);
  EXPECT_NE(f.bodies.EarthRadius, 0.0);
  // Recompute set: the vector is the computed one.
  PlaceBody(f.bodies, when, kMars, true, f.basis, f.geometry, false);
  BodyPositions ref;
  ref.constants = ComputeBodyConstants();
  ComputeBody(ref, kEarth, when.Days1980, when.Centuries2000, 1);
  ComputeBody(ref, kMars, when.Days1980, when.Centuries2000, 1);
  EXPECT_EQ(f.bodies.BodyVector[kMars].X, ref.BodyVector[kMars].X);
  EXPECT_EQ(f.bodies.BodyVector[kMars].Z, ref.BodyVector[kMars].Z);
}

bool Same(const SkyVector& a, const SkyVector& b) {
  return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// The Sun, the Earth and the Moon are recomputed whenever the day value changes, the
// planets only once it has moved more than 0.1 day from their last recomputation; all of
// them whenever the precession flag changes.
TEST(BodiesLayer, RecomputeRule) {
  BodyFixture f;
  const float d0 = 16150.0f;
  const double hour = 1.0 / 24;
  struct Step {
    double hoursFromStart;
    bool planets, moon;
    int8_t precessFlag = 1;
  };
  const Step steps[] = {
      {0, true, true},                          // first chart: everything
      {0, false, false},                        // same instant: only projected again
      {1, false, true},                         // 0.042 days
      {2, false, true},                         // 0.083 days from the planets' last instant
      {3, true, true},                          // 0.125 days
      {3, false, false},      {6, true, true},  // three hours on
      {5.5, false, true},                       // half an hour back: 0.021 days
      {5.5, true, true, 0},                     // the flag switched off at the same instant
      {5.5, false, false, 0},                   //
      {5.5, true, true, 1},                     // and on again
  };
  const SkyVector sentinel{1, 2, 3};
  int n = 0;
  for (const Step& s : steps) {
    const float d = static_cast<float>(d0 + s.hoursFromStart * hour);
    f.bodies.BodyVector[kMars] = f.bodies.BodyVector[kMoon] = f.bodies.BodyVector[kSun] = sentinel;
    ASSERT_TRUE(DrawBodies(f.Context(), Options(1, 10.0f), f.bodies, f.state,
                           BodyInstant{d, 0.44, s.precessFlag}));
    EXPECT_EQ(!Same(f.bodies.BodyVector[kMars], sentinel), s.planets) << "step " << n;
    EXPECT_EQ(!Same(f.bodies.BodyVector[kMoon], sentinel), s.moon) << "step " << n;
    EXPECT_EQ(!Same(f.bodies.BodyVector[kSun], sentinel), s.moon) << "step " << n;
    EXPECT_EQ(f.state.LastMoonDays, d);
    ++n;
  }
}

// PlanetsMode 0: nothing is computed, projected or drawn, and the days stay as they were.
TEST(BodiesLayer, OffComputesNothing) {
  BodyFixture f;
  const SkyVector sentinel{1, 2, 3};
  f.bodies.BodyVector[kMoon] = sentinel;
  f.bodies.BodyScreen[kMoon] = BodyXY{400, 300};
  EXPECT_FALSE(
      DrawBodies(f.Context(), Options(0, 10.0f), f.bodies, f.state, BodyInstant{100.0f, -0.2, 1}));
  EXPECT_TRUE(Same(f.bodies.BodyVector[kMoon], sentinel));
  EXPECT_EQ(f.bodies.BodyScreen[kMoon].x, 400);
  EXPECT_EQ(f.state.LastMoonDays, -3650000.0f);
  EXPECT_EQ(f.state.LastPlanetDays, -3650000.0f);
  EXPECT_EQ(f.CountLit(), 0);
}

// The whole layer at the full moon of 2024 March 25 07:00 UT with the chart centred on the
// Moon: the full disc at the centre, at Zoom 10 one glyph, at Zoom 40 the 16 x 16 figure;
// then centred on the Sun. A redraw with the view turned re-projects without recomputing.
TEST(BodiesLayer, FullMoonAndSunAtTheChartCentre) {
  const TimeValues t = ComputeTime(SkyTime{2024, 2, 24, 7, 0.0f}, TimePlace{});
  const BodyInstant when{t.Days1980, t.Centuries2000, 1};
  ASSERT_EQ(MoonPhase(when.Days1980), 0);
  BodyFixture f;
  // First pass only to compute the vectors.
  DrawBodies(f.Context(), Options(1, 10.0f), f.bodies, f.state, when);
  const int cx = f.geometry.CentreX, cy = f.geometry.CentreY;

  f.Clear();
  f.LookAt(UnitOf(f.bodies.BodyVector[kMoon]), 10.0f);
  DrawBodies(f.Context(), Options(1, 10.0f), f.bodies, f.state, when);
  EXPECT_NEAR(f.bodies.BodyScreen[kMoon].x, cx, 1);
  EXPECT_NEAR(f.bodies.BodyScreen[kMoon].y, cy, 1);
  const BodyXY m = f.bodies.BodyScreen[kMoon];
  EXPECT_GT(f.CellShows(m.x - 4, m.y - 4, 0xA9, 15), 0);

  f.Clear();
  f.LookAt(UnitOf(f.bodies.BodyVector[kMoon]), 40.0f);
  DrawBodies(f.Context(), Options(2, 40.0f), f.bodies, f.state, when);
  const BodyXY m40 = f.bodies.BodyScreen[kMoon];
  EXPECT_GT(f.CellShows(m40.x - 8, m40.y - 8, 0x8A, 15), 0);
  EXPECT_GT(f.CellShows(m40.x, m40.y - 8, 0x8F, 15), 0);
  EXPECT_GT(f.CellShows(m40.x - 8, m40.y, 0x97, 15), 0);
  EXPECT_GT(f.CellShows(m40.x, m40.y, 0x9F, 15), 0);
  EXPECT_GT(f.CountColour(kTextColour), 0);           // "MOO" below it
  EXPECT_EQ(f.bodies.BodyScreen[kSun].y, kOffChart);  // opposite the Moon

  f.Clear();
  f.LookAt(UnitOf(f.bodies.BodyVector[kSun]), 10.0f);
  DrawBodies(f.Context(), Options(1, 10.0f), f.bodies, f.state, when);
  const BodyXY s = f.bodies.BodyScreen[kSun];
  EXPECT_NEAR(s.x, cx, 1);
  EXPECT_NEAR(s.y, cy, 1);
  EXPECT_GT(f.CellShows(s.x - 4, s.y - 4, 0xA9, 5), 0);
  EXPECT_EQ(f.bodies.BodyScreen[kMoon].y, kOffChart);
}

Vec3f Normalised(double x, double y, double z) {
  const double n = std::sqrt(x * x + y * y + z * z);
  return Vec3f{static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n)};
}

SkyVector RunTime(const Vec3f& v) {
  return SkyVector{static_cast<int16_t>(32760 * v.x), static_cast<int16_t>(32760 * v.y),
                   static_cast<int16_t>(32760 * v.z)};
}

// The half figures light the half that faces the Sun on the chart, whatever the place, the
// direction of view or the mirror: with north up (a northern observer facing south) east is
// on the left, so the waxing Moon, east of the Sun, is lit on the right; with south up (a
// southern observer facing north, or a northern one looking past the pole) and on a mirrored
// chart it is the other way round. The Moon is away from the equator and the Sun 80 degrees
// from it, a little north of due east or west, so no axis of the chart lines up with them.
TEST(BodiesLayer, MoonLitOnTheSunsSide) {
  struct View {
    const char* name;
    Vec3f up;
    bool mirror;
    int east;  // where east lies on the chart: -1 left, +1 right
  };
  const View views[] = {
      {"north up", {0, 0, 1}, false, -1},
      {"south up", {0, 0, -1}, false, 1},
      {"north up, mirrored", {0, 0, 1}, true, 1},
      {"south up, mirrored", {0, 0, -1}, true, -1},
  };
  const Vec3f moon = Normalised(0.8, 0.3, 0.5);
  // East at the Moon: z x moon; north: moon x east.
  const Vec3f e = Normalised(-moon.y, moon.x, 0.0);
  const Vec3f n{moon.y * e.z - moon.z * e.y, moon.z * e.x - moon.x * e.z,
                moon.x * e.y - moon.y * e.x};
  const double a = 80.0 * M_PI / 180.0, tilt = 0.2;
  for (const View& v : views) {
    for (const int waxing : {1, 0}) {
      // Waxing: the Moon east of the Sun, so the Sun lies to the Moon's west.
      const double w = waxing ? -1.0 : 1.0;
      const Vec3f sun = Normalised(moon.x * std::cos(a) + (w * e.x + tilt * n.x) * std::sin(a),
                                   moon.y * std::cos(a) + (w * e.y + tilt * n.y) * std::sin(a),
                                   moon.z * std::cos(a) + (w * e.z + tilt * n.z) * std::sin(a));
      for (const float zoom : {10.0f, 40.0f}) {
        BodyFixture f;
        f.Orient(moon, v.up, v.mirror, zoom);
        f.bodies.BodyVector[kMoon] = RunTime(moon);
        f.bodies.BodyVector[kSun] = RunTime(sun);
        const BodyInstant when{};
        PlaceBody(f.bodies, when, kMoon, false, f.basis, f.geometry, false);
        const int side = static_cast<int>(w) * v.east;
        EXPECT_EQ(SunSideOfMoon(f.bodies, f.basis, f.geometry, false), side)
            << v.name << (waxing ? ", waxing" : ", waning") << ", zoom " << zoom;
        // The age picks the half figure of the northern view; the Sun's side overrules it.
        const int agePhase = waxing ? 3 : 1;
        EXPECT_EQ(MoonFigure(agePhase, side), side > 0 ? 3 : 1) << v.name;
      }
    }
  }
  // Full and new moons have no side; an undecided side keeps the age's half.
  EXPECT_EQ(MoonFigure(0, 1), 0);
  EXPECT_EQ(MoonFigure(2, -1), 2);
  EXPECT_EQ(MoonFigure(3, 0), 3);
  EXPECT_EQ(MoonFigure(1, 0), 1);
}

// The whole layer from a southern place: the waxing Moon (ten days old) with the Sun to its
// west, on a chart with south up, shows the left-lit figure, where the age alone gave the
// right-lit one.
TEST(BodiesLayer, WaxingMoonSeenFromTheSouthIsLitOnTheLeft) {
  const float days = static_cast<float>(4210.79 - 3.691323785 + 10.0);
  ASSERT_EQ(MoonPhase(days), 3);
  BodyFixture f;
  const Vec3f moon = Normalised(0.8, 0.3, -0.5);
  const Vec3f sun = Normalised(0.3, -0.8, -0.4);  // west of the Moon
  f.Orient(moon, Vec3f{0, 0, -1}, false, 10.0f);
  f.bodies.BodyVector[kMoon] = RunTime(moon);
  f.bodies.BodyVector[kSun] = RunTime(sun);
  // The positions are taken as they are: nothing is due for recomputing.
  f.state.LastMoonDays = days;
  f.state.LastPlanetDays = days;
  f.state.LastPrecessFlag = 1;
  DrawBodies(f.Context(), Options(1, 10.0f), f.bodies, f.state, BodyInstant{days, 0.0, 1});
  const BodyXY m = f.bodies.BodyScreen[kMoon];
  ASSERT_LT(m.y, kOffChart);
  EXPECT_GT(f.CellShows(m.x - 4, m.y - 4, 0xB2, 15), 0);  // size 6, left half lit
}

}  // namespace
}  // namespace caelorim
