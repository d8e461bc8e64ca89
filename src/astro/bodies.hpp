#pragma once
// Where the Sun, the Moon and the planets stand, from low-precision analytic theories: the
// Sun from polynomials in centuries since 2000, the planets from mean elements of 1980.0
// with a first-order equation of centre, the Moon from its 1980.0 elements with five
// periodic terms. No light-time, aberration, nutation or parallax. Results are run-time
// sky vectors (length 32760) in the chart's frame: that of 2000, like the stars, where the
// chart is precessed, and the equator of date within 25 years of 2000 or with precession
// off.
#include <cstdint>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"

namespace caelorim {

// Body numbers, in the order of the name table.
enum BodyNumber : int {
  kSun = 0,
  kMercury = 1,
  kVenus = 2,
  kEarth = 3,
  kMars = 4,
  kJupiter = 5,
  kSaturn = 6,
  kUranus = 7,
  kNeptune = 8,
  kPluto = 9,
  kMoon = 10,
};
inline constexpr int kBodyCount = 11;

// A body's chart position; (1000, 1000) when it is not on the chart.
struct BodyXY {
  int16_t x = 0, y = 0;
};
inline constexpr int16_t kOffChart = 1000;

// Computed once at start-up: the fixed obliquity and the Earth's orbit in radians.
struct BodyConstants {
  double Obliquity = 0.0, SinObliquity = 0.0, CosObliquity = 1.0;
  double EarthEccentricitySquared = 0.0;
  double EarthMeanLongitude = 0.0, EarthPerihelion = 0.0;  // at epoch 1980.0
};

struct BodyPositions {
  SkyVector BodyVector[kBodyCount] = {};  // the Earth's entry is never written
  BodyXY BodyScreen[kBodyCount] = {};
  // Kept between calls: the Sun's for the Moon, the Earth's for the planets.
  double SunTrueAnomaly = 0.0, SunLongitude = 0.0;
  double EarthLongitude = 0.0, EarthRadius = 0.0;
  BodyConstants constants;
};

BodyConstants ComputeBodyConstants();

// Ecliptic longitude and latitude of a body, radians.
struct Ecliptic {
  double lambda = 0.0, beta = 0.0;
};

// Recomputes one body for the instant (days since 1980.0 and centuries since 2000): its
// vector, and for the Sun and the Earth the values kept for the Moon and the planets. The
// Earth must come before any planet and the Sun before the Moon.
void ComputeBody(BodyPositions& b, int body, float days1980, double centuries2000,
                 int8_t precessFlag);

// The ecliptic position each recomputation arrives at (the Earth's has none and returns
// zeros); exposed for tests and for whoever needs a longitude.
Ecliptic BodyEcliptic(BodyPositions& b, int body, float days1980, double centuries2000,
                      int8_t precessFlag);

// Ecliptic to a run-time sky vector through the fixed obliquity.
SkyVector EclipticToSkyVector(const Ecliptic& e, const BodyConstants& k);

// The age that picks the Moon's figure, 0 .. 29.53 days: the mean Moon's age plus an eighth
// of a month (3.69 days), so that each figure is centred on its phase. The figure: 2 the
// ring (new), 3 the right half lit (first quarter), 0 the full disc, 1 the left half lit.
double MoonAge(float days1980);
int MoonPhase(float days1980);
// The figure for an age as MoonAge gives it.
int MoonPhaseOfAge(double age);

// The sine of a body's altitude: its vector, component by component over 32760, against
// the zenith, summed in float.
float SineOfAltitude(const SkyVector& v, const Vec3f& zenith);

}  // namespace caelorim
