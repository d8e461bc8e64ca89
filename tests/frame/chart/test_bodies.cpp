// The Sun, Moon and planet layer on the program's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../test_dispatch_harness.hpp"
#include "frame/chart/bodies.hpp"
#include "frame/compute_view.hpp"

namespace caelorim {
namespace {

using testing::Harness;

// Noon at the equinox on the equator at Greenwich, looking straight up: the Sun stands
// within a degree or two of the zenith, at the chart's centre.
void NoonAtTheEquinox(Harness& h) {
  h.p.settings.MouseLevel = 0;
  h.p.settings.DstRule = 0;
  h.p.settings.TextColour = 12;  // no body is drawn in it
  h.p.live.Elev = 90.0f;
  h.ObserveFrom(0.0f, 0.0f, 0.0f, SkyTime{2024, 2, 19, 12, 0.0f});
}

TEST(ChartBodies, StartUpPutsTheEarthOffTheChart) {
  Harness h;
  InitBodies(h.p);
  EXPECT_EQ(h.p.bodies.BodyScreen[kEarth].x, kOffChart);
  EXPECT_EQ(h.p.bodies.BodyScreen[kEarth].y, kOffChart);
  EXPECT_NEAR(h.p.bodies.constants.Obliquity, 0.40920619, 1e-8);
}

TEST(ChartBodies, DrawsTheSunAtTheCentreAndFollowsPlanetsMode) {
  for (int8_t mode : {0, 1, 2}) {
    Harness h;
    InitBodies(h.p);
    NoonAtTheEquinox(h);
    h.p.settings.PlanetsMode = mode;
    EXPECT_EQ(DrawChartBodies(h.p, h.pc), mode != 0);
    if (mode == 0) {
      EXPECT_TRUE(std::all_of(h.planes.begin(), h.planes.end(), [](uint8_t b) { return b == 0; }));
      EXPECT_EQ(h.p.bodyLayer.LastMoonDays, -3650000.0f);
      continue;
    }
    EXPECT_EQ(h.p.bodyLayer.LastMoonDays, h.p.timeValues.Days1980);
    const BodyXY sun = h.p.bodies.BodyScreen[kSun];
    EXPECT_NEAR(sun.x, h.p.geometry.CentreX, 12);
    EXPECT_NEAR(sun.y, h.p.geometry.CentreY, 12);
    EXPECT_GT(h.CountColour(5), 0);
    EXPECT_EQ(h.CountColour(h.p.settings.TextColour) > 0, mode == 2);
    EXPECT_EQ(h.p.bodies.BodyScreen[kEarth].y, kOffChart);
  }
}

// Find's way in: the Earth, the Sun and the body for the current instant, leaving the
// layer's own record of when it last recomputed alone.
TEST(ChartBodies, PlaceBodyNowLeavesTheLayersDaysAlone) {
  Harness h;
  InitBodies(h.p);
  NoonAtTheEquinox(h);
  PlaceBodyNow(h.p, kMars);
  EXPECT_EQ(h.p.bodyLayer.LastPlanetDays, -3650000.0f);
  EXPECT_EQ(h.p.bodyLayer.LastMoonDays, -3650000.0f);
  EXPECT_NE(h.p.bodies.BodyVector[kMars].X, 0);
  EXPECT_NE(h.p.bodies.BodyVector[kSun].X, 0);
  EXPECT_NE(h.p.bodies.EarthRadius, 0.0);
  EXPECT_EQ(h.p.bodies.BodyVector[kMoon].X, 0);  // not asked for
}

}  // namespace
}  // namespace caelorim
