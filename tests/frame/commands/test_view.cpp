// The steps, limits and wrap-arounds of the view, zoom and star-count commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../test_dispatch_harness.hpp"
#include "frame/commands/keys.hpp"

namespace caelorim {
namespace {

using testing::Harness;

// The key name goes to PressName; both values are directions in degrees.
struct DirCase {
  const char* key;
  float from, to;
};

// Right and Left step 10 degrees, and the Alt and Ctrl forms step 1. Going down past 0 wraps to
// just under 360, e.g. Left from 0 gives 350. n, e, s and w set 0, 90, 180 and 270 whatever the
// start. Right from 350 ends on 360, while Alt-Right from 359 ends on 0.
TEST(DirectionCommands, StepAndWrap) {
  const DirCase cases[] = {
      {"Right", 355, 5},
      {"Right", 350, 360},  // 360 is kept, not turned into 0
      {"Right", 360, 10},
      {"Left", 5, 355},
      {"Left", 0, 350},
      {"Alt-Right", 359, 0},
      {"Ctrl-Right", 358, 359},
      {"Ctrl-Left", 0, 359},
      {"Alt-Left", 0.5f, 359.5f},
      {"n", 123, 0},
      {"e", 0, 90},
      {"s", 0, 180},
      {"w", 0, 270},
  };
  // Fresh Harness for each case, so only the set direction differs between runs.
  for (const DirCase& c : cases) {
    SCOPED_TRACE(c.key);
    Harness h;
    h.p.live.Dir = c.from;
    h.PressName(c.key);
    EXPECT_FLOAT_EQ(h.p.live.Dir, c.to);
  }
}

// keys lets a Home or End prefix come before the key. turboStops says whether the case must end a
// running TURBO.
struct ElevCase {
  std::vector<const char*> keys;
  float from, to;
  bool turboStops;
};

// Up and Down step 5, PgUp and PgDn step 10, and the Ctrl and Alt forms step 1. Down from 3 would
// pass 0, so it is held at 0 and TURBO ends. Down from 5 lands exactly on 0 and TURBO goes on.
// Ctrl-Up moves 88.5 to 89.5 but leaves 89 where it is. Home gives 45 for both keys; End gives 90
// for Up and 0 for Down.
TEST(ElevationCommands, StepsLimitsAndPrefixes) {
  const ElevCase cases[] = {
      {{"Up"}, 88, 90, false},           {{"Down"}, 3, 0, true},
      {{"Down"}, 5, 0, false},    // lands on 0 without passing it
      {{"Down"}, -30, 0, true},   // below 0 from PgDn: Down lands on 0
      {{"Up"}, -30, -25, false},  // Up has no lower bound
      {{"PgUp"}, 80, 90, false},         {{"PgDn"}, -80, -90, false},
      {{"Ctrl-Up"}, 89, 89, false},      {{"Ctrl-Up"}, 88.5f, 89.5f, false},
      {{"Alt-Down"}, 1, 1, false},       {{"Ctrl-Down"}, 1.5f, 0.5f, false},
      {{"Home", "Up"}, 10, 45, false},   {{"End", "Up"}, 10, 90, false},
      {{"Home", "Down"}, 10, 45, false}, {{"End", "Down"}, 10, 0, false},
  };
  for (const ElevCase& c : cases) {
    SCOPED_TRACE(std::string(c.keys.back()) + " from " + std::to_string(c.from));
    Harness h;
    h.p.live.Elev = c.from;
    // TurboOn is expected to stay 1 unless the case reaches a limit that ends TURBO.
    h.PressWithTurbo(c.keys);
    EXPECT_FLOAT_EQ(h.p.live.Elev, c.to);
    EXPECT_EQ(h.p.settings.TurboOn, c.turboStops ? 0 : 1);
  }
}

// The loop is capped at 100 presses so a ladder that never reaches 65 fails instead of hanging.
// From 1 the ladder gives 13 values up to 7.5, 10 up to 20 and 18 up to 65.
TEST(ZoomCommands, LadderOfZ) {
  Harness h;
  h.p.live.Zoom = 1.0f;
  std::vector<float> seen;
  for (int i = 0; i < 100; ++i) {
    h.PressName("z");
    seen.push_back(h.p.live.Zoom);
    if (h.p.live.Zoom == 65.0f) break;
  }
  // 0.5 steps below 7.5, 1.25 steps below 20, then 2.5 steps up to 65.
  std::vector<float> expected;
  // 0.5, 1.25 and 2.5 are exact in binary, so these float loops build the exact values that
  // EXPECT_EQ compares.
  for (float z = 1.5f; z <= 7.5f; z += 0.5f) expected.push_back(z);
  for (float z = 8.75f; z <= 20.0f; z += 1.25f) expected.push_back(z);
  for (float z = 22.5f; z <= 65.0f; z += 2.5f) expected.push_back(z);
  EXPECT_EQ(seen, expected);
  // ZoomFactor is a tenth of Zoom: 65 gives 6.5.
  EXPECT_FLOAT_EQ(h.p.live.ZoomFactor, 6.5f);
  EXPECT_EQ(h.p.flags.ViewUpdateLevel, 1);
}

struct ZoomCase {
  std::vector<const char*> keys;
  float from, to;
  bool turboStops;
};

// z and Z both choose the step from the current value: 0.5 below 7.5, 1.25 below 20, otherwise
// 2.5. So Z from 7.5 takes 1.25 to 6.25, and Z from 20 takes 2.5 to 17.5. Reaching 1 or 65 exactly
// keeps TURBO going; pressing on at the limit ends it. Home gives 5 and End gives 65.
TEST(ZoomCommands, StepsAndLimits) {
  const ZoomCase cases[] = {
      {{"z"}, 7, 7.5f, false},
      {{"z", "z"}, 7, 8.75f, false},
      {{"Z"}, 7.5f, 6.25f, false},  // 'Z' does not retrace the ladder
      {{"Z"}, 20, 17.5f, false},
      {{"Z"}, 1.5f, 1, true},
      {{"Z"}, 1, 1, true},
      {{"z"}, 65, 65, true},
      {{"z"}, 62.5f, 65, false},
      {{"Alt-Z"}, 65.1f, 65, false},
      {{"Alt-Z"}, 65, 65.05f, false},
      {{"Ctrl-Z"}, 1.04f, 1, false},
      {{"Home", "z"}, 30, 5, false},
      {{"End", "z"}, 3, 65, false},
  };
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(std::string(c.keys.back()) + " from " + std::to_string(c.from));
    Harness h;
    h.p.live.Zoom = c.from;
    h.PressWithTurbo(c.keys);
    EXPECT_FLOAT_EQ(h.p.live.Zoom, c.to);
    // Each zoom command keeps ZoomFactor at one tenth of Zoom.
    EXPECT_FLOAT_EQ(h.p.live.ZoomFactor, c.to * 0.1f);
    EXPECT_EQ(h.p.flags.ViewUpdateLevel, 1);
    EXPECT_EQ(h.p.settings.TurboOn, c.turboStops ? 0 : 1);
  }
}

// The expected value adds 0.05 in double and only then narrows to float, so the test pins down
// which rounding the fine step uses.
TEST(ZoomCommands, FineStepUsesTheDoubleConstant) {
  Harness h;
  h.p.live.Zoom = 10.0f;
  h.PressName("Alt-Z");
  EXPECT_EQ(h.p.live.Zoom, static_cast<float>(10.0 + 0.05));
}

// Each x flips Mirror, starting from the harness value 0.
TEST(MirrorCommand, Toggles) {
  Harness h;
  h.PressName("x");
  EXPECT_EQ(h.p.settings.Mirror, 1);
  h.PressName("x");
  EXPECT_EQ(h.p.settings.Mirror, 0);
}

// At CatalogueLevel 3 the ladder runs in steps of 10 up to 100, 100 up to 2000 and 1000 up to
// 25000, which gives 48 values. The upward loop ends once 25000 is reached.
TEST(StarCountCommands, LadderOfBAndB) {
  Harness h;
  h.p.flags.CatalogueLevel = 3;
  h.p.settings.StarCount = 50;
  std::vector<int> up{50};
  while (h.p.settings.StarCount < 25000) {
    h.PressName("b");
    up.push_back(h.p.settings.StarCount);
  }
  std::vector<int> expected;
  for (int n = 50; n <= 100; n += 10) expected.push_back(n);
  for (int n = 200; n <= 2000; n += 100) expected.push_back(n);
  for (int n = 3000; n <= 25000; n += 1000) expected.push_back(n);
  EXPECT_EQ(up, expected);

  // B walks from the top, so the list is reversed to compare it in rising order with the same
  // ladder.
  std::vector<int> down{25000};
  while (h.p.settings.StarCount > 50) {
    h.PressName("B");
    down.push_back(h.p.settings.StarCount);
  }
  std::reverse(down.begin(), down.end());
  EXPECT_EQ(down, expected) << "'B' walks the same ladder back";
}

struct StarCase {
  std::vector<const char*> keys;
  uint8_t level;
  int from, to;
};

// The top of the count depends on CatalogueLevel: level 1 stops at 7000, and level 3 at 25000.
// Home b gives 300. B at 50 and Ctrl-B at 10 leave the count unchanged. Ctrl-B moves 20 down to
// 10.
TEST(StarCountCommands, StepsAndLimits) {
  const StarCase cases[] = {
      {{"b"}, 3, 90, 100},           {{"b", "b"}, 3, 90, 200},     {{"B"}, 3, 200, 100},
      {{"B", "B"}, 3, 200, 90},      {{"B"}, 3, 50, 50},           {{"b"}, 1, 7000, 7000},
      {{"b"}, 2, 14500, 15000},      {{"End", "b"}, 1, 300, 7000}, {{"End", "b"}, 3, 300, 25000},
      {{"Home", "b"}, 3, 9000, 300}, {{"Alt-B"}, 1, 6995, 7000},   {{"Alt-B"}, 3, 100, 110},
      {{"Ctrl-B"}, 3, 20, 10},       {{"Ctrl-B"}, 3, 10, 10},
  };
  for (const StarCase& c : cases) {
    SCOPED_TRACE(std::string(c.keys.back()) + " from " + std::to_string(c.from));
    Harness h;
    h.p.flags.CatalogueLevel = c.level;
    h.p.settings.StarCount = static_cast<int16_t>(c.from);
    // Keys are pressed without TURBO here, so only the count is checked.
    for (const char* key : c.keys) h.PressName(key);
    EXPECT_EQ(h.p.settings.StarCount, c.to);
  }
}

TEST(StarCountCommands, FewerStopsTurboAtFifty) {
  Harness h;
  // With TURBO running on 'B', each idle call repeats one B step of 10 from 70.
  h.p.settings.StarCount = 70;
  h.p.settings.TurboOn = 1;
  h.p.settings.TurboKey = 'B';
  h.Idle();  // TURBO repetition
  EXPECT_EQ(h.p.settings.StarCount, 60);
  EXPECT_EQ(h.p.settings.TurboOn, 1);
  h.Idle();  // 50 is "50 or less": the limit is reached and TURBO ends
  EXPECT_EQ(h.p.settings.StarCount, 50);
  EXPECT_EQ(h.p.settings.TurboOn, 0);
}

// Seven + presses end at 5 and seven - presses end at 0, so brightness stays within 0..5 in these
// presses; a single - moves it by 1.
TEST(StarAppearanceCommands, InflateAndBrightness) {
  Harness h;
  h.PressName("i");
  EXPECT_EQ(h.p.settings.Inflate, 0);
  for (int i = 0; i < 7; ++i) h.PressName("+");
  EXPECT_EQ(h.p.settings.StarBright, 5);
  h.PressName("-");
  EXPECT_EQ(h.p.settings.StarBright, 4);
  for (int i = 0; i < 7; ++i) h.PressName("-");
  EXPECT_EQ(h.p.settings.StarBright, 0);
}

}  // namespace
}  // namespace caelorim
