// The azimuth and altitude a centring turns the view to, in a plain observer's frame (north
// along x, east along y, the zenith along z).
#include <gtest/gtest.h>

#include <cmath>

#include "astro/centring.hpp"
#include "astro/pointing.hpp"

namespace caelorim {
namespace {

ViewFrame PlainFrame() {
  ViewFrame f;
  f.northPoint = Vec3f{1.0f, 0.0f, 0.0f};
  f.eastPoint = Vec3f{0.0f, 1.0f, 0.0f};
  f.zenith = Vec3f{0.0f, 0.0f, 1.0f};
  return f;
}

SkyVector Toward(double azimuthDeg, double altitudeDeg) {
  const double az = azimuthDeg * M_PI / 180.0, alt = altitudeDeg * M_PI / 180.0;
  return SkyVector{static_cast<int16_t>(std::lround(32760.0 * std::cos(alt) * std::cos(az))),
                   static_cast<int16_t>(std::lround(32760.0 * std::cos(alt) * std::sin(az))),
                   static_cast<int16_t>(std::lround(32760.0 * std::sin(alt)))};
}

// Checked against the read-out's own altitude and azimuth of the same vector.
TEST(Centring, AboveTheHorizonLooksStraightAtTheTarget) {
  const ViewFrame f = PlainFrame();
  const double cases[][2] = {{0.5, 10.0},   {45.0, 0.0},   {135.0, 60.0},
                             {181.0, 30.0}, {270.0, 85.0}, {359.0, 5.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    const SkyVector v = Toward(c[0], c[1]);
    const Vec3f t = TargetDirection(v);
    const double alt = AltitudeDegrees(DotVec(f.zenith, t));
    const HorizonPosition want = HorizonCoordinates(v, f);
    EXPECT_NEAR(alt, want.altitude, 1e-4);
    EXPECT_NEAR(CentreAzimuth(t, f, alt, false), want.azimuth, 1e-3);
  }
}

// A target that never rises: the whole degree of the horizon nearest to it; none when it is
// straight below, where every horizon point is equally far.
TEST(Centring, NeverRisingTurnsToTheNearestWholeDegreeOfTheHorizon) {
  const ViewFrame f = PlainFrame();
  EXPECT_EQ(CentreAzimuth(TargetDirection(Toward(200.3, -80.0)), f, 0.0, true), 200.0f);
  EXPECT_EQ(CentreAzimuth(TargetDirection(Toward(0.2, -60.0)), f, 0.0, true), 1.0f);
  EXPECT_EQ(CentreAzimuth(TargetDirection(Toward(359.7, -60.0)), f, 0.0, true), 359.0f);
  EXPECT_EQ(CentreAzimuth(TargetDirection(SkyVector{0, 0, -32760}), f, 0.0, true), 0.0f);
}

}  // namespace
}  // namespace caelorim
