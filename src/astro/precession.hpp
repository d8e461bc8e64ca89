#pragma once
// Precession of a direction between the equator of a date and that of 2000. The stars stay
// in the frame of 2000; the observer's frame is carried back instead.
#include "astro/view.hpp"

namespace caelorim {

// One of the two fixed one-century rotations: back (toward 2000 from a later date) or
// forward (toward 2000 from an earlier date).
enum class CenturyDirection { Back, Forward };

// Row-major 3x3 rotations applied as x' = row1 . v, ...
using Matrix3 = double[3][3];
extern const Matrix3 kCenturyBack;
extern const Matrix3 kCenturyForward;

Vec3f CenturyStep(const Vec3f& v, CenturyDirection direction);

// The three precession angles at tau centuries, in radians.
struct PrecessionAngles {
  double zeta, z, theta;
};
PrecessionAngles PrecessionAnglesAt(double tau);

// P(tau) applied to v; each component rounded to float and kept strictly inside (-1, 1).
Vec3f PrecessionMatrix(const Vec3f& v, double tau);

// Carries v from the equator of the year 2000 + 100 t into the equator of 2000.
Vec3f PrecessVector(Vec3f v, double t);

}  // namespace caelorim
