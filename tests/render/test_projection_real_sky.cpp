// The chart against the real sky: a few bright stars projected by the program land where
// their altitude and azimuth, computed independently with ERFA, put them.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "frame/compute_view.hpp"
#include "render/projection.hpp"
#include "render/star_plot.hpp"

namespace caelorim {
namespace {

constexpr double kDeg = 3.141592653589793 / 180.0;

struct Star {
  const char* name;
  double raHours, decDegrees;  // J2000 positions
};

double Hms(double h, double m, double s) {
  return h + m / 60 + s / 3600;
}
double Dms(double d, double m, double s) {
  return d < 0 ? d - m / 60 - s / 3600 : d + m / 60 + s / 3600;
}

const Star kStars[] = {
    {"Sirius", Hms(6, 45, 8.917), Dms(-16, 42, 58.02)},
    {"Betelgeuse", Hms(5, 55, 10.305), Dms(7, 24, 25.43)},
    {"Rigel", Hms(5, 14, 32.272), Dms(-8, 12, 5.90)},
    {"Aldebaran", Hms(4, 35, 55.239), Dms(16, 30, 33.49)},
    {"Procyon", Hms(7, 39, 18.119), Dms(5, 13, 29.96)},
};

void UnitVector(double raHours, double decDegrees, double v[3]) {
  const double a = raHours * 15 * kDeg, d = decDegrees * kDeg;
  v[0] = std::cos(d) * std::cos(a);
  v[1] = std::cos(d) * std::sin(a);
  v[2] = std::sin(d);
}

// 2005 January 15, 22:00 local standard time at 40 N, 75 W (zone 5): 03:00 UT on the 16th.
// Looking south, 35 degrees up, zoom 10 on VGA. Within 2 pixels at 300 pixels per radian is
// 0.38 degrees, which covers the program's sidereal time (0.02 degrees), its neglect of
// precession within 25 years of 2000 (0.07 degrees here) and the catalogue rounding.
TEST(RealSky, BrightStarsWhereTheirAltitudeAndAzimuthPutThem) {
  Program p;
  p.display.Kind = DisplayKind::Vga;
  p.geometry = SetScreenGeometry(DisplayKind::Vga);
  p.time = SkyTime{2005, 0, 14, 22, 0.0f};
  p.live.Latitude = 40.0f;
  p.live.Longitude = 75.0f;
  p.live.TimeZone = 5.0f;
  p.live.Dir = 180.0f;
  p.live.Elev = 35.0f;
  p.live.Zoom = 10.0f;
  p.live.ZoomFactor = ZoomFactorFor(p.live.Zoom);
  p.live.AspectFactor = AspectFactorFor(7);
  p.settings.Inflate = 0;
  p.settings.DstAuto = 0;
  p.flags.FrameDirty = 1;
  p.flags.ViewUpdateLevel = 2;
  ComputeView(p);

  // Each star's rank in the compiled-in catalogue: the record nearest its J2000 position.
  int ranks[std::size(kStars)];
  for (size_t i = 0; i < std::size(kStars); ++i) {
    double v[3];
    UnitVector(kStars[i].raHours, kStars[i].decDegrees, v);
    double best = -2;
    for (int r = 0; r < kBuiltInStars; ++r) {
      const SkyVector c = BuiltInStar(r);
      const double len = std::sqrt(double(c.X) * c.X + double(c.Y) * c.Y + double(c.Z) * c.Z);
      const double d = (c.X * v[0] + c.Y * v[1] + c.Z * v[2]) / len;
      if (d > best) best = d, ranks[i] = r;
    }
    ASSERT_GT(best, std::cos(0.05 * kDeg)) << kStars[i].name << " not in the catalogue";
    EXPECT_LT(ranks[i], 20) << kStars[i].name << " is among the brightest";
  }
  const DrawContext view{p.canvas, p.pen, p.penPoints, p.geometry, p.viewBasis, false};

  // The reference: mean place of date (ERFA precession), hour angle from ERFA's sidereal
  // time, altitude and azimuth by ERFA, then the ideal orthographic chart.
  double jd0 = 0, jd1 = 0;
  ASSERT_EQ(eraCal2jd(2005, 1, 16, &jd0, &jd1), 0);
  jd1 += 3.0 / 24.0;
  double rbp[3][3];
  eraPmat06(jd0, jd1, rbp);
  const double lst = eraGmst06(jd0, jd1, jd0, jd1) - 75.0 * kDeg;
  const double dir = 180.0 * kDeg, elev = 35.0 * kDeg;
  const double viewDir[3] = {std::cos(elev) * std::cos(dir), std::cos(elev) * std::sin(dir),
                             std::sin(elev)};
  const double right[3] = {-std::cos(dir - 90 * kDeg), -std::sin(dir - 90 * kDeg), 0};
  const double down[3] = {std::sin(elev) * std::cos(dir), std::sin(elev) * std::sin(dir),
                          -std::cos(elev)};

  for (size_t i = 0; i < std::size(kStars); ++i) {
    double v[3], vd[3];
    UnitVector(kStars[i].raHours, kStars[i].decDegrees, v);
    eraRxp(rbp, v, vd);
    double ra = 0, dec = 0;
    eraC2s(vd, &ra, &dec);
    double az = 0, alt = 0;
    eraHd2ae(lst - ra, dec, 40.0 * kDeg, &az, &alt);
    const double s[3] = {std::cos(alt) * std::cos(az), std::cos(alt) * std::sin(az),
                         std::sin(alt)};  // north, east, up
    ASSERT_GT(s[0] * viewDir[0] + s[1] * viewDir[1] + s[2] * viewDir[2], 0.2) << kStars[i].name;
    const double x = 416 + 300 * (s[0] * right[0] + s[1] * right[1] + s[2] * right[2]);
    const double y = 312 + 300 * (s[0] * down[0] + s[1] * down[1] + s[2] * down[2]);

    const ScreenPoint pt = ProjectStar(view, ranks[i]);
    ASSERT_TRUE(IsDrawable(pt)) << kStars[i].name;
    EXPECT_NEAR(pt.x, x, 2.0) << kStars[i].name << " altitude " << alt / kDeg;
    EXPECT_NEAR(pt.y, y, 2.0) << kStars[i].name << " azimuth " << az / kDeg;
  }
}

}  // namespace
}  // namespace caelorim
