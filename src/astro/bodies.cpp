#include "astro/bodies.hpp"

#include <cmath>

namespace caelorim {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kRadiansPerDegree = 0.0174532925199;

// The Earth's own orbit, more precise than its row of the element table.
constexpr double kEarthEccentricity = 0.016708617;
constexpr double kEarthMeanLongitudeDeg = 98.83354;
constexpr double kEarthPerihelionDeg = 102.596403;
constexpr double kEarthDailyMotion = 0.0172021031245;
constexpr double kObliquityDeg = 23.445788;

// The equinox moves back along the ecliptic one turn in 25,800 years.
constexpr double kPrecessionPerCentury = kTwoPi / 258.0;
constexpr double kDaysPerCentury = 36525.0;

// Mean elements of epoch 1980.0, radians and radians per day. Only the planets' rows and
// the Moon's (l0, P0, N0 and the inclination) are read; -1 marks what nothing reads.
struct Elements {
  double e, meanLongitude, perihelion, node, sinI, cosI, dailyMotion, semiLatusRectum;
};
constexpr Elements kElements[kBodyCount] = {
    {0.016718, 4.866563338, 4.932237687, -1, 0, 1, -1, -1},
    {0.2056306, 4.036899436, 1.346420512, 0.8394016751, 0.1219448358, 0.9925368794, 0.07142533199,
     0.3707305446},
    {0.0067826, 6.208721184, 2.291435431, 1.335172556, 0.05920941668, 0.9982455835, 0.02796247006,
     0.7232983241},
    {0.016718, 1.724970684, 1.790645033, -1, 0, 1, 0.01720210312, -1},
    {0.0933865, 2.204487505, 5.858910018, 0.8622485028, 0.03227951138, 0.9994788808, 0.009146091057,
     1.510400156},
    {0.0484658, 2.565046959, 0.244512762, 1.749727787, 0.02276030265, 0.9997409508, 0.001450214395,
     5.190340529},
    {0.0556155, 2.88541745, 1.673162873, 1.980753819, 0.04343410619, 0.9990562939, 0.0005839826385,
     9.525193366},
    {0.0463232, 3.980587349, 3.014817675, 1.289394521, 0.0134908026, 0.999908995, 0.0002047593006,
     19.17690097},
    {0.0090021, 4.544102585, 0.835440502, 2.296167276, 0.03091535597, 0.9995220061, 0.0001043886687,
     30.10712999},
    {0.25387, 3.655400132, 3.89159554, 1.918832433, 0.2946574881, 0.9556029326, 6.964692797e-05,
     37.22047409},
    {0, 1.13403578, 6.0978848, 2.652035286, 0.08968333755, 0.9959703304, -1, -1},
};

// Every theory ends in the equinox of date. Where the chart carries its frame back to 2000
// (the flag on and more than 25 years from it), every body follows it with the same linear
// drift; nearer 2000 the chart and the bodies stay in the equinox of date.
double ToChartEquinox(double lambda, double t, int8_t precessFlag) {
  if (precessFlag != 0 && std::fabs(t) > 0.25) return lambda - t * kPrecessionPerCentury;
  return lambda;
}

Ecliptic SunPosition(BodyPositions& b, double t, int8_t precessFlag) {
  const double l0 = std::fmod(628.331966785 * t + 4.89506299388 + 5.29183829e-06 * t * t, kTwoPi);
  const double m =
      628.301955326 * t + 6.2400599667 + 2.7209683e-05 * t * t - 8.37758041e-09 * t * t * t;
  const double q = (0.0334160739 - 8.40725101e-05 * t - 2.44346095e-07 * t * t) * std::sin(m) +
                   (0.000348943677 - 1.76278254e-06 * t) * std::sin(2 * m) +
                   5.06145483e-06 * std::sin(3 * m);
  b.SunTrueAnomaly = m + q;
  b.SunLongitude = l0 + q;
  return Ecliptic{ToChartEquinox(b.SunLongitude, t, precessFlag), 0.0};
}

void EarthOrbit(BodyPositions& b, double d) {
  const BodyConstants& k = b.constants;
  const double nd = kEarthDailyMotion * d;
  const double m = nd + k.EarthMeanLongitude - k.EarthPerihelion;
  b.EarthLongitude = nd + k.EarthMeanLongitude + 2 * kEarthEccentricity * std::sin(m);
  const double nu = b.EarthLongitude - k.EarthPerihelion;
  b.EarthRadius = (1 - k.EarthEccentricitySquared) / (1 + kEarthEccentricity * std::cos(nu));
}

// The planets' elements, and the Earth's, are of the fixed equinox of 1980 January 0.0, d
// days before the instant; the result is carried on to the equinox of date.
Ecliptic PlanetPosition(const BodyPositions& b, int body, double d, double t, int8_t precessFlag) {
  const Elements& el = kElements[body];
  const double m = el.dailyMotion * d + el.meanLongitude - el.perihelion;
  const double l = el.dailyMotion * d + el.meanLongitude + 2 * el.e * std::sin(m);
  const double nu = l - el.perihelion;
  const double r = el.semiLatusRectum / (1 + el.e * std::cos(nu));
  const double psi = std::asin(std::sin(l - el.node) * el.sinI);
  const double lp = el.node + std::atan2(std::sin(l - el.node) * el.cosI, std::cos(l - el.node));
  const double rp = r * std::cos(psi);
  const double bigR = b.EarthRadius;
  const double delta = b.EarthLongitude - lp;
  double lambda;
  if (body == kMercury || body == kVenus) {
    lambda = kPi + b.EarthLongitude + std::atan2(rp * std::sin(delta), bigR - rp * std::cos(delta));
  } else {
    lambda = lp + std::atan2(bigR * std::sin(-delta), rp - bigR * std::cos(delta));
  }
  // In line with the Sun the latitude formula divides by zero; such a planet is taken to
  // lie on the ecliptic.
  const double den = bigR * std::sin(-delta);
  const double beta =
      den == 0.0 ? 0.0 : std::atan(rp * std::tan(psi) * std::sin(lambda - lp) / den);
  const double ofDate = lambda + d / kDaysPerCentury * kPrecessionPerCentury;
  return Ecliptic{ToChartEquinox(ofDate, t, precessFlag), beta};
}

// Uses the Sun's longitude of date, before any drift to the chart's equinox.
Ecliptic MoonPosition(const BodyPositions& b, double d, double t, int8_t precessFlag) {
  const Elements& el = kElements[kMoon];
  const double ls = b.SunLongitude;
  const double ns = b.SunTrueAnomaly;
  const double l = el.meanLongitude + 0.229971504218 * d;
  const double mm = l - 0.00194436834522 * d - el.perihelion;
  const double n = el.node - 0.000924199067 * d;
  const double ev = 0.0222337493411 * std::sin(2 * (l - ls) - mm);
  const double ae = 0.003248217502 * std::sin(ns);
  const double a3 = 0.00645771823236 * std::sin(ns);
  const double mp = mm + ev - ae - a3;
  const double ec = 0.109756775341 * std::sin(mp);
  const double a4 = 0.00373500459926 * std::sin(2 * mp);
  const double lp = l + ev + ec - ae + a4;
  const double v = 0.0114895024659 * std::sin(2 * (lp - ls));
  const double lpp = lp + v;
  const double np = n - 0.00279252680318 * std::sin(ns);
  const double lambda = np + std::atan2(std::sin(lpp - np) * el.cosI, std::cos(lpp - np));
  const double beta = std::asin(std::sin(lpp - np) * el.sinI);
  return Ecliptic{ToChartEquinox(lambda, t, precessFlag), beta};
}

int16_t Component(double unit) {
  // The unit component is kept as a float before scaling, as the vector always was.
  return static_cast<int16_t>(std::trunc(32760.0 * static_cast<double>(static_cast<float>(unit))));
}

}  // namespace

BodyConstants ComputeBodyConstants() {
  BodyConstants k;
  k.Obliquity = kObliquityDeg * kRadiansPerDegree;
  k.SinObliquity = std::sin(k.Obliquity);
  k.CosObliquity = std::cos(k.Obliquity);
  k.EarthEccentricitySquared = kEarthEccentricity * kEarthEccentricity;
  k.EarthMeanLongitude = kEarthMeanLongitudeDeg * kRadiansPerDegree;
  k.EarthPerihelion = kEarthPerihelionDeg * kRadiansPerDegree;
  return k;
}

Ecliptic BodyEcliptic(BodyPositions& b, int body, float days1980, double centuries2000,
                      int8_t precessFlag) {
  const double d = days1980;
  switch (body) {
    case kSun:
      return SunPosition(b, centuries2000, precessFlag);
    case kEarth:
      EarthOrbit(b, d);
      return Ecliptic{};
    case kMoon:
      return MoonPosition(b, d, centuries2000, precessFlag);
    default:
      if (body < 0 || body >= kBodyCount) return Ecliptic{};
      return PlanetPosition(b, body, d, centuries2000, precessFlag);
  }
}

SkyVector EclipticToSkyVector(const Ecliptic& e, const BodyConstants& k) {
  const double delta = std::asin(std::cos(e.beta) * k.SinObliquity * std::sin(e.lambda) +
                                 std::sin(e.beta) * k.CosObliquity);
  const double alpha = std::atan2(
      std::sin(e.lambda) * k.CosObliquity - std::tan(e.beta) * k.SinObliquity, std::cos(e.lambda));
  return SkyVector{Component(std::cos(delta) * std::cos(alpha)),
                   Component(std::cos(delta) * std::sin(alpha)), Component(std::sin(delta))};
}

void ComputeBody(BodyPositions& b, int body, float days1980, double centuries2000,
                 int8_t precessFlag) {
  if (body < 0 || body >= kBodyCount) return;
  const Ecliptic e = BodyEcliptic(b, body, days1980, centuries2000, precessFlag);
  if (body != kEarth) b.BodyVector[body] = EclipticToSkyVector(e, b.constants);
}

namespace {
constexpr double kSynodicMonth = 29.53059028;
}  // namespace

double MoonAge(float days1980) {
  double b = static_cast<double>(days1980) - 4210.79 + 3.691323785;
  if (b < 0) b += 88591.77084;  // 3000 synodic months
  double age = std::fmod(b, kSynodicMonth);
  // More than 3000 months before the reference new moon the remainder is still negative;
  // one more month puts it in range.
  if (age < 0) age += kSynodicMonth;
  return age;
}

int MoonPhase(float days1980) {
  return MoonPhaseOfAge(MoonAge(days1980));
}

int MoonPhaseOfAge(double age) {
  int q = 0;
  if (age > 22.14794271) {
    q = 3;
  } else if (age > 14.76529514) {
    q = 2;
  } else if (age > 7.38264757) {
    q = 1;
  }
  return (q + 2) % 4;
}

float SineOfAltitude(const SkyVector& v, const Vec3f& zenith) {
  float s = v.X * zenith.x / 32760.0f;
  s += v.Y * zenith.y / 32760.0f;
  s += v.Z * zenith.z / 32760.0f;
  return s;
}

}  // namespace caelorim
