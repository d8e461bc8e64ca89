// Auto mode through the dispatcher: the speed ladders, the step after every call, the
// sidereal run, and real-time mode following the DOS clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "frame/commands_keys.hpp"
#include "platform/dos_clock.hpp"
#include "test_dispatch_harness.hpp"

namespace caelorim {
namespace {

using testing::Harness;

void SetTime(SkyTime& t, int year, int month0, int day0, int hour, float minutes) {
  t.Year = static_cast<int16_t>(year);
  t.Month = static_cast<int16_t>(month0);
  t.Day = static_cast<int16_t>(day0);
  t.Hour = static_cast<int16_t>(hour);
  t.Minutes = minutes;
}

TEST(AutoSpeed, MinuteLadder) {
  const struct {
    float from;
    uint16_t key;
    float to;
  } cases[] = {
      {0.3f, '>', 1.0f},   {5.0f, '>', 6.0f}, {59.5f, '>', 60.0f},
      {60.0f, '>', 60.0f}, {1.0f, '<', 0.9f}, {0.1f, '<', 0.1f},
      {5.0f, '<', 4.0f},   {1.5f, '<', 0.5f}, {0.2f, '<', 0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    Harness h;
    h.p.live.AutoTSpeed = c.from;
    h.Press(c.key);
    EXPECT_FLOAT_EQ(h.p.live.AutoTSpeed, c.to);
  }
}

// Walking down from 1 in tenths must end on 0.1 itself (stored as 1 tenth), never creep
// under it or stop at a value whose stored tenths read back as 0.
TEST(AutoSpeed, TenthsWalkDownToTheFloorAndStay) {
  Harness h;
  h.p.live.AutoTSpeed = 3.0f;
  for (int i = 0; i < 15; ++i) h.Press('<');
  EXPECT_FLOAT_EQ(h.p.live.AutoTSpeed, 0.1f);
  EXPECT_EQ(static_cast<int>(h.p.live.AutoTSpeed * 10.0f), 1);
  h.Press('>');
  EXPECT_FLOAT_EQ(h.p.live.AutoTSpeed, 1.0f);
}

TEST(AutoSpeed, DayLadderStaysWithin1And30) {
  Harness h;
  h.Press(keys::AltA);
  ASSERT_EQ(h.p.settings.AutoType, 1);
  h.p.settings.AutoDSpeed = 29;
  h.Press('>');
  h.Press('>');
  EXPECT_EQ(h.p.settings.AutoDSpeed, 30);
  h.p.settings.AutoDSpeed = 2;
  h.Press('<');
  h.Press('<');
  EXPECT_EQ(h.p.settings.AutoDSpeed, 1);
  EXPECT_FLOAT_EQ(h.p.live.AutoTSpeed, 5.0f);  // the minute speed is not touched
}

TEST(AutoStep, RunsAfterEveryCallForwardAndBackward) {
  Harness h;
  SetTime(h.p.time, 2024, 11, 30, 23, 58.0f);
  h.Press('a');
  ASSERT_EQ(h.p.settings.AutoOn, 1);
  // The key 'a' itself is followed by the first step.
  EXPECT_EQ(h.p.time.Year, 2025);
  EXPECT_EQ(h.p.time.Month, 0);
  EXPECT_EQ(h.p.time.Day, 0);
  EXPECT_EQ(h.p.time.Hour, 0);
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 3.0f);
  h.Idle();  // no key: the step still redraws
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 8.0f);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 1);
  EXPECT_EQ(h.p.flags.FrameDirty, 1);
  EXPECT_EQ(h.p.flags.ViewUpdateLevel, 2);
  h.Press('h');  // a command and the step in the same call
  EXPECT_EQ(h.p.time.Hour, 1);
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 13.0f);
  h.Press('A');  // backward: the step undoes itself
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 8.0f);
  h.Idle();
  h.Idle();
  EXPECT_EQ(h.p.time.Hour, 0);
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 58.0f);
  h.Press('a');
  EXPECT_EQ(h.p.settings.AutoOn, 0);
  h.Idle();
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 58.0f);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
}

// Thirty days from January 30 overshoots the 28 days of February 2023; the date must still
// be a real one. Backward from March 1 lands in January.
TEST(AutoStep, DayStepsAlwaysLeaveARealDate) {
  Harness h;
  h.p.settings.AutoType = 1;
  h.p.settings.AutoDSpeed = 30;
  SetTime(h.p.time, 2023, 0, 29, 12, 0.0f);
  h.Press('a');
  EXPECT_EQ(h.p.time.Month, 2);
  EXPECT_EQ(h.p.time.Day, 0);
  h.p.settings.AutoDir = 1;
  h.Idle();
  EXPECT_EQ(h.p.time.Month, 0);
  EXPECT_EQ(h.p.time.Day, 29);  // January 30
  for (int i = 0; i < 40; ++i) {
    h.Idle();
    ASSERT_GE(h.p.time.Day, 0);
    ASSERT_LT(h.p.time.Day, DaysInMonth(h.p.time.Month, h.p.time.Year));
  }
  // Across the reform: no date of October 5..14 1582 appears.
  SetTime(h.p.time, 1582, 8, 14, 12, 0.0f);  // September 15
  h.p.settings.AutoDir = 0;
  h.p.settings.AutoDSpeed = 20;
  h.Idle();  // September 35 -> October 5 -> October 15
  EXPECT_EQ(h.p.time.Month, 9);
  EXPECT_EQ(h.p.time.Day, 14);
}

TEST(AutoStep, SiderealRunStepsOneSiderealDay) {
  Harness h;
  SetTime(h.p.time, 2024, 2, 19, 21, 30.0f);
  h.Press('R');
  ASSERT_EQ(h.p.settings.SiderealRun, 1);
  ASSERT_EQ(h.p.settings.AutoOn, 1);
  // 21:30 + 23 h 56.068183 min = next day 21:26.068183
  EXPECT_EQ(h.p.time.Day, 20);
  EXPECT_EQ(h.p.time.Hour, 21);
  EXPECT_NEAR(h.p.time.Minutes, 26.068183f, 1e-4);
  h.p.settings.AutoDir = 1;
  h.Idle();
  EXPECT_EQ(h.p.time.Day, 19);
  EXPECT_EQ(h.p.time.Hour, 21);
  EXPECT_NEAR(h.p.time.Minutes, 30.0f, 1e-4);
  h.Press('R');
  EXPECT_EQ(h.p.settings.SiderealRun, 0);
  EXPECT_EQ(h.p.settings.AutoOn, 0);  // back to what it was before 'R'
}

struct RealTimeHarness : Harness {
  RealTimeHarness() {
    platform::StartClock(pc, platform::ClockMode::Frozen,
                         platform::DateTime{2024, 3, 20, 21, 30, 15});
    SetTime(p.time, 1999, 5, 5, 5, 5.5f);
  }
};

TEST(RealTime, FollowsTheClockAndRedrawsOnlyWhenTheMinuteTurns) {
  RealTimeHarness h;
  h.Press('r');
  EXPECT_EQ(h.p.settings.RealTime, 1);
  EXPECT_EQ(h.p.settings.AutoOn, 1);
  EXPECT_EQ(h.p.settings.SavedAuto, 0);
  EXPECT_EQ(h.p.time.Year, 2024);
  EXPECT_EQ(h.p.time.Month, 2);
  EXPECT_EQ(h.p.time.Day, 19);
  EXPECT_EQ(h.p.time.Hour, 21);
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 30.0f);  // seconds dropped
  EXPECT_EQ(h.p.flags.RedrawNeeded, 1);

  h.Idle();  // same minute, no command: nothing to redraw
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
  EXPECT_EQ(h.p.flags.FrameDirty, 0);
  EXPECT_EQ(h.p.flags.ViewUpdateLevel, 0);

  h.Press('n');  // a redrawing command in the same minute still redraws, frame and all
  EXPECT_EQ(h.p.flags.RedrawNeeded, 1);
  EXPECT_EQ(h.p.flags.FrameDirty, 1);
  EXPECT_EQ(h.p.flags.ViewUpdateLevel, 2);

  platform::AdvanceClock(h.pc, 50.0);  // 21:31:05
  h.Idle();
  EXPECT_EQ(h.p.flags.RedrawNeeded, 1);
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 31.0f);

  platform::AdvanceClock(h.pc, 3.0 * 3600);  // into the next day
  h.Idle();
  EXPECT_EQ(h.p.time.Day, 20);
  EXPECT_EQ(h.p.time.Hour, 0);

  h.Press('r');
  EXPECT_EQ(h.p.settings.RealTime, 0);
  EXPECT_EQ(h.p.settings.AutoOn, 0);
}

TEST(RealTime, TurningItOnEndsTurbo) {
  RealTimeHarness h;
  h.p.settings.TurboOn = 1;
  h.p.settings.TurboKey = 'h';
  h.Press('r');
  EXPECT_EQ(h.p.settings.TurboOn, 0);
  h.Press('R');
  EXPECT_EQ(h.p.settings.TurboOn, 0);
}

// 'r' forces Auto on and remembers 0; 'R' then remembers that forced 1, so turning the
// sidereal run off again leaves Auto running (in minute steps, real time being off).
TEST(RealTime, SavedAutoChainsThroughRAndSiderealRun) {
  RealTimeHarness h;
  h.Press('r');
  h.Press('R');
  EXPECT_EQ(h.p.settings.RealTime, 0);
  EXPECT_EQ(h.p.settings.SiderealRun, 1);
  EXPECT_EQ(h.p.settings.SavedAuto, 1);
  h.Press('R');
  EXPECT_EQ(h.p.settings.SiderealRun, 0);
  EXPECT_EQ(h.p.settings.AutoOn, 1);
  const float before = h.p.time.Minutes;
  h.Idle();
  EXPECT_NE(h.p.time.Minutes, before);
  // 'a' stops Auto and both special runs.
  h.p.settings.RealTime = 1;
  h.Press('a');
  EXPECT_EQ(h.p.settings.AutoOn, 0);
  EXPECT_EQ(h.p.settings.RealTime, 0);
  EXPECT_EQ(h.p.settings.SiderealRun, 0);
}

}  // namespace
}  // namespace caelorim
