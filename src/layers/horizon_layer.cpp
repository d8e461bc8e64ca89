#include "layers/horizon_layer.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include "catalog/names.hpp"
#include "render/lines.hpp"
#include "render/projection.hpp"
#include "ui/text.hpp"

namespace caelorim {

namespace {

// Per step k = 1..17 (5k degrees): a / 16384 is how far along the chord between two
// quarter points the point lies, b / 8192 lifts the chord point back out to the circle at
// twice the base length. Close to 16384 sin/(sin + cos) and 16384 (sin + cos); these exact
// values are the ones the circle is built with.
constexpr int kSteps = 17;
constexpr int16_t kChordFraction[kSteps] = {1318,  2456,  3402,  4371,  5210, 5996,
                                            6747,  7602,  8192,  8908,  9636, 10380,
                                            11173, 12012, 12921, 13927, 15066};
constexpr int16_t kLift[kSteps] = {17749, 18980, 20066, 20999, 21773, 22380, 22818, 23082, 23170,
                                   23082, 22818, 22380, 21773, 20999, 20066, 18980, 17749};

constexpr int kQuarter = 18;  // points per quarter circle
constexpr int kCompassStep = 9;
constexpr uint8_t kZenithGlyph = 0x80;
constexpr uint8_t kAltitudeGlyph = 0x81;
constexpr int kHorizonColour = 3;
constexpr int kMarkColour = 5;
constexpr int kFirstTextStripRow = 616;  // window row at which the altitude marks stop
constexpr double kRadiansPerDegree = 0.0174532925199;

int16_t Scaled(float component, double scale) {
  // The product of a float and these constants is exact in double; converting truncates.
  return static_cast<int16_t>(static_cast<int32_t>(static_cast<double>(component) * scale));
}

SkyVector ScaledVector(const Vec3f& v, double scale) {
  return SkyVector{Scaled(v.x, scale), Scaled(v.y, scale), Scaled(v.z, scale)};
}

// The point 5k degrees from `from` toward `to`, both at half length. Where the circle runs
// close to an axis (the horizon near the poles) the lifted value can pass a word by a few
// units: it is held at 32767, a few units short of the circle, rather than wrapped to the
// far side of the sky. Held symmetrically so that the reflected half can negate it.
int16_t Between(int from, int to, int k) {
  const int32_t m = from + int32_t{kChordFraction[k - 1]} * (to - from) / 16384;
  return static_cast<int16_t>(std::clamp(int32_t{kLift[k - 1]} * m / 8192, -32767, 32767));
}

SkyVector BetweenVectors(const int16_t (&from)[3], const int16_t (&to)[3], int k) {
  return SkyVector{Between(from[0], to[0], k), Between(from[1], to[1], k),
                   Between(from[2], to[2], k)};
}

// The mark's cell: its top-left corner 3 pixels left of and 4 above the point, in window
// coordinates. False when the point is hidden or the corner is not right of and below the
// window's top-left pixel.
bool MarkCell(ScreenPoint s, const ScreenGeometry& g, int& x, int& y) {
  if (!IsDrawable(s)) return false;
  x = s.x - 3 - g.WindowLeft;
  y = s.y - 4 - g.WindowTop;
  return x > 0 && y > 0;
}

void DrawMark(const DrawContext& d, int x, int y, uint8_t glyph) {
  d.at.PenX = static_cast<uint16_t>(x);
  d.at.PenY = static_cast<uint16_t>(y);
  DrawChar(d.canvas, d.pen, d.geometry, d.at, glyph);
}

}  // namespace

void BuildHorizon(HorizonRecord& h, const ViewFrame& frame) {
  const SkyVector n = ScaledVector(frame.northPoint, 16380.0);
  const SkyVector e = ScaledVector(frame.eastPoint, 16380.0);
  h.HorizonBase = {n.X, n.Y, n.Z, e.X, e.Y, e.Z};
  const int16_t north[3] = {n.X, n.Y, n.Z};
  const int16_t east[3] = {e.X, e.Y, e.Z};
  // From east toward south: south is the north point reversed.
  const int16_t south[3] = {static_cast<int16_t>(-n.X), static_cast<int16_t>(-n.Y),
                            static_cast<int16_t>(-n.Z)};
  auto& c = h.HorizonCircle;
  c[0] = SkyVector{static_cast<int16_t>(2 * n.X), static_cast<int16_t>(2 * n.Y),
                   static_cast<int16_t>(2 * n.Z)};
  c[kQuarter] = SkyVector{static_cast<int16_t>(2 * e.X), static_cast<int16_t>(2 * e.Y),
                          static_cast<int16_t>(2 * e.Z)};
  for (int k = 1; k < kQuarter; ++k) {
    c[k] = BetweenVectors(north, east, k);
    c[kQuarter + k] = BetweenVectors(east, south, k);
  }
  // The half from south through west is the first half reflected through the centre.
  for (int i = 0; i < 2 * kQuarter; ++i) {
    const SkyVector& v = c[i];
    c[2 * kQuarter + i] = SkyVector{static_cast<int16_t>(-v.X), static_cast<int16_t>(-v.Y),
                                    static_cast<int16_t>(-v.Z)};
  }
  c[kHorizonPoints - 1] = c[0];
}

void DrawHorizon(const DrawContext& d, const HorizonRecord& h, const ViewFrame& frame,
                 int horizonMode) {
  if (horizonMode == 0) return;
  const ScreenGeometry& g = d.geometry;

  SelectColour(d.pen, d.canvas, kHorizonColour);
  // Both ends of a segment must be on the chart; the edge extension of other layers is off.
  const uint8_t edgeExtend = d.at.EdgeExtend;
  d.at.EdgeExtend = 0;
  DrawPolyline(d.canvas, d.pen, d.at, d.basis, g, d.inflate,
               std::span<const SkyVector>(h.HorizonCircle), kHorizonPoints - 1);
  d.at.EdgeExtend = edgeExtend;

  for (int i = 0; i < 8 * kCompassStep; i += kCompassStep) {
    const ScreenPoint s = ProjectVector(h.HorizonCircle[i], d.basis, g, d.inflate);
    if (!IsDrawable(s)) continue;
    const std::string_view label = CompassShort[i / kCompassStep];
    const int left = label.size() == 1 ? 3 : 7;
    DrawStringAtCanvasPoint(d.canvas, d.pen, g, d.at, static_cast<int16_t>(s.x - left),
                            static_cast<int16_t>(s.y + 4), label);
  }

  SelectColour(d.pen, d.canvas, kMarkColour);
  if (horizonMode >= 2) {
    const ScreenPoint s = ProjectVector(ScaledVector(frame.zenith, 32760.0), d.basis, g, d.inflate);
    int x = 0, y = 0;
    if (MarkCell(s, g, x, y)) DrawMark(d, x, y, kZenithGlyph);
  }
  if (horizonMode >= 3) {
    for (int a = 15; a < 89; a += 15) {
      const Vec3f v = CombineVec(a * kRadiansPerDegree, frame.azimuthDir, frame.zenith);
      const ScreenPoint s = ProjectVector(ScaledVector(v, 32760.0), d.basis, g, d.inflate);
      int x = 0, y = 0;
      if (MarkCell(s, g, x, y) && y < kFirstTextStripRow) DrawMark(d, x, y, kAltitudeGlyph);
    }
  }
}

}  // namespace caelorim
