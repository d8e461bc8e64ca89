// --place as scripts and links give it: names of the list and coordinates, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "catalog/locations.hpp"
#include "frame/settings.hpp"
#include "host/options.hpp"
#include "host/place_option.hpp"

namespace caelorim::host {
namespace {

TEST(PlaceOption, NamesPickAPlaceOfTheList) {
  std::string error;
  const auto sydney = ParsePlaceOption("sydney", error);
  ASSERT_TRUE(sydney) << error;
  EXPECT_EQ(sydney->kind, StartPlace::Kind::Listed);
  EXPECT_STREQ(LocationName(sydney->LocationIndex), "Sydney");
  // Through the option reader, as the command line gives it.
  const OptionsResult r = ParseHostOptions({"--place=Mt Palomar CA"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.place.kind, StartPlace::Kind::Listed);
  EXPECT_EQ(r.options.place.LocationIndex, 1);
}

TEST(PlaceOption, NoneOrSeveralListTheCandidatesOneToALine) {
  std::string error;
  EXPECT_FALSE(ParsePlaceOption("Portland", error));
  EXPECT_EQ(error, "more than one place is named Portland:\n  Portland ME\n  Portland OR");
  EXPECT_FALSE(ParsePlaceOption("Atlantis", error));
  EXPECT_EQ(error.rfind("no place is named Atlantis; the places are:\n  Greenwich\n", 0), 0u);
  EXPECT_NE(error.find("\n  Equator"), std::string::npos);
  EXPECT_EQ(error.find("More Locations"), std::string::npos);
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), kLocationCount - 2);
  EXPECT_FALSE(ParsePlaceOption("\x1b[2J", error));
  EXPECT_NE(error.find("\\x1B[2J"), std::string::npos);
}

// Degrees north and east, zones east of Greenwich, as people write them; the program keeps
// longitudes westward and zones as the hours that bring local time to universal time.
TEST(PlaceOption, CoordinatesAndZones) {
  const struct {
    const char* text;
    float latitude, westLongitude, timeZone;
  } cases[] = {
      {"51.48,-0.0015", 51.48f, 0.0015f, 0.0f},
      {"-33.87,151.21", -33.87f, -151.21f, -10.0f},  // zone from the longitude: +10
      {"40.7,-74", 40.7f, 74.0f, 5.0f},
      {"40.7,-74,-4", 40.7f, 74.0f, 4.0f},
      {"19.07,72.88,5:30", 19.07f, -72.88f, -5.5f},
      {"-12.05,-77.04,-5:00", -12.05f, 77.04f, 5.0f},
      {"+64.1,-21.9,+0", 64.1f, 21.9f, 0.0f},
      {"90,180", 90.0f, 180.0f, -12.0f},
      {"-90,-180,14", -90.0f, 180.0f, -14.0f},
      {"0,-7.4", 0.0f, 7.4f, 0.0f},  // -7.4 / 15 rounds to 0
  };
  for (const auto& c : cases) {
    std::string error;
    const auto place = ParsePlaceOption(c.text, error);
    ASSERT_TRUE(place) << c.text << ": " << error;
    EXPECT_EQ(place->kind, StartPlace::Kind::Coordinates) << c.text;
    EXPECT_FLOAT_EQ(place->Latitude, c.latitude) << c.text;
    EXPECT_FLOAT_EQ(place->Longitude, c.westLongitude) << c.text;
    EXPECT_FLOAT_EQ(place->TimeZone, c.timeZone) << c.text;
    EXPECT_FALSE(std::signbit(place->TimeZone) && place->TimeZone == 0.0f) << c.text;
  }
}

TEST(PlaceOption, CoordinatesOutOfRangeOrMalformedAreRefused) {
  const char* refused[] = {"90.5,0",     "0,180.01", "0,0,14.5", "0,0,-12.5", "a,b",   "1,2,3,4",
                           "0,0,5:60",   "0,,1",     ",",        "0,0,",      "1e1,2", "0,0,5:3",
                           "0,0,5.5:30", "0,0,+-1",  "nan,0",    "0,inf",     "0x1,2", " 1,2"};
  for (const char* text : refused) {
    std::string error;
    EXPECT_FALSE(ParsePlaceOption(text, error)) << text;
    EXPECT_EQ(error.rfind("bad --place value", 0), 0u) << text;
    const OptionsResult r = ParseHostOptions({std::string("--place=") + text});
    EXPECT_EQ(r.error, error) << text;
  }
  EXPECT_NE(ParseHostOptions({"--place="}).error, "");
}

// What start-up does with the place once the slot has given its own.
TEST(PlaceOption, AppliedAsTheListOrTheNudgesWould) {
  SettingsBlock block;
  LiveSettings live;
  ApplyLocation(127, block, live);  // London, as a slot left it
  StartPlace listed;
  listed.kind = StartPlace::Kind::Listed;
  listed.LocationIndex = 133;  // Sydney
  ApplyStartPlace(listed, block, live);
  EXPECT_EQ(block.LocationIndex, 133);
  EXPECT_EQ(block.PrevLocation, 127);
  EXPECT_EQ(block.DstRule, 2);
  EXPECT_EQ(block.LocationValid, 1);
  EXPECT_FLOAT_EQ(live.TimeZone, -10.0f);

  std::string error;
  const auto here = ParsePlaceOption("47.37,8.54", error);
  ASSERT_TRUE(here);
  ApplyStartPlace(*here, block, live);
  EXPECT_EQ(block.LocationIndex, 133);  // shown as "moved from Sydney"
  EXPECT_EQ(block.LocationValid, 0);
  EXPECT_EQ(block.DstRule, 0);
  EXPECT_FLOAT_EQ(live.Latitude, 47.37f);
  EXPECT_FLOAT_EQ(live.Longitude, -8.54f);
  EXPECT_FLOAT_EQ(live.TimeZone, -1.0f);

  const SettingsBlock before = block;
  ApplyStartPlace(StartPlace{}, block, live);
  EXPECT_EQ(std::memcmp(&before, &block, sizeof block), 0);
}

}  // namespace
}  // namespace caelorim::host
