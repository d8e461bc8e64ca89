// The magnitude of a star number and the compass name of an azimuth.
#include <gtest/gtest.h>

#include <string>

#include "ui/panel.hpp"

namespace caelorim {
namespace {

std::string Magnitude(int starNumber) {
  MagnitudeText t = MagTemplate;
  FormatMagnitude(starNumber, t);
  return t.data();
}

TEST(FormatMagnitude, TheMagnitudeTable) {
  struct Case {
    int star;
    const char* shown;
  };
  // The stated examples, and the step edges either side of some table entries.
  const Case cases[] = {
      {1, "Mag-1.5"},     {2, "Mag-0.5"},     {3, "Mag 0.0"},    {6, "Mag 0.1"},
      {8, "Mag 0.4"},     {13, "Mag 0.9"},    {14, "Mag 1.0"},   {17, "Mag 1.0"},
      {18, "Mag 1.1"},    {19, "Mag 1.3"},    {21, "Mag 1.3"},   {22, "Mag 1.4"},
      {3000, "Mag 5.5"},  {3071, "Mag 5.5"},  {3072, "Mag 5.6"}, {7000, "Mag 6.3"},
      {25000, "Mag 7.5"}, {25001, "Mag 7.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Magnitude(c.star), c.shown) << "star " << c.star;
}

TEST(FormatMagnitude, EveryStepOfTheTableIsATenth) {
  // Past the bright stars each entry is the last star number of its tenth: magnitude
  // (i + 9) / 10 runs from star MagSteps[i - 1] + 1 to MagSteps[i].
  for (int i = 5; i < kMagStepCount; ++i) {
    const int k = i + 9;
    const std::string shown = std::string("Mag ") + static_cast<char>('0' + k / 10) + "." +
                              static_cast<char>('0' + k % 10);
    EXPECT_EQ(Magnitude(MagSteps[i]), shown) << "entry " << i;
    EXPECT_EQ(Magnitude(MagSteps[i - 1] + 1), shown) << "entry " << i;
  }
}

TEST(FormatMagnitude, ReusedTemplateKeepsOnlyTheDigitsItWrites) {
  // The sign is written only for the brightest stars; a reused template keeps the last one,
  // which is why the read-out starts from a fresh copy.
  MagnitudeText t = MagTemplate;
  FormatMagnitude(1, t);
  FormatMagnitude(3000, t);
  EXPECT_EQ(std::string(t.data()), "Mag-5.5");
}

TEST(FormatMagnitude, OutOfRangeNumbersStayInsideTheTables) {
  EXPECT_EQ(Magnitude(0), "Mag-1.5");
  EXPECT_EQ(Magnitude(-7), "Mag-1.5");
  EXPECT_EQ(Magnitude(32767), "Mag 7.5");
}

TEST(CompassName, MainAndIntermediatePoints) {
  struct Case {
    float dir;
    const char* name;
  };
  const Case cases[] = {
      {0.0f, "North"},   {4.4f, "North"},   {4.6f, "NNE"},   {40.4f, "NNE"},   {40.6f, "NE"},
      {90.0f, "East"},   {180.0f, "South"}, {200.0f, "SSW"}, {270.0f, "West"}, {315.0f, "NW"},
      {355.0f, "NNW"},   {356.0f, "North"},  // past nine tenths of the last sector: wraps to North
      {360.0f, "North"},                     // reachable with the ten-degree turn
  };
  for (const Case& c : cases) EXPECT_STREQ(CompassName(c.dir), c.name) << c.dir;
}

}  // namespace
}  // namespace caelorim
