#include "astro/centring.hpp"

#include <algorithm>
#include <cmath>

namespace caelorim {

namespace {

constexpr float kRunTimeUnit = 32760.0f;
constexpr double kRadiansPerDegree = 0.0174532925199;

}  // namespace

Vec3f TargetDirection(const SkyVector& v) {
  return Vec3f{v.X / kRunTimeUnit, v.Y / kRunTimeUnit, v.Z / kRunTimeUnit};
}

double DotVec(const Vec3f& a, const Vec3f& b) {
  return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
         static_cast<double>(a.z) * b.z;
}

double AltitudeDegrees(double sineAltitude) {
  return std::asin(std::clamp(sineAltitude, -1.0, 1.0)) / kRadiansPerDegree;
}

float CentreAzimuth(const Vec3f& t, const ViewFrame& frame, double altitudeDegrees,
                    bool neverRises) {
  if (neverRises) {
    double best = 0.0;
    int azimuth = 0;
    for (int j = 1; j < 360; ++j) {
      const Vec3f h = RotateToward(static_cast<float>(j), frame.northPoint, frame.eastPoint);
      const double score = DotVec(h, t);
      if (score > best) {
        best = score;
        azimuth = j;
      }
    }
    return static_cast<float>(azimuth);
  }
  const double c = std::cos(altitudeDegrees * kRadiansPerDegree);
  // cos(90 degrees) in doubles is not quite 0, so a target overhead still divides cleanly.
  const double n = DotVec(frame.northPoint, t) / c;
  const double azimuth = std::acos(std::clamp(n, -1.0, 1.0)) / kRadiansPerDegree;
  return static_cast<float>(DotVec(frame.eastPoint, t) < 0.0 ? 360.0 - azimuth : azimuth);
}

}  // namespace caelorim
