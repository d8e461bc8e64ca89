// The sky's grey level from the Sun's and the Moon's altitudes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "astro/sky_brightness.hpp"

namespace caelorim {
namespace {

// The largest float that is not above `bound` and the next float up, both as the bound is
// compared: in double.
float FloatAtOrBelow(double bound) {
  float f = static_cast<float>(bound);
  while (static_cast<double>(f) > bound) f = std::nextafter(f, -1.0f);
  return f;
}
float FloatAbove(double bound) {
  return std::nextafter(FloatAtOrBelow(bound), 1.0f);
}

// Each bound of the Sun's sine, with the level just above it and the level on it; the Moon
// is up throughout, so it shows wherever it is wrongly let in.
TEST(SkyGrey, EachSunBoundIsStrictAndOnTheBoundIsTheDarkerLevel) {
  const struct {
    double bound;
    uint8_t above, onOrBelow;
  } cases[] = {
      {0.1, 10, 9}, {0.05, 9, 8}, {0.0, 8, 6}, {-0.05, 6, 5}, {-0.31, 5, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SkyGreyFromSines(FloatAbove(c.bound), 0.5f), c.above) << c.bound;
    EXPECT_EQ(SkyGreyFromSines(FloatAtOrBelow(c.bound), 0.5f), c.onOrBelow) << c.bound;
  }
  // The float nearest a bound may lie above it: 0.1f is above 0.1, -0.31f below -0.31.
  EXPECT_EQ(SkyGreyFromSines(0.1f, 0.0f), 10);
  EXPECT_EQ(SkyGreyFromSines(-0.31f, 0.0f), 0);
  EXPECT_EQ(SkyGreyFromSines(0.0f, 0.0f), 6);
  EXPECT_EQ(SkyGreyFromSines(-0.0f, 0.0f), 6);
}

TEST(SkyGrey, TheMoonLightsOnlyADarkSkyAndOnlyWhenUp) {
  const float night = -0.5f;
  EXPECT_EQ(SkyGreyFromSines(night, FloatAbove(0.0)), 4);
  EXPECT_EQ(SkyGreyFromSines(night, 0.0f), 0);
  EXPECT_EQ(SkyGreyFromSines(night, -0.3f), 0);
  EXPECT_EQ(SkyGreyFromSines(-1.0f, 1.0f), 4);
  // In twilight the Moon changes nothing.
  EXPECT_EQ(SkyGreyFromSines(-0.2f, 1.0f), 5);
  EXPECT_EQ(SkyGreyFromSines(-0.2f, -1.0f), 5);
}

// A run-time vector (length 32760) at an altitude over a zenith at the north pole, turned
// by an azimuth so that all of x and y take part.
SkyVector AtAltitude(double degrees, double azimuth = 30.0) {
  const double a = degrees * M_PI / 180.0, z = azimuth * M_PI / 180.0;
  return SkyVector{static_cast<int16_t>(std::lround(32760.0 * std::cos(a) * std::cos(z))),
                   static_cast<int16_t>(std::lround(32760.0 * std::cos(a) * std::sin(z))),
                   static_cast<int16_t>(std::lround(32760.0 * std::sin(a)))};
}

TEST(SkyGrey, FromTheBodiesAltitudes) {
  const Vec3f pole{0.0f, 0.0f, 1.0f};
  const SkyVector moonUp = AtAltitude(20.0), moonDown = AtAltitude(-20.0);
  const struct {
    double sun;
    const SkyVector& moon;
    uint8_t grey;
  } cases[] = {
      {90.0, moonDown, 10}, {10.0, moonDown, 10}, {4.0, moonUp, 9},     {1.0, moonUp, 8},
      {-1.0, moonUp, 6},    {-10.0, moonUp, 5},   {-17.0, moonUp, 5},   {-20.0, moonUp, 4},
      {-20.0, moonDown, 0}, {-90.0, moonUp, 4},   {-90.0, moonDown, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeSkyGrey(AtAltitude(c.sun), c.moon, pole), c.grey) << c.sun;
  }
  // A tilted zenith: the altitude is measured against it, not against the pole.
  const float h = static_cast<float>(std::sqrt(0.5));
  const Vec3f tilted{h, 0.0f, h};
  const SkyVector towardsIt = AtAltitude(45.0, 0.0), awayFromIt = AtAltitude(-45.0, 180.0);
  EXPECT_EQ(ComputeSkyGrey(towardsIt, moonDown, tilted), 10);
  EXPECT_EQ(ComputeSkyGrey(awayFromIt, towardsIt, tilted), 4);
}

}  // namespace
}  // namespace caelorim
