#pragma once
// Small geometry for checking catalogue vectors against positions written by hand.
#include <algorithm>
#include <cmath>

#include "catalog/sky_vector.hpp"

namespace caelorim::catalog_test {

inline constexpr double kPi = 3.14159265358979323846;

inline double Length(const SkyVector& v) {
  return std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z);
}

// Degrees between a catalogue vector and the direction at right ascension `raHours`,
// declination `decDegrees`.
inline double DegreesFrom(const SkyVector& v, double raHours, double decDegrees) {
  const double ra = raHours * kPi / 12.0;
  const double dec = decDegrees * kPi / 180.0;
  const double dot = (v.X * std::cos(dec) * std::cos(ra) + v.Y * std::cos(dec) * std::sin(ra) +
                      v.Z * std::sin(dec)) /
                     Length(v);
  return std::acos(std::clamp(dot, -1.0, 1.0)) * 180.0 / kPi;
}

// Hours and minutes, degrees and arc-minutes as written in a star atlas.
inline double Hours(int h, double m) {
  return h + m / 60.0;
}
inline double Degrees(int sign, int d, double m) {
  return sign * (d + m / 60.0);
}

}  // namespace caelorim::catalog_test
