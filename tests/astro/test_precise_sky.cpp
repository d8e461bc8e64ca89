// The precise sky against ERFA's own full routines: each body where ERFA's apparent place
// from the chart's place puts it, the pole of date where the long-term precession puts it
// far from 2000, and the model of terrestrial minus universal time.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "../../tools/accuracy/erfa_apparent.hpp"
#include "astro/pointing.hpp"
#include "astro/precise_sky.hpp"
#include "astro/view.hpp"
#include "render/canvas.hpp"
#include "render/projection.hpp"

namespace caelorim {
namespace {

constexpr double kArcminute = ERFA_DPI / (180.0 * 60.0);
constexpr double kDeg = ERFA_DPI / 180.0;

struct Chart {
  SkyTime time;
  TimeValues values;
  ViewFrame frame;
  ViewBasis basis;
  PreciseView precise;
  ViewInputs in;
};

// A drawn vector in the chart's horizon frame, in double throughout (the read-out's own
// arc cosines blur the azimuth by a few tenths of a degree near north and south).
reference::Observed InFrame(const SkyVector& v, const ViewFrame& f) {
  const auto dot = [&v](const Vec3f& a) {
    return (v.X * static_cast<double>(a.x) + v.Y * static_cast<double>(a.y) +
            v.Z * static_cast<double>(a.z)) /
           32760.0;
  };
  const double up = dot(f.zenith), north = dot(f.northPoint), east = dot(f.eastPoint);
  return reference::Observed{std::atan2(east, north), std::atan2(up, std::hypot(north, east))};
}

// The chart at a local instant (zone 0) and a place (degrees north and west), as the
// precise mode computes it.
Chart PreciseChart(int year, int month, int day, int hour, float minutes, float latitude,
                   float westLongitude) {
  Chart c;
  c.time = SkyTime{static_cast<int16_t>(year), static_cast<int16_t>(month - 1),
                   static_cast<int16_t>(day - 1), static_cast<int16_t>(hour), minutes};
  c.in.Latitude = latitude;
  c.in.place.Longitude = westLongitude;
  c.in.place.DstRule = 0;
  ComputeView(c.time, c.values, c.frame, c.basis, c.in, true, 2, &c.precise);
  return c;
}

// Each body as the chart draws it (its run-time vector, read through the chart's own horizon
// frame) against ERFA's apparent place from the same place
// at the same instant, across 1000-3000.
TEST(PreciseSky, BodiesWithinAnArcminuteOfErfasApparentPlace) {
  const struct {
    int year, month, day, hour;
    float latitude, westLongitude;
  } instants[] = {
      {1000, 3, 1, 4, 51.5f, 0.17f},     {1201, 7, 19, 22, -33.9f, -151.2f},
      {1453, 5, 29, 3, 41.0f, -29.0f},   {1582, 10, 4, 18, 19.4f, 99.1f},
      {1610, 1, 7, 23, 45.4f, -11.9f},   {1769, 6, 3, 20, -17.5f, 149.5f},
      {1919, 5, 29, 14, 1.7f, -7.4f},    {1986, 2, 9, 12, -90.0f, 0.0f},
      {2000, 1, 1, 12, 90.0f, 0.0f},     {2024, 4, 8, 18, 32.0f, 97.0f},
      {2061, 7, 28, 5, 64.1f, 21.9f},    {2117, 12, 11, 2, -22.9f, 43.2f},
      {2345, 8, 15, 9, 35.7f, -139.7f},  {2600, 11, 30, 16, 0.0f, 0.0f},
      {2812, 2, 14, 7, -45.0f, -170.0f}, {3000, 12, 31, 23, 60.0f, 150.0f},
  };
  const int bodies[] = {kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune};
  double worst = 0.0;
  for (const auto& i : instants) {
    const Chart c =
        PreciseChart(i.year, i.month, i.day, i.hour, 17.5f, i.latitude, i.westLongitude);
    for (const int body : bodies) {
      const SkyVector drawn = PreciseBodyVector(c.precise.sky, body);
      const reference::Observed ours = InFrame(drawn, c.frame);
      const reference::Observed erfa =
          reference::ApparentPlace(body, c.precise.sky.TtDays, c.precise.sky.UtDays,
                                   i.latitude * kDeg, -i.westLongitude * kDeg);
      // At the poles the azimuth is a matter of convention; the altitude says it all.
      const double off = std::fabs(i.latitude) == 90.0f ? std::fabs(ours.altitude - erfa.altitude)
                                                        : reference::Separation(ours, erfa);
      worst = std::fmax(worst, off);
      EXPECT_LT(off, kArcminute) << i.year << " body " << body << ": " << off / kArcminute << "'";
    }
  }
  RecordProperty("worst_arcminutes", std::to_string(worst / kArcminute));
}

// The pole of date far from 2000, as the chart places it (the grid's pole through the
// grid's own words) and as the read-out and the horizon see it, against ERFA's long-term
// precession of the equator.
TEST(PreciseSky, PoleOfDateFollowsTheLongTermPrecession) {
  for (const int year : {-30000, -12000, -2000, 2000, 12000, 30000}) {
    const float latitude = 40.0f;
    const Chart c = PreciseChart(year, 6, 1, 0, 0.0f, latitude, 75.0f);
    double pole[3];
    eraLtpequ(2000.0 + c.precise.sky.TtDays / 365.25, pole);
    // The chart's pole: the true pole of date in the frame of 2000 (within nutation).
    const Vec3f chartPole = RotateBack(c.precise.sky.ToDate, Vec3f{0, 0, 1});
    double ours[3] = {chartPole.x, chartPole.y, chartPole.z};
    EXPECT_LT(eraSepp(ours, pole), kArcminute) << year;
    // It stands at the latitude's altitude, due north.
    const SkyVector v{static_cast<int16_t>(32760 * pole[0]), static_cast<int16_t>(32760 * pole[1]),
                      static_cast<int16_t>(32760 * pole[2])};
    const reference::Observed h = InFrame(v, c.frame);
    EXPECT_LT(reference::Separation(h, reference::Observed{0.0, latitude * kDeg}), kArcminute)
        << year;
    // The grid's pole is drawn where the pole itself projects.
    const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
    const ScreenPoint grid = ProjectVector(SkyVector{0, 0, 32760}, c.precise.gridBasis, g, false);
    const ScreenPoint chart = ProjectVector(v, c.basis, g, false);
    EXPECT_NEAR(grid.x, chart.x, 1) << year;
    EXPECT_NEAR(grid.y, chart.y, 1) << year;
  }
}

// The read-out gives coordinates of the true equator of date: the pole of date reads +90.
TEST(PreciseSky, ReadOutIsOfDate) {
  const Chart c = PreciseChart(-12000, 3, 20, 21, 30.0f, 51.5f, 0.17f);
  const Vec3f pole = RotateBack(c.precise.sky.ToDate, Vec3f{0, 0, 1});
  const Vec3f equinox = RotateBack(c.precise.sky.ToDate, Vec3f{1, 0, 0});
  PointingView view;
  view.ToDate = &c.precise.sky.ToDate;
  for (const auto& [v, dec, ra] : {std::tuple{pole, 90.0, -1.0}, std::tuple{equinox, 0.0, 0.0}}) {
    view.viewDir = v;
    view.viewUp = Vec3f{0, 0, 1};
    view.viewLeft = Vec3f{0, 1, 0};
    PointingState out;
    const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
    view.CentreX = g.CentreX;
    view.CentreY = g.CentreY;
    PointToSky(out, g.CentreX, g.CentreY, view);
    EXPECT_NEAR(out.PointerDec, dec, 0.02);
    if (ra >= 0) {
      EXPECT_NEAR(std::remainder(out.PointerRA, 24.0), ra, 0.002);
    }
  }
}

// A sky computed from the one before it reuses the Earth's ephemeris within a quarter of a
// day, carried along the orbit: the bodies stay where a fresh computation puts them.
TEST(PreciseSky, TheEarthCarriedOnFromTheLastEphemerisKeepsEveryBody) {
  const double start = 0.2415;  // centuries from J2000.0
  PreciseSky previous = ComputePreciseSky(start, 51.5, 0.1);
  for (const double hours : {1.0, 3.0, 5.9, -5.9}) {
    const double c = start + hours / 24.0 / 36525.0;
    const PreciseSky carried = ComputePreciseSky(c, 51.5, 0.1, &previous);
    const PreciseSky fresh = ComputePreciseSky(c, 51.5, 0.1);
    EXPECT_EQ(carried.EphemerisTt, previous.EphemerisTt) << hours;
    for (const int body : {kSun, kMercury, kVenus, kMars, kJupiter, kMoon}) {
      double a[3], b[3];
      ASSERT_TRUE(PreciseBodyDirection(carried, body, a));
      ASSERT_TRUE(PreciseBodyDirection(fresh, body, b));
      EXPECT_LT(eraSepp(a, b), 0.05 * ERFA_DAS2R) << hours << " h, body " << body;
    }
  }
  // A day on, the ephemeris is evaluated afresh.
  const PreciseSky later = ComputePreciseSky(start + 1.0 / 36525.0, 51.5, 0.1, &previous);
  EXPECT_EQ(later.EphemerisTt, later.TtDays);
}

// Terrestrial minus universal time: the model's values where it is tied to the record, and
// continuous where its pieces meet.
TEST(PreciseSky, DeltaTModel) {
  EXPECT_NEAR(DeltaTSeconds(2000.0), 63.86, 0.01);
  EXPECT_NEAR(DeltaTSeconds(1900.0), -2.79, 0.01);
  EXPECT_NEAR(DeltaTSeconds(1000.0), 1574.2, 0.1);
  EXPECT_NEAR(DeltaTSeconds(0.0), 10583.6, 0.1);
  EXPECT_NEAR(DeltaTSeconds(-30000.0), -20.0 + 32.0 * 318.2 * 318.2, 1.0);
  for (const double joint : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0,
                             1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
    EXPECT_NEAR(DeltaTSeconds(joint - 1e-6), DeltaTSeconds(joint), 5.0) << joint;
  }
}

}  // namespace
}  // namespace caelorim
