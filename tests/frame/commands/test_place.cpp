// The location list steps and the latitude and longitude nudges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../test_dispatch_harness.hpp"
#include "catalog/locations.hpp"

namespace caelorim {
namespace {

using testing::Harness;

// Keys pressed in order from LocationIndex "from". "to" and "previous" are the expected
// LocationIndex and PrevLocation afterwards.
struct ListCase {
  std::vector<const char*> keys;
  int from, to, previous;
};

TEST(LocationCommands, StepSkipAndWrap) {
  // Alt-L steps up and Ctrl-L steps down. 0 and 238 wrap into each other. Home and End before "l"
  // jump to 0 and 238.
  const ListCase cases[] = {
      {{"Alt-L"}, 118, 120, 118},  // 119 only switches the pick list's page
      {{"Ctrl-L"}, 120, 118, 120}, {{"Ctrl-L"}, 0, 238, 0},    {{"Alt-L"}, 238, 0, 238},
      {{"Alt-L"}, 5, 6, 5},        {{"Home", "l"}, 45, 0, 45}, {{"End", "l"}, 45, 238, 45},
      {{"l"}, 45, 45, 45},  // the pick list left with Esc keeps the place
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(std::string(c.keys.back()) + " from " + std::to_string(c.from));
    Harness h;
    h.p.settings.LocationIndex = static_cast<int16_t>(c.from);
    // Cleared so the check below shows the press applied a place.
    h.p.settings.LocationValid = 0;
    for (const char* key : c.keys) h.PressName(key);
    EXPECT_EQ(h.p.settings.LocationIndex, c.to);
    EXPECT_EQ(h.p.settings.PrevLocation, c.previous);
    EXPECT_EQ(h.p.settings.LocationValid, 1) << "the place was applied";
    EXPECT_EQ(h.p.flags.FrameDirty, 1);

    // The expected coordinates come from applying the target place to a copy, so the table needs
    // no coordinates.
    SettingsBlock expectedBlock = h.p.settings;
    LiveSettings expectedLive = h.p.live;
    ApplyLocation(c.to, expectedBlock, expectedLive);
    EXPECT_EQ(h.p.live.Latitude, expectedLive.Latitude);
    EXPECT_EQ(h.p.live.Longitude, expectedLive.Longitude);
    EXPECT_EQ(h.p.live.TimeZone, expectedLive.TimeZone);
  }
}

// Alt-L moves 127 to 128. Each "L" then swaps the current and previous places.
TEST(LocationCommands, SwapGoesBackAndForth) {
  Harness h;
  h.p.settings.LocationIndex = 127;
  h.PressName("Alt-L");
  h.PressName("L");
  EXPECT_EQ(h.p.settings.LocationIndex, 127);
  EXPECT_EQ(h.p.settings.PrevLocation, 128);
  h.PressName("L");
  EXPECT_EQ(h.p.settings.LocationIndex, 128);
  EXPECT_EQ(h.p.settings.PrevLocation, 127);
}

TEST(LocationCommands, TheLocationKeyEndsItsOwnTurbo) {
  Harness h;
  h.p.settings.TurboOn = 1;
  h.p.settings.TurboKey = 'l';
  h.p.dispatch.PrefixMode = 1;
  h.Idle();  // one TURBO repetition of Home 'l'
  EXPECT_EQ(h.p.settings.TurboOn, 0);
  // Home with "l" jumps to place 0, and the TURBO of its own key ends.
  EXPECT_EQ(h.p.settings.LocationIndex, 0);
}

struct NudgeCase {
  const char* key;
  float lat, lon;
  float toLat, toLon;
  // Whether the press, made under TURBO, ends TURBO; only presses that reach a latitude limit do.
  bool turboStops;
};

TEST(PlaceNudges, LatitudeLongitudeAndHemisphere) {
  // Each nudge is 0.25 degrees. Alt-N stops at 90, even from 89.9, and Alt-S stops at -90. Alt-W
  // adds to the longitude and Alt-E subtracts. 180 + 0.25 wraps to -179.75, and -179.75 - 0.25
  // gives 180. Alt-F negates the latitude.
  const NudgeCase cases[] = {
      {"Alt-N", 40, 0, 40.25f, 0, false},
      {"Alt-N", 90, 0, 90, 0, true},
      {"Alt-N", 89.9f, 0, 90, 0, true},
      {"Alt-S", -90, 0, -90, 0, true},
      {"Alt-S", 0, 0, -0.25f, 0, false},
      {"Alt-W", 0, 100, 0, 100.25f, false},
      {"Alt-E", 0, 100, 0, 99.75f, false},
      // Longitude stays within (-180, 180]: the slot file's signed hundredths hold it.
      {"Alt-W", 0, 180, 0, -179.75f, false},
      {"Alt-W", 0, 179.75f, 0, 180, false},
      {"Alt-E", 0, -179.75f, 0, 180, false},
      {"Alt-F", 51.5f, 0, -51.5f, 0, false},
  };
  for (const NudgeCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.lat) + ", " +
                 std::to_string(c.lon));
    Harness h;
    h.p.live.Latitude = c.lat;
    h.p.live.Longitude = c.lon;
    h.PressWithTurbo({c.key});
    EXPECT_FLOAT_EQ(h.p.live.Latitude, c.toLat);
    EXPECT_FLOAT_EQ(h.p.live.Longitude, c.toLon);
    // A nudged place matches no list entry, so LocationValid drops to 0.
    EXPECT_EQ(h.p.settings.LocationValid, 0);
    EXPECT_EQ(h.p.flags.FrameDirty, 1);
    EXPECT_EQ(h.p.settings.TurboOn, c.turboStops ? 0 : 1);
  }
}

// Home and End change nothing here: each key still moves by 0.25.
TEST(PlaceNudges, PrefixesDoNotChangeTheLatitudeSteps) {
  Harness h;
  h.p.live.Latitude = 10;
  h.PressName("Home");
  h.PressName("Alt-N");
  EXPECT_FLOAT_EQ(h.p.live.Latitude, 10.25f);
  h.PressName("End");
  h.PressName("Alt-S");
  EXPECT_FLOAT_EQ(h.p.live.Latitude, 10.0f);
}

TEST(PlaceNudges, LongitudeWalkedAllTheWayRoundStaysStorable) {
  Harness h;
  h.p.live.Longitude = 0;
  // 2000 steps of 0.25 wrap the longitude past 180 more than once.
  for (int i = 0; i < 2000; ++i) h.PressName("Alt-W");
  EXPECT_GT(h.p.live.Longitude, -180.0f);
  EXPECT_LE(h.p.live.Longitude, 180.0f);
  EXPECT_NEAR(h.p.live.Longitude, 140.0f, 0.01f);  // 500 degrees west = 140 west
}

}  // namespace
}  // namespace caelorim
