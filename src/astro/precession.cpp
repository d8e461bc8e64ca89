/*
 * Carries a unit direction from the equator of the year 2000 + 100 t into that of 2000.
 * PrecessVector splits t into whole centuries and a fractional remainder. Each whole century goes
 * through one of the two fixed one-century matrices, and the remainder goes through a rotation
 * built from the three precession-angle polynomials. Every step passes through Apply, so each
 * component is rounded to float and kept strictly inside (-1, 1) after each century, not only at
 * the end.
 */
#include "astro/precession.hpp"

#include <cmath>
#include <cstdint>

namespace caelorim {

const Matrix3 kCenturyBack = {{0.999703, 0.0223392, 0.00972241},
                              {-0.0223392, 0.99975, -0.000108593},
                              {-0.00972241, -0.00010863, 0.999953}};
const Matrix3 kCenturyForward = {{0.999702, -0.0223798, -0.00971},
                                 {0.0223798, 0.99975, -0.000108689},
                                 {0.00971, -0.000108652, 0.999953}};

namespace {

constexpr double kArcsecondsToRadians = 0.0174532925199 / 3600.0;

// The float just below 1 that keeps later arcsines defined.
constexpr float kAlmostOne = 0x1.ffffdep-1f;  // bits 3F7FFFEF

float ClampComponent(double c) {
  const float f = static_cast<float>(c);
  // Rounding to float can land exactly on 1 or -1, so both signs are pulled back just inside.
  if (f >= 1.0f) return kAlmostOne;
  if (f <= -1.0f) return -kAlmostOne;
  return f;
}

Vec3f Apply(const double m[3][3], const Vec3f& v) {
  const double x = v.x, y = v.y, z = v.z;
  return Vec3f{ClampComponent(m[0][0] * x + m[0][1] * y + m[0][2] * z),
               ClampComponent(m[1][0] * x + m[1][1] * y + m[1][2] * z),
               ClampComponent(m[2][0] * x + m[2][1] * y + m[2][2] * z)};
}

}  // namespace

Vec3f CenturyStep(const Vec3f& v, CenturyDirection direction) {
  return Apply(direction == CenturyDirection::Back ? kCenturyBack : kCenturyForward, v);
}

PrecessionAngles PrecessionAnglesAt(double tau) {
  const double t2 = tau * tau, t3 = t2 * tau;
  // zeta and z share this part of their arcsecond polynomials; each then adds its own t squared
  // and t cubed terms.
  const double common = (2306.2181 + 1.39656 * tau - 0.000139 * t2) * tau;
  const double zeta = common + (0.30188 - 0.000345 * tau) * t2 + 0.017998 * t3;
  const double z = common + (1.09468 + 0.000066 * tau) * t2 + 0.018203 * t3;
  const double theta = (2004.3109 - 0.8533 * tau - 0.000217 * t2) * tau +
                       (-0.42665 - 0.000217 * tau) * t2 - 0.0418333 * t3;
  return {zeta * kArcsecondsToRadians, z * kArcsecondsToRadians, theta * kArcsecondsToRadians};
}

Vec3f PrecessionMatrix(const Vec3f& v, double tau) {
  const PrecessionAngles a = PrecessionAnglesAt(tau);
  const double cz = std::cos(a.zeta), sz = std::sin(a.zeta);
  const double cZ = std::cos(a.z), sZ = std::sin(a.z);
  const double ct = std::cos(a.theta), st = std::sin(a.theta);
  const double m[3][3] = {{cz * ct * cZ - sz * sZ, -sz * ct * cZ - cz * sZ, -st * cZ},
                          {cz * ct * sZ + sz * cZ, -sz * ct * sZ + cz * cZ, -st * sZ},
                          {cz * st, -sz * st, ct}};
  return Apply(m, v);
}

Vec3f PrecessVector(Vec3f v, double t) {
  // Whole centuries through the fixed matrices, the remainder through the polynomials.
  // The clamped years keep t within a few hundred; anything else is left alone.
  if (!(std::fabs(t) < 1.0e4)) return v;
  const double whole = std::trunc(std::fabs(t));
  const int n = static_cast<int>(whole);
  // A later date steps back with a negative remainder; an earlier one steps forward with a
  // positive remainder. For example, t = 2.3 gives two Back steps and then tau = -0.3, while t =
  // -1.5 gives one Forward step and then tau = 0.5.
  if (t > 0.0) {
    for (int i = 0; i < n; ++i) v = CenturyStep(v, CenturyDirection::Back);
    return PrecessionMatrix(v, -(t - whole));
  }
  for (int i = 0; i < n; ++i) v = CenturyStep(v, CenturyDirection::Forward);
  return PrecessionMatrix(v, std::fabs(t) - whole);
}

}  // namespace caelorim
