// The Sun, Moon and planet theories: their own edge cases, and their positions against ERFA
// with the tolerances that the low-precision theories justify.
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "astro/bodies.hpp"
#include "astro/sky_time.hpp"

namespace caelorim {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;
constexpr double kSynodicMonth = 29.53059028;

BodyPositions Fresh() {
  BodyPositions b;
  b.constants = ComputeBodyConstants();
  return b;
}

void Unit(const SkyVector& v, double u[3]) {
  u[0] = v.X / 32760.0;
  u[1] = v.Y / 32760.0;
  u[2] = v.Z / 32760.0;
}

double SeparationDeg(const SkyVector& v, double p[3]) {
  double u[3];
  Unit(v, u);
  return eraSepp(u, p) / kDeg;
}

struct Instant {
  double t;
  float d;
};
// The program's own time values for a Julian date of universal time, through its calendar
// at Greenwich without daylight saving (Gregorian dates).
Instant InstantAt(double jd) {
  int y = 0, m = 0, d = 0;
  double fd = 0.0;
  eraJd2cal(jd, 0.0, &y, &m, &d, &fd);
  const double minutes = fd * 1440.0;
  const int hour = static_cast<int>(minutes / 60.0);
  const SkyTime when{static_cast<int16_t>(y), static_cast<int16_t>(m - 1),
                     static_cast<int16_t>(d - 1), static_cast<int16_t>(hour),
                     static_cast<float>(minutes - hour * 60.0)};
  const TimeValues v = ComputeTime(when, TimePlace{});
  return Instant{v.Centuries2000, v.Days1980};
}

void ComputeAll(BodyPositions& b, const Instant& at, int8_t precess) {
  ComputeBody(b, kEarth, at.d, at.t, precess);
  ComputeBody(b, kSun, at.d, at.t, precess);
  for (int k = kMercury; k <= kPluto; ++k) ComputeBody(b, k, at.d, at.t, precess);
  ComputeBody(b, kMoon, at.d, at.t, precess);
}

TEST(Bodies, ConstantsFromTheFixedObliquityAndEarthOrbit) {
  const BodyConstants k = ComputeBodyConstants();
  EXPECT_NEAR(k.Obliquity, 23.445788 * kDeg, 1e-10);
  EXPECT_NEAR(k.SinObliquity, std::sin(23.445788 * kDeg), 1e-10);
  EXPECT_NEAR(k.EarthEccentricitySquared, 0.016708617 * 0.016708617, 1e-15);
  EXPECT_NEAR(k.EarthPerihelion, 102.596403 * kDeg, 1e-10);
}

// At T = 0, L0 = 4.89506 rad (280.466 degrees) and the equation of centre is about -0.0015
// rad, so the longitude is about 280.38 degrees; on the ecliptic there the declination is
// asin(sin 23.4458 sin 280.38) = -23.05 degrees.
TEST(Bodies, SunAtTheStartOf2000) {
  BodyPositions b = Fresh();
  const Ecliptic e = BodyEcliptic(b, kSun, 7305.0f, 0.0, 1);
  EXPECT_NEAR(e.lambda / kDeg, 280.38, 0.02);
  EXPECT_EQ(e.beta, 0.0);
  ComputeBody(b, kSun, 7305.0f, 0.0, 1);
  const SkyVector& v = b.BodyVector[kSun];
  EXPECT_NEAR(std::asin(v.Z / 32760.0) / kDeg, -23.05, 0.02);
  EXPECT_GT(v.X, 0);  // right ascension about 18h 43m
  EXPECT_LT(v.Y, 0);
}

// Every body ends in the equinox of date (the planets' elements are of the fixed equinox of
// 1980 January 0.0 and are carried on by d days of precession); then, where the chart is
// precessed (the flag on and more than 25 years from 2000), each one drifts back with it by
// T turns in 258 centuries. The Moon is worked out from the Sun's longitude of date, so the
// flag moves it by the drift alone.
TEST(Bodies, EveryBodyDriftsWithTheChartsEquinox) {
  struct Case {
    int8_t flag;
    double t;
    double drift;
  };
  const Case cases[] = {
      {1, 0.2, 0.0},   {1, 0.25, 0.0},
      {1, -0.25, 0.0}, {1, 1.0, -2 * kPi / 258},
      {0, 1.0, 0.0},   {1, -2.0, 4 * kPi / 258},
      {0, -2.0, 0.0},  {1, 0.2500001, -0.2500001 * 2 * kPi / 258},
  };
  for (const Case& c : cases) {
    const float d = static_cast<float>(c.t * 36525 + 7305.5);
    BodyPositions on = Fresh(), off = Fresh();
    for (int body : {kEarth, kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune,
                     kPluto, kMoon}) {
      const Ecliptic e = BodyEcliptic(on, body, d, c.t, c.flag);
      const Ecliptic plain = BodyEcliptic(off, body, d, c.t, 0);
      if (body == kEarth) continue;  // only its kept values, in the elements' equinox
      EXPECT_NEAR(e.lambda - plain.lambda, c.drift, 1e-12)
          << "body " << body << " flag " << int{c.flag} << " t " << c.t;
      EXPECT_EQ(e.beta, plain.beta) << body;
    }
    EXPECT_NEAR(BodyEcliptic(on, kSun, d, c.t, c.flag).lambda - on.SunLongitude, c.drift, 1e-12);
  }
  // 2 pi / 258 radians is 1.395 degrees.
  BodyPositions b = Fresh();
  EXPECT_NEAR(
      (BodyEcliptic(b, kSun, 0.0f, 1.0, 0).lambda - BodyEcliptic(b, kSun, 0.0f, 1.0, 1).lambda) /
          kDeg,
      1.3953, 1e-4);
}

// The Earth only leaves its longitude and radius for the planets; its vector stays as it
// was, and a body number out of range changes nothing.
TEST(Bodies, EarthOnlyKeepsItsIntermediates) {
  BodyPositions b = Fresh();
  b.BodyVector[kEarth] = SkyVector{1, 2, 3};
  ComputeBody(b, kEarth, 0.0f, -0.2, 1);
  EXPECT_EQ(b.BodyVector[kEarth].X, 1);
  EXPECT_EQ(b.BodyVector[kEarth].Z, 3);
  // At 1980.0 the Earth's heliocentric longitude is the Sun's plus 180 degrees, about 99.8.
  EXPECT_NEAR(b.EarthLongitude / kDeg,
              98.83354 + 2 * 0.016708617 * std::sin(-3.762863 * kDeg) / kDeg, 1e-6);
  EXPECT_NEAR(b.EarthRadius, 0.98335, 1e-4);  // near perihelion in early January
  const BodyPositions before = b;
  ComputeBody(b, 11, 0.0f, 0.0, 1);
  ComputeBody(b, -1, 0.0f, 0.0, 1);
  EXPECT_EQ(b.EarthLongitude, before.EarthLongitude);
  EXPECT_EQ(b.SunLongitude, before.SunLongitude);
}

// Over the whole range of years every body gets a finite run-time vector of length 32760
// (trunc loses at most one unit per component).
TEST(Bodies, VectorsStayUnitLengthFromYearMinus30000To30000) {
  for (int year = -30000; year <= 30000; year += 977) {
    const double days = (year - 2000) * 365.25 + 0.37 * year;
    BodyPositions b = Fresh();
    ComputeAll(b, Instant{days / 36525.0, static_cast<float>(days + 7305.5)}, 1);
    for (int k = 0; k < kBodyCount; ++k) {
      if (k == kEarth) continue;
      const SkyVector& v = b.BodyVector[k];
      const double len = std::sqrt(1.0 * v.X * v.X + 1.0 * v.Y * v.Y + 1.0 * v.Z * v.Z);
      EXPECT_NEAR(len, 32760.0, 2.0) << "year " << year << " body " << k;
    }
  }
}

// A planet straight behind the Sun makes the latitude formula divide zero by zero; it is
// then put on the ecliptic. The planet's projected heliocentric longitude l' is what it
// shows from an Earth at the Sun's place (radius 0), in the equinox of date; the Earth is
// then put exactly at l' in the elements' equinox of 1980, 1000 days of precession before.
TEST(Bodies, PlanetInLineWithTheSunLiesOnTheEcliptic) {
  const double carry = 1000.0 / 36525.0 * 2 * kPi / 258;
  for (int body : {kMars, kPluto}) {
    BodyPositions b = Fresh();
    ComputeBody(b, kEarth, 1000.0f, -0.2, 1);
    const double radius = b.EarthRadius;
    b.EarthRadius = 0.0;
    const double projected = BodyEcliptic(b, body, 1000.0f, -0.2, 1).lambda;
    b.EarthRadius = radius;
    b.EarthLongitude = projected - carry;
    const Ecliptic inLine = BodyEcliptic(b, body, 1000.0f, -0.2, 1);
    EXPECT_EQ(inLine.beta, 0.0) << body;
    EXPECT_NEAR(inLine.lambda, projected, 1e-12) << body;
    ComputeBody(b, body, 1000.0f, -0.2, 1);
    EXPECT_LT(std::abs(b.BodyVector[body].Z), 32760 * 0.41) << body;  // within the obliquity
  }
}

// The figure's age counts from an eighth of a month before the new moon of the eclipse of
// 1991 July 11 (Days1980 4210.79); before 1749 the fold of 3000 months is not enough and
// one more month brings the age into range.
TEST(Bodies, MoonPhaseByAge) {
  const double start = 4210.79 - 3.691323785;
  struct Case {
    double age;
    int phase;
  };
  const Case cases[] = {{3, 2},   {10, 3},   {18, 0},   {25, 1},   {7.3, 2},
                        {7.5, 3}, {14.7, 3}, {14.8, 0}, {22.1, 0}, {22.2, 1}};
  for (int months : {0, 7, -1, -200, -3001, -5000, 20000}) {
    for (const Case& c : cases) {
      const auto d = static_cast<float>(start + months * kSynodicMonth + c.age);
      EXPECT_NEAR(MoonAge(d), c.age, 0.05) << months << " " << c.age;
      EXPECT_EQ(MoonPhase(d), c.phase) << months << " months, age " << c.age;
    }
  }
  for (float d : {-1.1e7f, -3.0e5f, 0.0f, 1.0e7f}) {
    EXPECT_GE(MoonAge(d), 0.0) << d;
    EXPECT_LT(MoonAge(d), kSynodicMonth) << d;
  }
}

// The figure's age runs an eighth of a month (3.69 days) ahead of the Moon's true age, so
// that each of the four figures is centred on its phase: the ring on the new moon, the
// right half lit on the first quarter, the disc on the full moon, the left half on the last
// quarter.
constexpr double kAgeLead = 3.691323785;

// The new moon of the total solar eclipse of 2024 April 8 (18:21 UT), the first quarter of
// April 15 (19:13 UT), the full moon of the penumbral lunar eclipse of 2024 March 25 (07:00
// UT) and the last quarter of April 2 (03:15 UT). The age is that of the mean Moon; the
// equations of centre of the Moon (6.3 degrees) and of the Sun (1.9), the evection (1.3),
// the variation (0.66) and the annual equation (0.19) put the true elongation up to 10.3
// degrees from the mean one, 0.85 days at 12.2 degrees a day: within 0.9 days.
TEST(Bodies, MoonAgeAtKnownPhases) {
  struct Case {
    SkyTime when;
    double trueAge;
    int figure;
  };
  const Case cases[] = {
      {{2024, 3, 7, 18, 21.0f}, 0.0, 2},
      {{2024, 3, 14, 19, 13.0f}, kSynodicMonth / 4, 3},
      {{2024, 2, 24, 7, 0.0f}, kSynodicMonth / 2, 0},
      {{2024, 3, 1, 3, 15.0f}, kSynodicMonth * 3 / 4, 1},
  };
  for (const Case& c : cases) {
    const float d = ComputeTime(c.when, TimePlace{}).Days1980;
    EXPECT_NEAR(std::remainder(MoonAge(d) - kAgeLead - c.trueAge, kSynodicMonth), 0.0, 0.9)
        << c.when.Month + 1 << "-" << c.when.Day + 1;
    EXPECT_EQ(MoonPhase(d), c.figure) << c.when.Month + 1 << "-" << c.when.Day + 1;
  }
}

// The age against the true elongation of the Moon from the Sun (ERFA), 1900 to 2100,
// within the same 0.9 days.
TEST(ErfaBodies, MoonAgeFollowsTheElongation) {
  double worst = 0.0;
  for (double jd = 2415020.5; jd < 2488070.5; jd += 11.3) {
    double pvh[2][3], pvb[2][3], pvm[2][3], ecm[3][3], s[3], se[3], me[3];
    eraEpv00(jd, 0.0, pvh, pvb);
    eraMoon98(jd, 0.0, pvm);
    eraEcm06(jd, 0.0, ecm);
    for (int i = 0; i < 3; ++i) s[i] = -pvh[0][i];
    eraRxp(ecm, s, se);
    eraRxp(ecm, pvm[0], me);
    double ls, bs, lm, bm;
    eraC2s(se, &ls, &bs);
    eraC2s(me, &lm, &bm);
    const double trueAge = eraAnp(lm - ls) / (2 * kPi) * kSynodicMonth;
    const double diff =
        std::remainder(MoonAge(InstantAt(jd).d) - kAgeLead - trueAge, kSynodicMonth);
    worst = std::fmax(worst, std::fabs(diff));
    ASSERT_LT(std::fabs(diff), 0.9) << "JD " << jd;
  }
  RecordProperty("worst_days", std::to_string(worst));
}

// The Sun against ERFA's Earth ephemeris, 1582 to 3000, in the chart's frame: the mean
// equator of date within 25 years of 2000, where the chart is left unprecessed, and that of
// 2000 beyond, where a linear drift of one turn in 25,800 years carries the longitude back.
// Universal time is given to ERFA as dynamical time (70 seconds today: 0.001 degree). The
// series is good to about 0.005 degree; the fixed obliquity (23.4458, that of 1950) lies
// 0.0065 from 2000's and the obliquity of date moves 0.013 a century; the drift ignores the
// ecliptic's own turning (0.013 a century) and runs 0.0017 a century slow. So within
// 0.012 + 0.015 |T| degrees, T in centuries from J2000.0: the Sun of the centuries counted
// from half a day later, as they once were, stood 0.49 degree back along the ecliptic.
TEST(ErfaBodies, SunAgainstTheEarthEphemeris) {
  double worst = 0.0;
  for (double jd = 2299160.8; jd < 2816787.5; jd += 7.3) {
    const Instant at = InstantAt(jd);
    BodyPositions b = Fresh();
    ComputeBody(b, kSun, at.d, at.t, 1);
    double pvh[2][3], pvb[2][3], sun[3], sunOfDate[3], rp[3][3];
    eraEpv00(jd, 0.0, pvh, pvb);
    for (int i = 0; i < 3; ++i) sun[i] = -pvh[0][i];
    eraPmat06(jd, 0.0, rp);
    eraRxp(rp, sun, sunOfDate);
    const double centuries = (jd - 2451545.0) / 36525.0;
    const bool precessed = std::fabs(centuries) > 0.25;
    const double sep = SeparationDeg(b.BodyVector[kSun], precessed ? sun : sunOfDate);
    worst = std::fmax(worst, sep);
    ASSERT_LT(sep, 0.012 + 0.015 * std::fabs(centuries)) << "JD " << jd;
  }
  RecordProperty("worst_degrees", std::to_string(worst));
}

// ERFA's direction (frame of 2000) taken into the frame the chart draws the bodies in: that
// of 2000 where the chart is precessed, the mean equator of date within 25 years of 2000.
void IntoChartFrame(double jd, double v[3]) {
  if (std::fabs(jd - 2451545.0) > 0.25 * 36525.0) return;
  double rp[3][3], ofDate[3];
  eraPmat06(jd, 0.0, rp);
  eraRxp(rp, v, ofDate);
  eraCp(ofDate, v);
}

// The Moon against ERFA's (Meeus) lunar theory, in the chart's frame, 1800 to 2200 and two
// far decades (the 1600s and 2390s). The theory keeps five of the periodic terms; those left
// out (reduction to the ecliptic 0.11 degrees, 2D-2M' 0.06, 2D-M-M' 0.06, 2D+M' 0.05, 2D-M
// 0.05, M'-M 0.04, parallactic 0.035 and smaller ones) add up to about 0.45 degrees at worst
// and to 0.12 as a root mean square, so the median near 2000 stays below 0.15. Carried to
// the frame of 2000 by the Sun's linear drift, the Moon stays on the ecliptic of date, which
// turns 47 arcseconds a century from that of 2000: 0.015 |T| degrees more. Universal time
// is given to ERFA as its dynamical time: a few minutes apart, 0.03 degrees of the Moon's
// motion. Before, the Moon was never precessed (1.4 degrees a century off its stars) and
// Days1980 ran 38 minutes behind the clock (0.35 degrees back along its path).
TEST(ErfaBodies, MoonAgainstTheLunarTheory) {
  double worst = 0.0;
  std::vector<double> nearTwoThousand;
  auto check = [&](double jd) {
    const Instant at = InstantAt(jd);
    BodyPositions b = Fresh();
    ComputeBody(b, kSun, at.d, at.t, 1);
    ComputeBody(b, kMoon, at.d, at.t, 1);
    double pvm[2][3];
    eraMoon98(jd, 0.0, pvm);
    IntoChartFrame(jd, pvm[0]);
    const double centuries = (jd - 2451545.0) / 36525.0;
    const double sep = SeparationDeg(b.BodyVector[kMoon], pvm[0]);
    worst = std::fmax(worst, sep);
    EXPECT_LT(sep, 0.45 + 0.015 * std::fabs(centuries)) << "JD " << jd;
    if (std::fabs(centuries) < 0.5) nearTwoThousand.push_back(sep);
  };
  for (double jd = 2378496.5; jd < 2524593.5; jd += 1.37) check(jd);
  for (double jd = 2305447.5; jd < 2309100.0; jd += 2.9) check(jd);  // 1600 to 1610
  for (double jd = 2594129.5; jd < 2597782.0; jd += 2.9) check(jd);  // 2390 to 2400
  std::sort(nearTwoThousand.begin(), nearTwoThousand.end());
  EXPECT_LT(nearTwoThousand[nearTwoThousand.size() / 2], 0.15);
  RecordProperty("worst_degrees", std::to_string(worst));
}

// The planets against ERFA's planetary theory, 1800 to 2200, in the chart's frame (ERFA's
// Earth is its own, not the Earth-Moon barycentre). The theory uses fixed mean elements of
// 1980 in the equinox of 1980, carried to that of date and then with the chart, a
// first-order equation of centre (the second-order term 5/4 e^2 sin 2M left out: 3.0
// degrees for Mercury, 0.6 Mars, 0.2 Jupiter and Saturn, 0.15 Uranus; Mercury's third-order
// term adds 0.5), no perturbations (the great inequality alone moves Jupiter by 0.3 and
// Saturn by 0.8 degrees; Uranus and Neptune pull each other by up to a degree, and their
// mean longitudes of 1980 sit 0.8 and -0.55 degree from the mean planets), perihelia and
// nodes fixed at their places of 1980 (0.1 degree a century), and the same simplified Earth.
// Seen from the Earth a heliocentric error grows by r / distance: up to 3.6 times for Mars
// at opposition, 2.8 for Venus at inferior conjunction. Hence a bound per planet. Venus,
// on a nearly circular orbit, shows the equinox best: its median error is a few
// hundredths of a degree, where the equinox of 1980 on the star field of 2000 put it 0.3
// degree off. Pluto is not in ERFA's theory.
TEST(ErfaBodies, PlanetsAgainstThePlanetaryTheory) {
  struct Planet {
    int body, erfa;
    double toleranceDeg;
  };
  const Planet planets[] = {{kMercury, 1, 4.0}, {kVenus, 2, 0.8},  {kMars, 4, 3.0},
                            {kJupiter, 5, 0.9}, {kSaturn, 6, 1.8}, {kUranus, 7, 1.2},
                            {kNeptune, 8, 0.8}};
  double worst[kBodyCount] = {};
  std::vector<double> venus;
  for (double jd = 2378496.5; jd < 2524593.5; jd += 5.3) {
    const Instant at = InstantAt(jd);
    BodyPositions b = Fresh();
    ComputeBody(b, kEarth, at.d, at.t, 1);
    double pvh[2][3], pvb[2][3];
    eraEpv00(jd, 0.0, pvh, pvb);
    for (const Planet& p : planets) {
      ComputeBody(b, p.body, at.d, at.t, 1);
      double pv[2][3], g[3];
      ASSERT_EQ(eraPlan94(jd, 0.0, p.erfa, pv), 0);
      for (int i = 0; i < 3; ++i) g[i] = pv[0][i] - pvh[0][i];
      IntoChartFrame(jd, g);
      const double sep = SeparationDeg(b.BodyVector[p.body], g);
      worst[p.body] = std::fmax(worst[p.body], sep);
      EXPECT_LT(sep, p.toleranceDeg) << "body " << p.body << " JD " << jd;
      if (p.body == kVenus) venus.push_back(sep);
    }
  }
  std::sort(venus.begin(), venus.end());
  EXPECT_LT(venus[venus.size() / 2], 0.05);
  for (const Planet& p : planets) {
    RecordProperty("worst_degrees_" + std::to_string(p.body), std::to_string(worst[p.body]));
  }
}

TEST(Bodies, SineOfAltitude) {
  const SkyVector up{0, 0, 32760};
  EXPECT_FLOAT_EQ(SineOfAltitude(up, Vec3f{0, 0, 1}), 1.0f);
  EXPECT_FLOAT_EQ(SineOfAltitude(up, Vec3f{1, 0, 0}), 0.0f);
  const SkyVector v{23166, 0, -23166};  // 45 degrees below the equator
  EXPECT_NEAR(SineOfAltitude(v, Vec3f{0, 0, 1}), -0.70715f, 1e-4);
  EXPECT_NEAR(SineOfAltitude(v, Vec3f{0.6f, 0.8f, 0.0f}), 0.42429f, 1e-4);
}

}  // namespace
}  // namespace caelorim
