#include "astro/pointing.hpp"

#include <algorithm>
#include <cmath>

#include "astro/precession.hpp"

namespace caelorim {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRunTimeUnit = 32760.0;

// NaN becomes 0 so that nothing downstream converts it to an integer.
double Clamp1(double v) {
  return std::isnan(v) ? 0.0 : std::clamp(v, -1.0, 1.0);
}

double Dot(const SkyVector& v, const Vec3f& w) {
  return static_cast<double>(v.X) * w.x + static_cast<double>(v.Y) * w.y +
         static_cast<double>(v.Z) * w.z;
}

}  // namespace

int InverseInflationIndex(double rho) {
  const int k = static_cast<int>(std::floor(100.0 * rho + 0.5));
  // Beyond 1.2 the table is twice as fine, and the finer step is taken upward.
  const int index = k < 120 ? k - 40 : static_cast<int>(std::ceil(200.0 * rho)) - 160;
  return index >= 0 && index < kInverseInflationCount ? index : -1;
}

void PointToSky(PointingState& out, int16_t x, int16_t y, const PointingView& view) {
  out.PointedX = x;
  out.PointedY = y;
  const ViewScaling& scaling = view.scaling;
  const double s =
      static_cast<double>(scaling.ZoomFactor) * 4800.0 / 16.0;  // pixels per unit of sine
  double dx = static_cast<double>(x) - view.CentreX;
  double dy =
      (static_cast<double>(y) - view.CentreY) * scaling.DisplayAspect / scaling.AspectFactor;
  // Where the chart was drawn with a held scale, its pixels lie closer together on the sky
  // than the zoom says; the ratios are exactly 1 everywhere else.
  const ViewScale scale = ViewScaleFor(scaling);
  if (scale.drawnX != scale.askedX) dx *= static_cast<double>(scale.askedX) / scale.drawnX;
  if (scale.drawnY != scale.askedY) dy *= static_cast<double>(scale.askedY) / scale.drawnY;
  double rho = std::sqrt(dx * dx + dy * dy) / s;
  if (view.Inflate) {
    const int index = InverseInflationIndex(rho);
    if (index >= 0) {
      const double f = InverseInflation[index] / 30000.0;
      dx *= f;
      dy *= f;
      rho *= f;
    }
  }
  // NaN (a zero zoom) counts as off the sky too.
  if (!(rho < 1.0)) {
    out.PointerRA = -1.0;
    return;
  }
  Vec3f v = view.viewDir;
  if (rho != 0.0) {
    const double theta = std::asin(rho);
    const double phi = std::asin(Clamp1(dy / (rho * s)));
    // Across the chart toward the pointer's side, and down the chart.
    Vec3f across = NegateVec(view.viewLeft);
    if (dx < 0.0) across = NegateVec(across);
    const Vec3f down = NegateVec(view.viewUp);
    const Vec3f w = CombineVec(phi, across, down);
    v = CombineVec(theta, view.viewDir, w);
  }
  out.TargetVector =
      SkyVector{static_cast<int16_t>(kRunTimeUnit * v.x), static_cast<int16_t>(kRunTimeUnit * v.y),
                static_cast<int16_t>(kRunTimeUnit * v.z)};
  // The read-out gives coordinates of date only well away from 2000; within 50 years it
  // gives those of 2000 even where the chart itself is precessed.
  if (view.ToDate) {
    const Rotation& m = *view.ToDate;
    v = Vec3f{static_cast<float>(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z),
              static_cast<float>(m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z),
              static_cast<float>(m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z)};
  } else if (view.PrecessFlag && std::fabs(view.Centuries2000) > 0.5) {
    v = PrecessVector(v, -view.Centuries2000);
  }
  const double dec = std::asin(Clamp1(v.z));
  const double g = Clamp1(v.x / std::cos(dec));
  double alpha = std::acos(g) * kDegreesPerRadian;
  if (v.y < 0.0f) alpha = 360.0 - alpha;
  out.PointerDec = dec * kDegreesPerRadian;
  out.PointerRA = alpha / 15.0;
}

HorizonPosition HorizonCoordinates(const SkyVector& v, const ViewFrame& frame) {
  HorizonPosition h;
  const double alt = std::asin(Clamp1(Dot(v, frame.zenith) / kRunTimeUnit));
  const double k = std::cos(alt);
  double az = 0.0;
  if (k >= 0.001) {
    az = std::acos(Clamp1(Dot(v, frame.northPoint) / kRunTimeUnit / k)) * kDegreesPerRadian;
    if (Dot(v, frame.eastPoint) < 0.0) az = 360.0 - az;
  }
  h.altitude = alt * kDegreesPerRadian;
  h.azimuth = az;
  return h;
}

}  // namespace caelorim
