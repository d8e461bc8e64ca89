#pragma once
// Where the view must look to put a direction at the chart centre: the altitude and azimuth
// of a target in the observer's frame, and for a target that never rises the point of the
// horizon nearest to it.
#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"

namespace caelorim {

// The direction as float components of a unit vector; run-time vectors have length 32760
// and catalogue vectors (32767) are taken as they are.
Vec3f TargetDirection(const SkyVector& v);

double DotVec(const Vec3f& a, const Vec3f& b);

// Altitude in degrees from the sine of the altitude, clamped to [-1, 1] first.
double AltitudeDegrees(double sineAltitude);

// The view azimuth in degrees, 0 <= A < 360 from north through east, that brings t to the
// centre. For a target that never rises, the whole degree 1..359 whose horizon point lies
// nearest to it (the first of equals), or 0 when none lies on its side.
float CentreAzimuth(const Vec3f& t, const ViewFrame& frame, bool neverRises);

}  // namespace caelorim
