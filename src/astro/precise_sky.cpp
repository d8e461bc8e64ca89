#include "astro/precise_sky.hpp"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace caelorim {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesToRadians = kPi / 180.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianYear = 365.25;
constexpr double kLightDaysPerAu = 1.0 / 173.1446326846693;  // au / (speed of light in au/day)
constexpr double kMetresPerAu = 149597870.7e3;
constexpr double kSynodicMonth = 29.53059028;
constexpr double kPhaseOffsetDays = 3.691323785;  // as MoonAge: figures centred on phases
// The obliquity the ecliptic table was drawn with (see the grid generator).
constexpr double kTableObliquity = 23.4494 * kDegreesToRadians;

// ERFA's planet numbers, by the program's body numbers (0 where ERFA has none).
constexpr int kErfaPlanet[kBodyCount] = {0, 1, 2, 0, 4, 5, 6, 7, 8, 0, 0};

void Copy(const double from[3][3], Rotation& to) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) to[i][j] = from[i][j];
}

void Cross(const double a[3], const double b[3], double out[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

void Normalise(double v[3]) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (n > 0.0)
    for (int i = 0; i < 3; ++i) v[i] /= n;
}

// The CIO locator s from the path of the mean pole since 2000: s = -integral of
// (X dY - Y dX) / (1 + Z). The series ERFA has for s hold for a few centuries only; the
// integral holds wherever the long-term pole does. Nutation adds a few arcseconds at most,
// far from 2000, and is left out. A step of a century at most keeps the sum to well under
// an arcsecond.
double CioLocator(double epoch) {
  const double span = epoch - 2000.0;
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / 100.0)));
  double s = 0.0;
  double a[3];
  eraLtpequ(2000.0, a);
  for (int i = 1; i <= steps; ++i) {
    double b[3], m[3];
    eraLtpequ(2000.0 + span * i / steps, b);
    eraLtpequ(2000.0 + span * (i - 0.5) / steps, m);
    s -= (m[0] * (b[1] - a[1]) - m[1] * (b[0] - a[0])) / (1.0 + m[2]);
    for (int k = 0; k < 3; ++k) a[k] = b[k];
  }
  return s;
}

Vec3f ToVec3f(const double v[3]) {
  return Vec3f{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

// A direction fixed to the Earth, in the frame of 2000.
Vec3f Celestial(const double c2t[3][3], double x, double y, double z) {
  double t[3] = {x, y, z}, c[3];
  eraTrxp(const_cast<double(*)[3]>(c2t), t, c);
  return ToVec3f(c);
}

// The short theory's Pluto, of the ecliptic and equinox of date, in the frame of 2000.
void ShortTheoryPluto(const PreciseSky& sky, double unit[3]) {
  BodyPositions b;
  b.constants = ComputeBodyConstants();
  const double days1980 = sky.UtDays + kJ2000 - 2444238.5;
  const float d = static_cast<float>(days1980);
  const double t = sky.UtDays / 36525.0;
  BodyEcliptic(b, kEarth, d, t, 0);
  const Ecliptic e = BodyEcliptic(b, kPluto, d, t, 0);
  const double q[3] = {std::cos(e.beta) * std::cos(e.lambda), std::cos(e.beta) * std::sin(e.lambda),
                       std::sin(e.beta)};
  // EclipticOfDate takes the table's equatorial form; its ecliptic axes are these columns.
  const double c = std::cos(kTableObliquity), s = std::sin(kTableObliquity);
  const double table[3] = {q[0], c * q[1] - s * q[2], s * q[1] + c * q[2]};
  eraRxp(const_cast<double(*)[3]>(sky.EclipticOfDate), const_cast<double*>(table), unit);
}

// The Earth from the last evaluation of its ephemeris, to second order under the Sun's pull:
// within a quarter of a day what is left (the Moon's pull on the Earth, the planets') moves
// it by a few hundredths of an arcsecond as seen from the Earth.
constexpr double kSunGm = 2.9591220828559115e-4;  // au^3 / day^2
constexpr double kEphemerisReach = 0.25;          // days

void CarryEarth(PreciseSky& sky, const PreciseSky* previous) {
  if (previous && std::fabs(sky.TtDays - previous->EphemerisTt) <= kEphemerisReach) {
    sky.EphemerisTt = previous->EphemerisTt;
    for (int k = 0; k < 2; ++k)
      for (int i = 0; i < 3; ++i) {
        sky.EphemerisFromSun[k][i] = previous->EphemerisFromSun[k][i];
        sky.EphemerisFromBarycentre[k][i] = previous->EphemerisFromBarycentre[k][i];
      }
  } else {
    sky.EphemerisTt = sky.TtDays;
    eraEpv00(kJ2000, sky.TtDays, sky.EphemerisFromSun, sky.EphemerisFromBarycentre);
  }
  const double dt = sky.TtDays - sky.EphemerisTt;
  const double* r = sky.EphemerisFromSun[0];
  const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
  const double pull = r2 > 0.0 ? -kSunGm / (r2 * std::sqrt(r2)) : 0.0;
  for (int i = 0; i < 3; ++i) {
    const double a = pull * r[i];
    sky.EarthFromSun[0][i] = r[i] + sky.EphemerisFromSun[1][i] * dt + 0.5 * a * dt * dt;
    sky.EarthFromSun[1][i] = sky.EphemerisFromSun[1][i] + a * dt;
    sky.EarthFromBarycentre[0][i] = sky.EphemerisFromBarycentre[0][i] +
                                    sky.EphemerisFromBarycentre[1][i] * dt + 0.5 * a * dt * dt;
    sky.EarthFromBarycentre[1][i] = sky.EphemerisFromBarycentre[1][i] + a * dt;
  }
}

int16_t Component(double unit) {
  return static_cast<int16_t>(std::trunc(32760.0 * static_cast<double>(static_cast<float>(unit))));
}

}  // namespace

double DeltaTSeconds(double y) {
  const auto parabola = [](double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
  };
  if (!std::isfinite(y)) return 0.0;
  if (y < -500.0 || y >= 2150.0) return parabola(y);
  if (y < 500.0) {
    const double u = y / 100.0;
    return 10583.6 +
           u * (-1014.41 +
                u * (33.78311 +
                     u * (-5.952053 + u * (-0.1798452 + u * (0.022174192 + u * 0.0090316521)))));
  }
  if (y < 1600.0) {
    const double u = (y - 1000.0) / 100.0;
    return 1574.2 +
           u * (-556.01 +
                u * (71.23472 +
                     u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
  }
  if (y < 1700.0) {
    const double t = y - 1600.0;
    return 120.0 + t * (-0.9808 + t * (-0.01532 + t / 7129.0));
  }
  if (y < 1800.0) {
    const double t = y - 1700.0;
    return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000.0)));
  }
  if (y < 1860.0) {
    const double t = y - 1800.0;
    return 13.72 +
           t * (-0.332447 +
                t * (0.0068612 +
                     t * (0.0041116 +
                          t * (-0.00037436 +
                               t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
  }
  if (y < 1900.0) {
    const double t = y - 1860.0;
    return 7.62 +
           t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
  }
  if (y < 1920.0) {
    const double t = y - 1900.0;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
  }
  if (y < 1941.0) {
    const double t = y - 1920.0;
    return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
  }
  if (y < 1961.0) {
    const double t = y - 1950.0;
    return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
  }
  if (y < 1986.0) {
    const double t = y - 1975.0;
    return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
  }
  if (y < 2005.0) {
    const double t = y - 2000.0;
    return 63.86 +
           t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y < 2050.0) {
    const double t = y - 2000.0;
    return 62.92 + t * (0.32217 + t * 0.005589);
  }
  return parabola(y) - 0.5628 * (2150.0 - y);
}

Vec3f Rotate(const Rotation& m, const Vec3f& v) {
  const double x = v.x, y = v.y, z = v.z;
  return Vec3f{static_cast<float>(m[0][0] * x + m[0][1] * y + m[0][2] * z),
               static_cast<float>(m[1][0] * x + m[1][1] * y + m[1][2] * z),
               static_cast<float>(m[2][0] * x + m[2][1] * y + m[2][2] * z)};
}

Vec3f RotateBack(const Rotation& m, const Vec3f& v) {
  const double x = v.x, y = v.y, z = v.z;
  return Vec3f{static_cast<float>(m[0][0] * x + m[1][0] * y + m[2][0] * z),
               static_cast<float>(m[0][1] * x + m[1][1] * y + m[2][1] * z),
               static_cast<float>(m[0][2] * x + m[1][2] * y + m[2][2] * z)};
}

PreciseSky ComputePreciseSky(double centuries2000, double latitude, double westLongitude,
                             const PreciseSky* previous) {
  PreciseSky sky;
  if (!std::isfinite(centuries2000)) centuries2000 = 0.0;
  sky.UtDays = centuries2000 * 36525.0;
  sky.TtDays = sky.UtDays + DeltaTSeconds(2000.0 + centuries2000 * 100.0) / 86400.0;
  const double epoch = 2000.0 + sky.TtDays / kDaysPerJulianYear;

  // Bias and precession, then nutation about the obliquity of the long-term ecliptic.
  double pb[3][3], equator[3], eclipticPole[3];
  eraLtpb(epoch, pb);
  eraLtpequ(epoch, equator);
  eraLtpecl(epoch, eclipticPole);
  const double meanObliquity = std::acos(eraPdp(equator, eclipticPole));
  double dpsi = 0.0, deps = 0.0;
  eraNut00b(kJ2000, sky.TtDays, &dpsi, &deps);
  double n[3][3], npb[3][3];
  eraNumat(meanObliquity, dpsi, deps, n);
  eraRxr(n, pb, npb);
  Copy(npb, sky.ToDate);
  sky.TrueObliquity = meanObliquity + deps;

  // The ecliptic of date: its pole, and the true equinox where it crosses the true equator.
  double e1[3], e2[3];
  Cross(npb[2], eclipticPole, e1);
  Normalise(e1);
  Cross(eclipticPole, e1, e2);
  const double c = std::cos(kTableObliquity), s = std::sin(kTableObliquity);
  for (int i = 0; i < 3; ++i) {
    // Columns: the table's x, y, z (its equator of 2000 at the table's obliquity) carried
    // onto the ecliptic axes e1, e2, pole of date.
    sky.EclipticOfDate[i][0] = e1[i];
    sky.EclipticOfDate[i][1] = c * e2[i] - s * eclipticPole[i];
    sky.EclipticOfDate[i][2] = s * e2[i] + c * eclipticPole[i];
  }

  // The Earth's orientation: the intermediate pole and origin, turned by the rotation angle.
  double x = 0.0, y = 0.0, c2t[3][3];
  eraBpn2xy(npb, &x, &y);
  eraC2ixys(x, y, CioLocator(epoch), c2t);
  eraRz(eraEra00(kJ2000, sky.UtDays), c2t);

  const double phi = latitude * kDegreesToRadians;
  const double lambda = -westLongitude * kDegreesToRadians;
  const double cp = std::cos(phi), sp = std::sin(phi), cl = std::cos(lambda), sl = std::sin(lambda);
  sky.zenith = Celestial(c2t, cp * cl, cp * sl, sp);
  sky.northPoint = Celestial(c2t, -sp * cl, -sp * sl, cp);
  sky.eastPoint = Celestial(c2t, -sl, cl, 0.0);
  double site[3] = {0, 0, 0};
  if (eraGd2gc(ERFA_WGS84, lambda, phi, 0.0, site) == 0) {
    for (double& v : site) v /= kMetresPerAu;
    eraTrxp(c2t, site, sky.Observer);
  }
  CarryEarth(sky, previous);
  return sky;
}

bool PreciseBodyDirection(const PreciseSky& sky, int body, double unit[3]) {
  if (body < 0 || body >= kBodyCount || body == kEarth) return false;
  if (body == kPluto) {
    ShortTheoryPluto(sky, unit);
    return true;
  }
  const auto& h = sky.EarthFromSun;
  const auto& b = sky.EarthFromBarycentre;
  double observer[3], sun[3];  // barycentric
  for (int i = 0; i < 3; ++i) {
    observer[i] = b[0][i] + sky.Observer[i];
    sun[i] = b[0][i] - h[0][i];
  }
  double p[3] = {0, 0, 0};
  if (body == kMoon) {
    double moon[2][3];
    eraMoon98(kJ2000, sky.TtDays, moon);
    for (int i = 0; i < 3; ++i) p[i] = moon[0][i] - sky.Observer[i];
  } else {
    // Where the body was when the light left it, from its place and velocity at the instant:
    // over the light-time (minutes to hours) its path is straight to a few hundredths of an
    // arcsecond (Mercury's, the most curved), and the theory is evaluated once.
    double planet[2][3] = {{0, 0, 0}, {0, 0, 0}};
    if (body != kSun) eraPlan94(kJ2000, sky.TtDays, kErfaPlanet[body], planet);
    double lightTime = 0.0;
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < 3; ++i)
        p[i] = sun[i] + planet[0][i] - planet[1][i] * lightTime - observer[i];
      lightTime = std::sqrt(eraPdp(p, p)) * kLightDaysPerAu;
    }
  }
  double distance = 0.0, natural[3];
  eraPn(p, &distance, natural);
  if (!(distance > 0.0) || !std::isfinite(distance)) return false;
  // Annual aberration, from the Earth's velocity about the barycentre.
  double v[3];
  for (int i = 0; i < 3; ++i) v[i] = b[1][i] * kLightDaysPerAu;
  const double sunDistance = std::sqrt(h[0][0] * h[0][0] + h[0][1] * h[0][1] + h[0][2] * h[0][2]);
  eraAb(natural, v, sunDistance, std::sqrt(1.0 - eraPdp(v, v)), unit);
  return true;
}

SkyVector PreciseBodyVector(const PreciseSky& sky, int body) {
  double u[3];
  if (!PreciseBodyDirection(sky, body, u)) return SkyVector{};
  return SkyVector{Component(u[0]), Component(u[1]), Component(u[2])};
}

int PreciseMoonPhase(const PreciseSky& sky, const SkyVector& sunVector,
                     const SkyVector& moonVector) {
  const double sun[3] = {double(sunVector.X), double(sunVector.Y), double(sunVector.Z)};
  const double moon[3] = {double(moonVector.X), double(moonVector.Y), double(moonVector.Z)};
  // Longitudes on the ecliptic of date: its axes are the first column and the plane's second.
  const auto longitude = [&sky](const double v[3]) {
    const double c = std::cos(kTableObliquity), s = std::sin(kTableObliquity);
    double e[3][3];
    for (int i = 0; i < 3; ++i) {
      e[0][i] = sky.EclipticOfDate[i][0];
      e[1][i] = c * sky.EclipticOfDate[i][1] + s * sky.EclipticOfDate[i][2];
    }
    return std::atan2(eraPdp(e[1], const_cast<double*>(v)), eraPdp(e[0], const_cast<double*>(v)));
  };
  const double elongation = eraAnp(longitude(moon) - longitude(sun));
  const double age =
      std::fmod(elongation / (2.0 * kPi) * kSynodicMonth + kPhaseOffsetDays, kSynodicMonth);
  return MoonPhaseOfAge(age);
}

}  // namespace caelorim
