// The Moon and Jupiter drawn among their stars at historical instants, at the largest zoom,
// against the places ERFA gives them, through the program's own time, view and projection.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "../test_dispatch_harness.hpp"
#include "astro/pointing.hpp"
#include "catalog/star_catalogue.hpp"
#include "frame/chart/bodies.hpp"
#include "frame/compute_view.hpp"
#include "frame/settings.hpp"
#include "render/projection.hpp"

namespace caelorim {
namespace {

using testing::Harness;

constexpr double kDeg = 3.141592653589793 / 180.0;

int StarRank(const char* name) {
  for (int n = 1; n < kStarNameCount; ++n) {
    if (std::strcmp(StarNames[n], name) == 0) return n - 1;
  }
  return -1;
}

SkyVector RunTime(const double v[3]) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return SkyVector{static_cast<int16_t>(32760.0 * v[0] / n),
                   static_cast<int16_t>(32760.0 * v[1] / n),
                   static_cast<int16_t>(32760.0 * v[2] / n)};
}

double PixelDistance(ScreenPoint a, ScreenPoint b) {
  return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

// ERFA's geometric geocentric direction, frame of 2000, for a Julian date of universal time
// given as dynamical time (14 seconds apart around 1800 to 1850).
void ErfaDirection(int body, double jd, double out[3]) {
  if (body == kMoon) {
    double pv[2][3];
    eraMoon98(jd, 0.0, pv);
    eraCp(pv[0], out);
    return;
  }
  double pvh[2][3], pvb[2][3], pv[2][3];
  eraEpv00(jd, 0.0, pvh, pvb);
  eraPlan94(jd, 0.0, 5, pv);
  for (int i = 0; i < 3; ++i) out[i] = pv[0][i] - pvh[0][i];
}

// Two close approaches to Regulus, found with ERFA: on 1850 March 25 at 04:48 UT the Moon's
// centre passed 0.05 degree from the star as seen from the Earth's centre (an occultation of
// Regulus), and on 1813 September 16 at 0h Jupiter stood 0.33 degree from it. The chart is
// drawn for Greenwich at Zoom 65, centred on the body. The program's body must land within
// its theory's tolerance of ERFA's place, in pixels: the Moon 0.45 + 0.015 |T| degrees (its
// terms left out, and the linear drift to 2000 leaving out the ecliptic's turning), Jupiter
// 0.9 (first-order equation of centre, the great inequality, perihelion fixed at 1980's).
// Before the Moon was carried to the frame of 2000 it stood 2 degrees off its star here.
TEST(ChartAmongStars, MoonAndJupiterLandWhereErfaPutsThemNearRegulus) {
  struct Event {
    const char* what;
    int body;
    SkyTime when;
    double jd;
    double toleranceDeg;
  };
  const Event events[] = {
      {"Moon occulting Regulus, 1850",
       kMoon,
       {1850, 2, 24, 4, 48.0f},
       2396841.7,
       0.45 + 0.015 * 1.5},
      {"Jupiter by Regulus, 1813", kJupiter, {1813, 8, 15, 0, 0.0f}, 2383502.5, 0.9},
  };
  const int regulus = StarRank("Regulus");
  ASSERT_GE(regulus, 0);
  for (const Event& e : events) {
    SCOPED_TRACE(e.what);
    Harness h;
    Program& p = h.p;
    InitBodies(p);
    p.settings.MouseLevel = 0;
    p.settings.DstRule = 0;
    p.settings.DstForced = 0;
    p.settings.PrecessFlag = 1;
    p.settings.PlanetsMode = 1;
    p.live.Zoom = 65.0f;
    p.live.ZoomFactor = ZoomFactorFor(p.live.Zoom);
    h.ObserveFrom(51.48f, 0.0f, 0.0f, e.when);
    PlaceBodyNow(p, e.body);
    // Turn the view onto the body; the instant stays as it is, above the horizon or not.
    const HorizonPosition at = HorizonCoordinates(p.bodies.BodyVector[e.body], p.viewFrame);
    p.live.Dir = static_cast<float>(at.azimuth);
    p.live.Elev = static_cast<float>(at.altitude);
    p.flags.ViewUpdateLevel = 2;
    ComputeView(p);
    PlaceBodyNow(p, e.body);

    const bool inflate = p.settings.Inflate != 0;
    const BodyXY drawn = p.bodies.BodyScreen[e.body];
    ASSERT_LT(drawn.y, kOffChart);
    double ref[3];
    ErfaDirection(e.body, e.jd, ref);
    const ScreenPoint want = ProjectVector(RunTime(ref), p.viewBasis, p.geometry, inflate);
    ASSERT_TRUE(IsDrawable(want));
    const ScreenPoint star = ProjectVector(BuiltInStar(regulus), p.viewBasis, p.geometry, inflate);
    ASSERT_TRUE(IsDrawable(star));

    // Pixels per degree at the chart's centre, from ERFA's place and one a degree north of it.
    double north[3];
    double ra = 0, dec = 0;
    eraC2s(ref, &ra, &dec);
    eraS2c(ra, dec + kDeg, north);
    const ScreenPoint degree = ProjectVector(RunTime(north), p.viewBasis, p.geometry, inflate);
    ASSERT_TRUE(IsDrawable(degree));
    const double perDegree = PixelDistance(want, degree);
    ASSERT_GT(perDegree, 20.0);

    double starDir[3];
    const SkyVector sv = BuiltInStar(regulus);
    starDir[0] = sv.X;
    starDir[1] = sv.Y;
    starDir[2] = sv.Z;
    const double fromStarDeg = eraSepp(ref, starDir) / kDeg;
    // ERFA's place sits by the catalogue's star on the chart as it does on the sky...
    EXPECT_NEAR(PixelDistance(want, star) / perDegree, fromStarDeg, 0.02);
    // ...and the program draws the body within its theory's tolerance of that place.
    const ScreenPoint got{drawn.x, drawn.y};
    EXPECT_LT(PixelDistance(got, want), e.toleranceDeg * perDegree)
        << "off by " << PixelDistance(got, want) / perDegree << " degrees";
    RecordProperty(e.body == kMoon ? "moon_degrees" : "jupiter_degrees",
                   std::to_string(PixelDistance(got, want) / perDegree));
  }
}

}  // namespace
}  // namespace caelorim
