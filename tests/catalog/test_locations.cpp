// The place table and the observer's values each place gives.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "catalog/locations.hpp"

namespace caelorim {
namespace {

int IndexOf(const char* name) {
  for (int i = 0; i < kLocationCount; ++i) {
    if (std::strcmp(LocationNames[i], name) == 0) return i;
  }
  ADD_FAILURE() << "no place named " << name;
  return 0;
}

TEST(LocationTable, NamesFitTheirFieldAndPagesEndInSwitches) {
  for (int i = 0; i < kLocationCount; ++i) {
    const size_t length = strnlen(LocationNames[i], kLocationNameSize);
    EXPECT_LT(length, size_t(kLocationNameSize)) << "entry " << i << " is not terminated";
    EXPECT_GT(length, 0u) << "entry " << i;
  }
  EXPECT_STREQ(LocationName(3), "Albuquerque NM");
  EXPECT_STREQ(LocationName(27), "CorpusChristiTX");
  EXPECT_STREQ(LocationName(118), "Winnipeg Man");
  EXPECT_STREQ(LocationName(119), "More Locations");
  EXPECT_STREQ(LocationName(120), "Dawson");
  EXPECT_STREQ(LocationName(204), "HoChi Minh City");
  EXPECT_STREQ(LocationName(238), "Equator");
  EXPECT_STREQ(LocationName(239), "US and Canada");
  EXPECT_STREQ(LocationName(-1), "");
  EXPECT_STREQ(LocationName(240), "");
}

TEST(LocationTable, RecordsStayInTheirRanges) {
  for (int i = 0; i < kLocationCount; ++i) {
    const LocationRecord& r = LocationRecords[i];
    EXPECT_EQ(r.Flags & 0xFF00, 0) << LocationNames[i];
    EXPECT_GE(r.Latitude, 0) << LocationNames[i];
    EXPECT_LE(r.Latitude, 5400) << LocationNames[i];
    EXPECT_GE(r.Longitude, 0) << LocationNames[i];
    EXPECT_LT(r.Longitude, 21600) << LocationNames[i];
  }
}

TEST(LocationTable, TellingRowsHoldExactly) {
  struct Case {
    int index;
    const char* name;
    uint16_t flags;
    int16_t latitude;
    int16_t longitude;
  };
  const Case cases[] = {
      {39, "Fort Wayne IN", 0x000A, 2464, 5108},
      {45, "Honolulu HI", 0x0014, 1278, 9472},
      {127, "London", 0x0040, 3090, 10},
      {133, "Sydney", 0x00DC, 2035, 12530},
      {135, "Adelaide", 0x00DD, 2096, 13284},
      {145, "Berlin", 0x006E, 3152, 20795},
      {198, "Bombay", 0x0025, 1136, 17229},
      {206, "Djarkta", 0x00A2, 368, 15195},
      {236, "North Pole", 0x0000, 5400, 0},
      {237, "South Pole", 0x0080, 5400, 0},
      {238, "Equator", 0x0000, 0, 0},
      {119, "More Locations", 0x0040, 0, 0},
      {239, "US and Canada", 0x0040, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(LocationNames[c.index], c.name);
    EXPECT_EQ(LocationRecords[c.index].Flags, c.flags) << c.name;
    EXPECT_EQ(LocationRecords[c.index].Latitude, c.latitude) << c.name;
    EXPECT_EQ(LocationRecords[c.index].Longitude, c.longitude) << c.name;
  }
}

TEST(LocationTable, HalfHourZonesAndDaylightSavingFollowTheLists) {
  const std::set<std::string> halfHour = {"Adelaide", "Alice Springs", "Darwin", "Teheran", "Kabul",
                                          "Bombay",   "Calcutta",      "Delhi",  "Rangoon"};
  const std::set<std::string> noDaylightSaving = {"Fort Wayne IN", "Honolulu HI", "Indianapolis IN",
                                                  "Phoenix AZ",    "San Juan PR", "South Bend IN",
                                                  "Tucson AZ",     "Dawson",      "Regina",
                                                  "Dhahran",       "Riyadh",      "Mecca",
                                                  "Medina",        "Karachi",     "Bombay",
                                                  "Calcutta",      "Delhi",       "Rangoon",
                                                  "Bangkok",       "Hanoi",       "HoChi Minh City",
                                                  "Singapore",     "Djarkta",     "Manila",
                                                  "Lagos",         "Nairobi",     "Dar es Salaam",
                                                  "Bogota",        "Caracas",     "Quito",
                                                  "Lima",          "Panama City", "Managua",
                                                  "San Salvador",  "Mexico City", "Havana",
                                                  "Nassau",        "North Pole",  "South Pole",
                                                  "Equator"};
  for (const std::string& name : halfHour) IndexOf(name.c_str());
  for (const std::string& name : noDaylightSaving) IndexOf(name.c_str());
  for (int i = 0; i < kLocationCount; ++i) {
    const std::string name = LocationNames[i];
    const uint16_t flags = LocationRecords[i].Flags;
    EXPECT_EQ((flags & 0x01) != 0, halfHour.count(name) == 1) << name;
    EXPECT_EQ((flags & 0x40) == 0, noDaylightSaving.count(name) == 1) << name;
  }
}

TEST(LocationPlace, SetsPlaceZoneAndDaylightSavingRule) {
  struct Case {
    const char* name;
    float latitude;
    float longitude;
    float zone;
    int dstRule;
  };
  const Case cases[] = {
      {"Adelaide", -34.9333f, -138.6f, -9.5f, 2},  // south: southern rule
      {"London", 51.5f, 0.16667f, 0.0f, 1},
      {"Equator", 0.0f, 0.0f, 0.0f, 0},
      {"South Pole", -90.0f, 0.0f, 0.0f, 0},
      {"North Pole", 90.0f, 0.0f, 0.0f, 0},
      {"New York NY", 40.75f, 74.0f, 5.0f, 1},
      {"Berlin", 52.5333f, -13.4167f, -1.0f, 1},  // east of Greenwich: negative
      {"Bombay", 18.9333f, -72.85f, -5.5f, 0},
      {"Honolulu HI", 21.3f, 157.8667f, 10.0f, 0},
      {"Djarkta", -6.1333f, -106.75f, -7.0f, 0},  // south without daylight saving
  };
  for (const Case& c : cases) {
    const int index = IndexOf(c.name);
    const PlaceValues a = LocationPlace(index);
    EXPECT_NEAR(a.Latitude, c.latitude, 0.01) << c.name;
    EXPECT_NEAR(a.Longitude, c.longitude, 0.02) << c.name;
    EXPECT_EQ(a.TimeZone, c.zone) << c.name;
    EXPECT_EQ(a.DstRule, c.dstRule) << c.name;
    EXPECT_EQ(a.LocationIndex, index) << c.name;
  }
}

// Four places keep a clock that the city database gets wrong, and two have coarse database
// coordinates (Hong Kong a degree out in the sea, Rio 0.6 degree inland). The zones are the
// standard time each keeps (hours west); the coordinates the city centres of common
// gazetteers, within a tenth of a degree.
TEST(LocationPlace, CorrectedZonesAndCoordinates) {
  struct Case {
    const char* name;
    float zone;
    float latitude, longitude;  // degrees, north and west positive
  };
  const Case cases[] = {
      {"El Paso TX", 7.0f, 31.76f, 106.49f},     // mountain time
      {"Evansville IN", 6.0f, 37.97f, 87.57f},   // central time
      {"Pensacola FL", 6.0f, 30.41f, 87.22f},    // central time
      {"San Juan PR", 4.0f, 18.45f, 66.0f},      // Atlantic time
      {"Hong Kong", -8.0f, 22.28f, -114.17f},    // Central, Victoria Harbour
      {"Rio de Janeiro", 3.0f, -22.91f, 43.2f},  // Centro
  };
  for (const Case& c : cases) {
    const PlaceValues a = LocationPlace(IndexOf(c.name));
    EXPECT_EQ(a.TimeZone, c.zone) << c.name;
    EXPECT_NEAR(a.Latitude, c.latitude, 0.1) << c.name;
    EXPECT_NEAR(a.Longitude, c.longitude, 0.1) << c.name;
  }
}

TEST(LocationPlace, LongitudePastHalfACircleWestTurnsEast) {
  struct Case {
    int16_t word;
    float longitude;
  };
  const Case cases[] = {
      {10800, 180.0f},       // exactly 180 degrees stays west
      {10801, -179.98333f},  // one arc-minute more is east
      {21599, -0.016667f},   // just east of Greenwich
      {0, 0.0f},
  };
  for (const Case& c : cases) {
    const PlaceValues a = PlaceFromRecord(LocationRecord{0x0000, 0, c.word}, 5);
    EXPECT_NEAR(a.Longitude, c.longitude, 1e-4) << c.word;
    EXPECT_EQ(a.LocationIndex, 5);
  }
}

TEST(LocationPlace, ZoneWordsOfTwelveHoursAndMoreAreEast) {
  struct Case {
    uint16_t flags;
    float zone;
  };
  // Only one subtraction of 24: the largest word, 31.5 hours, stays a zone west.
  const Case cases[] = {
      {0x17, 11.5f}, {0x18, -12.0f},       {0x2E, -1.0f}, {0x2F, -0.5f},
      {0x01, 0.5f},  {0x40 | 0x2E, -1.0f}, {0x3F, 7.5f},
  };
  for (const Case& c : cases) {
    const PlaceValues a = PlaceFromRecord(LocationRecord{c.flags, 600, 100}, 3);
    EXPECT_EQ(a.TimeZone, c.zone) << c.flags;
  }
}

TEST(LocationPlace, IndexOutsideTheListAppliesTheFirstPlace) {
  const PlaceValues first = LocationPlace(0);
  for (int index : {-1, 240, 32767, -32768}) {
    const PlaceValues a = LocationPlace(index);
    EXPECT_EQ(a.LocationIndex, 0) << index;
    EXPECT_EQ(a.Latitude, first.Latitude) << index;
    EXPECT_EQ(a.Longitude, first.Longitude) << index;
  }
}

TEST(LocationPlace, PageSwitchEntryAppliesAsItsRecordSays) {
  // The pick list never applies it, but a slot file may name it: it is a place at 0, 0.
  const PlaceValues a = LocationPlace(119);
  EXPECT_EQ(a.Latitude, 0.0f);
  EXPECT_EQ(a.Longitude, 0.0f);
  EXPECT_EQ(a.TimeZone, 0.0f);
  EXPECT_EQ(a.DstRule, 1);
}

// A name typed by a user: the whole name wins over names it begins, a beginning over a part,
// letter case never matters, and the page switches are never places.
TEST(LocationTable, NamesAsTyped) {
  const struct {
    const char* typed;
    std::vector<int> places;
  } cases[] = {
      {"london", {IndexOf("London")}},
      {"NEW YORK", {IndexOf("New York NY")}},
      {"Birmingham", {IndexOf("Birmingham")}},  // not "Birmingham AL"
      {"birmingham a", {IndexOf("Birmingham AL")}},
      {"portland", {IndexOf("Portland ME"), IndexOf("Portland OR")}},
      {"york", {IndexOf("New York NY")}},
      {"rio", {IndexOf("Rio de Janeiro")}},  // a beginning before the parts (Ontario, ...)
      {"Equator", {238}},
      {"More Locations", {}},
      {"US and Canada", {}},
      {"Atlantis", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(LocationsNamed(c.typed), c.places) << c.typed;
  EXPECT_FALSE(IsPlace(119));
  EXPECT_FALSE(IsPlace(239));
  EXPECT_FALSE(IsPlace(240));
  EXPECT_TRUE(IsPlace(0));
}

}  // namespace
}  // namespace caelorim
