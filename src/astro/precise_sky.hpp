#pragma once
// The precise sky: the Earth's orientation, the observer and the Sun, the Moon and the planets
// from the IAU's standard routines (ERFA), for the chart's frame of 2000 (the stars' frame).
// The equator and equinox of date come from the long-term precession, good for hundreds of
// millennia, with the short nutation series; the Earth turns by its rotation angle about the
// celestial intermediate pole. The bodies are apparent places as seen from the observer:
// light-time, annual aberration and the Moon's parallax included. Only the chart's --sky=
// precise mode uses this; the default chart keeps the short theories of astro/bodies.hpp.
#include <cmath>
#include <cstdint>

#include "astro/bodies.hpp"
#include "astro/view.hpp"

namespace caelorim {

// Terrestrial minus universal time in seconds for a year (fractional): the polynomials of
// Espenak and Meeus for -500..2150 and Morrison and Stephenson's parabola outside them.
double DeltaTSeconds(double year);

// Everything of one instant and place that the chart's frame, its grid and its bodies need.
struct PreciseSky {
  double UtDays = 0.0;  // universal time (taken for UT1), days from J2000.0
  double TtDays = 0.0;  // terrestrial time, days from J2000.0
  // The frame of 2000 into the true equator and equinox of date (bias, precession, nutation).
  Rotation ToDate = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // The J2000 ecliptic's own frame (where the ecliptic table lies at the obliquity of 2000)
  // into the frame of 2000 placed on the ecliptic and equinox of date.
  Rotation EclipticOfDate = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double TrueObliquity = 0.0;           // radians
  Vec3f zenith, northPoint, eastPoint;  // the observer's frame in the frame of 2000
  double Observer[3] = {0, 0, 0};       // the observer from the Earth's centre, au
  // The Earth's position and velocity (au, au a day) from the Sun and from the barycentre.
  double EarthFromSun[2][3] = {{0, 0, 0}, {0, 0, 0}};
  double EarthFromBarycentre[2][3] = {{0, 0, 0}, {0, 0, 0}};
  // Where the Earth's ephemeris was last evaluated (it costs more than all the rest): within
  // a quarter of a day the Earth is carried on from there along its orbit instead.
  double EphemerisTt = NAN;
  double EphemerisFromSun[2][3] = {{0, 0, 0}, {0, 0, 0}};
  double EphemerisFromBarycentre[2][3] = {{0, 0, 0}, {0, 0, 0}};
  uint32_t Generation = 0;  // a new number for each new instant or place
};

// The precise sky of the chart and the projection words of its grid and ecliptic, which are
// drawn through the view carried into the equator of date and onto the ecliptic of date
// rather than by moving their points.
struct PreciseView {
  PreciseSky sky;
  ViewBasis gridBasis, eclipticBasis;
};

// The sky of the instant Centuries2000 (universal time) for the observer at degrees north
// and degrees west, on the ellipsoid at sea level. With the sky of a previous instant its
// evaluation of the Earth's ephemeris is reused when it is near enough (a few hundredths of
// an arcsecond).
PreciseSky ComputePreciseSky(double centuries2000, double latitude, double westLongitude,
                             const PreciseSky* previous = nullptr);

// The apparent direction of a body (Sun, Mercury .. Pluto, Moon) from the observer, as a unit
// vector in the frame of 2000; false for the Earth and an unknown body. Pluto keeps the
// short theory's orbit (ERFA has none for it), brought to the frame of 2000 like the rest.
bool PreciseBodyDirection(const PreciseSky& sky, int body, double unit[3]);

// The same as the run-time sky vector the chart draws.
SkyVector PreciseBodyVector(const PreciseSky& sky, int body);

// The Moon's figure from its elongation east of the Sun (their drawn vectors), as MoonPhase
// gives it from its age.
int PreciseMoonPhase(const PreciseSky& sky, const SkyVector& sun, const SkyVector& moon);

// The rotation, or its inverse, applied to a float vector, each component rounded to float.
Vec3f Rotate(const Rotation& m, const Vec3f& v);
Vec3f RotateBack(const Rotation& m, const Vec3f& v);

}  // namespace caelorim
