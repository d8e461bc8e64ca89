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

float CentreAzimuth(const Vec3f& t, const ViewFrame& frame, bool neverRises) {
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
  // Both horizontal components: the arc cosine of one of them over the cosine of the
  // altitude loses the target near north and south, where a catalogue vector's extra
  // length (32767 on a unit of 32760) or one unit of rounding already pushes the ratio past
  // 1 and up to a degree of azimuth is lost.
  const double azimuth =
      std::atan2(DotVec(frame.eastPoint, t), DotVec(frame.northPoint, t)) / kRadiansPerDegree;
  const float degrees = static_cast<float>(azimuth < 0.0 ? azimuth + 360.0 : azimuth);
  return degrees < 360.0f ? degrees : 0.0f;
}

}  // namespace caelorim
