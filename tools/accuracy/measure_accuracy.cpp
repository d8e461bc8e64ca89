// Measures how far the program's Sun, Moon and planets stand from ERFA's positions and
// prints two Markdown tables of the median and maximum error in degrees per body and
// century: in the frame the chart draws them in, and among the stars (the frame of 2000). Built and
// run by tools/accuracy_table against the astronomy sources of any revision, so that the figures
// before and after a change can be compared.
#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/bodies.hpp"
#include "astro/sky_time.hpp"

namespace {

using namespace caelorim;

constexpr double kDeg = 3.141592653589793 / 180.0;

struct Reference {
  int body;
  const char* name;
};
// Pluto is left out: ERFA has no theory of it.
constexpr Reference kBodies[] = {{kSun, "Sun"},       {kMoon, "Moon"},     {kMercury, "Mercury"},
                                 {kVenus, "Venus"},   {kMars, "Mars"},     {kJupiter, "Jupiter"},
                                 {kSaturn, "Saturn"}, {kUranus, "Uranus"}, {kNeptune, "Neptune"}};
constexpr int kErfaPlanet[kBodyCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0};

// The chart's instant for a Julian date of universal time, through the program's own
// calendar (zone 0, no daylight saving).
TimeValues ProgramTime(double jd) {
  int y, m, d;
  double fd;
  eraJd2cal(jd, 0.0, &y, &m, &d, &fd);
  const double minutes = fd * 1440.0;
  const int hour = static_cast<int>(minutes / 60.0);
  const SkyTime t{static_cast<int16_t>(y), static_cast<int16_t>(m - 1), static_cast<int16_t>(d - 1),
                  static_cast<int16_t>(hour), static_cast<float>(minutes - hour * 60.0)};
  return ComputeTime(t, TimePlace{});
}

// ERFA's geometric geocentric direction of a body, in the frame of 2000 (ERFA's GCRS,
// within 0.02 arcseconds of it). Universal time is given as dynamical time: the program
// has no Delta T, and the two differ by at most a few minutes in these centuries.
void ErfaDirection(int body, double jd, double out[3]) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(jd, 0.0, pvh, pvb);
  if (body == kSun) {
    for (int i = 0; i < 3; ++i) out[i] = -pvh[0][i];
  } else if (body == kMoon) {
    double pv[2][3];
    eraMoon98(jd, 0.0, pv);
    for (int i = 0; i < 3; ++i) out[i] = pv[0][i];
  } else {
    double pv[2][3];
    eraPlan94(jd, 0.0, kErfaPlanet[body], pv);
    for (int i = 0; i < 3; ++i) out[i] = pv[0][i] - pvh[0][i];
  }
}

// The error of each body at one instant, degrees: in the chart's frame (that of 2000 where
// the chart is precessed, the mean equator of date within 25 years of 2000) and among the
// stars, which are always in the frame of 2000.
void Errors(double jd, double chart[kBodyCount], double stars[kBodyCount]) {
  const TimeValues tv = ProgramTime(jd);
  BodyPositions b;
  b.constants = ComputeBodyConstants();
  ComputeBody(b, kEarth, tv.Days1980, tv.Centuries2000, 1);
  ComputeBody(b, kSun, tv.Days1980, tv.Centuries2000, 1);
  for (int k = kMercury; k <= kPluto; ++k) {
    if (k != kEarth) ComputeBody(b, k, tv.Days1980, tv.Centuries2000, 1);
  }
  ComputeBody(b, kMoon, tv.Days1980, tv.Centuries2000, 1);
  const bool precessed = std::fabs(tv.Centuries2000) > 0.25;
  double rp[3][3];
  eraPmat06(jd, 0.0, rp);
  for (const Reference& r : kBodies) {
    double ref[3], ofDate[3];
    ErfaDirection(r.body, jd, ref);
    eraRxp(rp, ref, ofDate);
    const SkyVector& v = b.BodyVector[r.body];
    double u[3] = {v.X / 32760.0, v.Y / 32760.0, v.Z / 32760.0};
    stars[r.body] = eraSepp(u, ref) / kDeg;
    chart[r.body] = precessed ? stars[r.body] : eraSepp(u, ofDate) / kDeg;
  }
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

void PrintTable(const char* title, const char* const labels[], int spans,
                const std::vector<double> samples[][kBodyCount]) {
  std::printf("%s\n\n| Body |", title);
  for (int s = 0; s < spans; ++s) std::printf(" %s |", labels[s]);
  std::printf("\n|---|");
  for (int s = 0; s < spans; ++s) std::printf("---|");
  std::printf("\n");
  for (const Reference& r : kBodies) {
    std::printf("| %s |", r.name);
    for (int s = 0; s < spans; ++s) {
      const std::vector<double>& v = samples[s][r.body];
      std::printf(" %.3f / %.2f |", Median(v), *std::max_element(v.begin(), v.end()));
    }
    std::printf("\n");
  }
  std::printf("\n");
}

int main() {
  struct Span {
    const char* label;
    int from, to;  // years, [from, to)
  };
  const Span spans[] = {{"1800-2200", 1800, 2200}, {"1800s", 1800, 1900},
                        {"1900s", 1900, 2000},     {"2000s", 2000, 2100},
                        {"2100s", 2100, 2200},     {"1950-2050", 1950, 2050}};
  constexpr int kSpans = sizeof spans / sizeof spans[0];
  const char* labels[kSpans];
  for (int s = 0; s < kSpans; ++s) labels[s] = spans[s].label;
  static std::vector<double> chart[kSpans][kBodyCount], stars[kSpans][kBodyCount];
  double jd0 = 0, jd1 = 0, djm = 0;
  eraCal2jd(1800, 1, 1, &jd0, &djm);
  jd0 += djm;
  eraCal2jd(2200, 1, 1, &jd1, &djm);
  jd1 += djm;
  // A step that is no whole fraction of a day, a month or a year, so that every hour and
  // every phase is sampled.
  for (double jd = jd0 + 0.1; jd < jd1; jd += 2.73) {
    const double year = 2000.0 + (jd - 2451545.0) / 365.25;
    double c[kBodyCount] = {}, st[kBodyCount] = {};
    Errors(jd, c, st);
    for (int s = 0; s < kSpans; ++s) {
      if (year < spans[s].from || year >= spans[s].to) continue;
      for (const Reference& r : kBodies) {
        chart[s][r.body].push_back(c[r.body]);
        stars[s][r.body].push_back(st[r.body]);
      }
    }
  }
  PrintTable("In the chart's frame (median / maximum, degrees)", labels, kSpans, chart);
  PrintTable("Among the stars (median / maximum, degrees)", labels, kSpans, stars);
  return 0;
}
