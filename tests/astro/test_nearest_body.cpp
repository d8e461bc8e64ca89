// The body under the pointer.
#include <gtest/gtest.h>

#include "astro/nearest_body.hpp"

namespace caelorim {
namespace {

TEST(NearestBody, WithinTwoPointEightThreePixelsAndTheLastWins) {
  BodyXY screen[kBodyCount];
  for (BodyXY& b : screen) b = {kOffChart, kOffChart};
  screen[kSun] = {200, 200};
  screen[kMars] = {300, 300};
  EXPECT_EQ(NearestBody(200, 200, screen), kSun);
  EXPECT_EQ(NearestBody(202, 201, screen), kSun);     // 5 < 8
  EXPECT_EQ(NearestBody(202, 202, screen), kNoBody);  // 8 is not below 8
  EXPECT_EQ(NearestBody(298, 302, screen), kNoBody);
  EXPECT_EQ(NearestBody(301, 299, screen), kMars);
  // The Moon over the Sun: the higher body number wins.
  screen[kMoon] = {201, 200};
  EXPECT_EQ(NearestBody(200, 200, screen), kMoon);
  // Off-chart bodies and the Earth sit at (1000, 1000), beyond every canvas point.
  EXPECT_EQ(NearestBody(831, 623, screen), kNoBody);
}

}  // namespace
}  // namespace caelorim
