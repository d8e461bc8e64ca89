#include "layers/bodies_layer.hpp"

#include <cmath>

#include "catalog/fonts.hpp"
#include "render/projection.hpp"
#include "ui/text.hpp"

namespace caelorim {

namespace {

constexpr uint8_t kBodyColour[kBodyCount] = {5, 5, 15, 5, 7, 15, 13, 3, 3, 3, 15};

// Large-font glyphs of the planet sizes 1..5; size 4 is the filled disc with a spot.
constexpr uint8_t kSizeGlyph[6] = {0, 0xB3, 0x86, 0x87, 0x87, 0x88};

constexpr float kSizeSteps[] = {22.0f, 26.5f, 32.0f, 35.5f, 39.0f, 42.5f, 60.0f};

// The planets are slow: a tenth of a day moves none of them visibly.
constexpr double kPlanetRecomputeDays = 0.1;

void DrawFigure(const DrawContext& d, int x, int y, int size, int phase) {
  const uint8_t* g = SunMoonFigures[size - kFirstFigureSize][phase & 3];
  if (size < kFirstQuarteredSize) {
    d.at.PenX = static_cast<uint16_t>(x);
    d.at.PenY = static_cast<uint16_t>(y);
    DrawChar(d.canvas, d.pen, d.geometry, d.at, g[0]);
    return;
  }
  // The 16 x 16 figure starts 4 pixels up and left of the body's 8 x 8 cell; the glyph
  // routine does not clip, so a figure that would start outside the window is left out.
  if (x < 4 || y < 4) return;
  d.at.PenX = static_cast<uint16_t>(x - 4);
  d.at.PenY = static_cast<uint16_t>(y - 4);
  DrawChar(d.canvas, d.pen, d.geometry, d.at, g[0]);
  DrawChar(d.canvas, d.pen, d.geometry, d.at, g[1]);
  d.at.PenX = static_cast<uint16_t>(d.at.PenX - 16);
  d.at.PenY = static_cast<uint16_t>(d.at.PenY + 8);
  DrawChar(d.canvas, d.pen, d.geometry, d.at, g[2]);
  DrawChar(d.canvas, d.pen, d.geometry, d.at, g[3]);
}

// Far enough from the Moon to move a pixel at the smallest zoom, near enough that the
// chart's curvature cannot turn the direction.
constexpr double kSideStep = 3.0 * 3.141592653589793 / 180.0;

SkyVector ToSkyVector(const double v[3]) {
  return SkyVector{static_cast<int16_t>(32760.0 * v[0]), static_cast<int16_t>(32760.0 * v[1]),
                   static_cast<int16_t>(32760.0 * v[2])};
}

}  // namespace

void PlaceBody(BodyPositions& b, const BodyInstant& when, int body, bool recompute,
               const ViewBasis& basis, const ScreenGeometry& geometry, bool inflate) {
  if (body < 0 || body >= kBodyCount) return;
  if (recompute && when.precise) {
    if (body != kEarth) b.BodyVector[body] = PreciseBodyVector(*when.precise, body);
  } else if (recompute) {
    ComputeBody(b, body, when.Days1980, when.Centuries2000, when.PrecessFlag);
  }
  if (body == kEarth) return;
  const ScreenPoint p = ProjectVector(b.BodyVector[body], basis, geometry, inflate);
  b.BodyScreen[body] = IsDrawable(p) ? BodyXY{p.x, p.y} : BodyXY{kOffChart, kOffChart};
}

int SunSideOfMoon(const BodyPositions& b, const ViewBasis& basis, const ScreenGeometry& geometry,
                  bool inflate) {
  const BodyXY moon = b.BodyScreen[kMoon];
  if (moon.y >= kOffChart) return 0;
  const SkyVector& mv = b.BodyVector[kMoon];
  const SkyVector& sv = b.BodyVector[kSun];
  const double m[3] = {mv.X / 32760.0, mv.Y / 32760.0, mv.Z / 32760.0};
  const double s[3] = {sv.X / 32760.0, sv.Y / 32760.0, sv.Z / 32760.0};
  // The direction toward the Sun in the sky's plane at the Moon.
  const double along = s[0] * m[0] + s[1] * m[1] + s[2] * m[2];
  double t[3] = {s[0] - along * m[0], s[1] - along * m[1], s[2] - along * m[2]};
  const double n = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
  if (n < 1e-6) return 0;
  for (double& c : t) c /= n;
  // Toward the Sun, or when that point is off the chart the other way, with the sign turned.
  for (const int way : {1, -1}) {
    double p[3];
    for (int i = 0; i < 3; ++i)
      p[i] = m[i] * std::cos(kSideStep) + way * t[i] * std::sin(kSideStep);
    const ScreenPoint q = ProjectVector(ToSkyVector(p), basis, geometry, inflate);
    if (!IsDrawable(q)) continue;
    const int dx = way * (q.x - moon.x);
    return dx > 0 ? 1 : (dx < 0 ? -1 : 0);
  }
  return 0;
}

int MoonFigure(int phase, int sunSide) {
  if ((phase == 1 || phase == 3) && sunSide != 0) return sunSide > 0 ? 3 : 1;
  return phase;
}

int SunMoonSize(float zoom) {
  int s = 6;
  for (float step : kSizeSteps) {
    if (zoom > step) ++s;
  }
  return s;
}

void DrawBodySymbol(const DrawContext& d, const BodyOptions& o, const BodyPositions& b, int body,
                    int size, int phase) {
  if (body < 0 || body >= kBodyCount || size < 1 || size > 13) return;
  const int16_t x = b.BodyScreen[body].x;
  const int16_t y = b.BodyScreen[body].y;
  if (y >= kOffChart) return;
  if (o.PlanetsMode == 2) {
    const bool disc = body == kSun || body == kMoon;
    int ty = y + 4;
    if (disc && o.Zoom >= 32.0f) {
      ty = y + 9;
    } else if (disc && o.Zoom >= 17.5f) {
      ty = y + 6;
    }
    DrawPlanetTag(d.canvas, d.pen, d.at, o.TextColour, static_cast<uint16_t>(x - 10),
                  static_cast<uint16_t>(ty), body);
  }
  SelectColour(d.pen, d.canvas, kBodyColour[body]);
  // Too close to the window's left or top edge for the 8 x 8 cell centred on the body.
  if (static_cast<uint16_t>(x - d.geometry.WindowLeft - 5) > 32766) return;
  if (static_cast<int16_t>(y - d.geometry.WindowTop - 4) <= 0) return;
  const int wx = x - d.geometry.WindowLeft - 4;
  const int wy = y - d.geometry.WindowTop - 4;
  if (size >= kFirstFigureSize) {
    DrawFigure(d, wx, wy, size, phase);
    return;
  }
  d.at.PenX = static_cast<uint16_t>(wx);
  d.at.PenY = static_cast<uint16_t>(wy);
  DrawChar(d.canvas, d.pen, d.geometry, d.at, kSizeGlyph[size]);
  if (size == 4) {
    // Jupiter's spot, in canvas coordinates.
    SelectColour(d.pen, d.canvas, 1);
    PutPixel(d.canvas, d.pen, x - 1, y - 2);
    PutPixel(d.canvas, d.pen, x - 1, y - 1);
    PutPixel(d.canvas, d.pen, x - 2, y - 2);
    PutPixel(d.canvas, d.pen, x - 2, y - 1);
  }
}

bool DrawBodies(const DrawContext& d, const BodyOptions& o, BodyPositions& b, BodyLayerState& state,
                const BodyInstant& when) {
  if (o.PlanetsMode == 0) return false;
  const float days = when.Days1980;
  auto place = [&](int body, bool recompute) {
    PlaceBody(b, when, body, recompute, d.basis, d.geometry, d.inflate);
  };
  if (when.precise) {
    const bool r = when.precise->Generation != state.LastPreciseGeneration;
    state.LastPreciseGeneration = when.precise->Generation;
    for (int body = 0; body < kBodyCount; ++body) place(body, r);
  } else {
    // A chart must depend on its settings and instant only: a changed flag recomputes all.
    const bool flagChanged = when.PrecessFlag != state.LastPrecessFlag;
    state.LastPrecessFlag = when.PrecessFlag;
    const bool r1 = days != state.LastMoonDays || flagChanged;
    place(kEarth, r1);
    place(kSun, r1);
    const bool r2 =
        std::fabs(static_cast<double>(days) - state.LastPlanetDays) > kPlanetRecomputeDays ||
        flagChanged;
    if (r2) state.LastPlanetDays = days;
    for (int body : {kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto}) {
      place(body, r2);
    }
    const bool r3 = days != state.LastMoonDays || flagChanged;
    if (r3) state.LastMoonDays = days;
    place(kMoon, r3);
  }

  DrawBodySymbol(d, o, b, kUranus, 1, 0);
  DrawBodySymbol(d, o, b, kNeptune, 1, 0);
  DrawBodySymbol(d, o, b, kPluto, 1, 0);
  DrawBodySymbol(d, o, b, kSaturn, 5, 0);
  DrawBodySymbol(d, o, b, kJupiter, 4, 0);
  DrawBodySymbol(d, o, b, kMars, 3, 0);
  DrawBodySymbol(d, o, b, kMercury, 1, 0);
  DrawBodySymbol(d, o, b, kVenus, 3, 0);
  const int s = SunMoonSize(o.Zoom);
  DrawBodySymbol(d, o, b, kSun, s, 0);
  const int phase = when.precise
                        ? PreciseMoonPhase(*when.precise, b.BodyVector[kSun], b.BodyVector[kMoon])
                        : MoonPhase(days);
  DrawBodySymbol(d, o, b, kMoon, s,
                 MoonFigure(phase, SunSideOfMoon(b, d.basis, d.geometry, d.inflate)));
  return true;
}

}  // namespace caelorim
