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

// The altitude checked against the read-out's own of the same vector, the azimuth against
// the one the vector was made from (rounding to 16 bits moves it by under 0.005 degree).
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
    EXPECT_NEAR(CentreAzimuth(t, f, false), c[0], 0.005);
  }
}

// Near north and south the azimuth comes from both horizontal components: a catalogue
// vector (length 32767 on the unit of 32760) or a run-time one a few degrees east or west of
// the meridian is centred to within a hundredth of a degree of its own azimuth. The arc
// cosine of the north component over the cosine of the altitude went past 1 there and lost
// up to a degree (Messier 1 at its transit).
TEST(Centring, NearTheMeridianTheAzimuthIsExact) {
  const ViewFrame f = PlainFrame();
  for (double length : {32767.0, 32760.0}) {
    for (double azimuth : {0.3, 1.2, 179.6, 180.5, 183.0, 359.4, 90.0, 250.0}) {
      for (double altitude : {5.0, 30.0, 62.0}) {
        const double az = azimuth * M_PI / 180.0, alt = altitude * M_PI / 180.0;
        const SkyVector v{static_cast<int16_t>(std::lround(length * std::cos(alt) * std::cos(az))),
                          static_cast<int16_t>(std::lround(length * std::cos(alt) * std::sin(az))),
                          static_cast<int16_t>(std::lround(length * std::sin(alt)))};
        double want = std::atan2(static_cast<double>(v.Y), static_cast<double>(v.X)) * 180.0 / M_PI;
        if (want < 0) want += 360.0;
        const float got = CentreAzimuth(TargetDirection(v), f, false);
        EXPECT_NEAR(std::remainder(got - want, 360.0), 0.0, 0.01)
            << length << " " << azimuth << " " << altitude;
        EXPECT_GE(got, 0.0f);
        EXPECT_LT(got, 360.0f);
      }
    }
  }
}

// A target that never rises: the whole degree of the horizon nearest to it; none when it is
// straight below, where every horizon point is equally far.
TEST(Centring, NeverRisingTurnsToTheNearestWholeDegreeOfTheHorizon) {
  const ViewFrame f = PlainFrame();
  EXPECT_EQ(CentreAzimuth(TargetDirection(Toward(200.3, -80.0)), f, true), 200.0f);
  EXPECT_EQ(CentreAzimuth(TargetDirection(Toward(0.2, -60.0)), f, true), 1.0f);
  EXPECT_EQ(CentreAzimuth(TargetDirection(Toward(359.7, -60.0)), f, true), 359.0f);
  EXPECT_EQ(CentreAzimuth(TargetDirection(SkyVector{0, 0, -32760}), f, true), 0.0f);
}

}  // namespace
}  // namespace caelorim
