// Auto mode through the dispatcher: the speed ladders, the step after every call, the
// sidereal run, and real-time mode following the DOS clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "../test_dispatch_harness.hpp"
#include "frame/commands/keys.hpp"
#include "platform/dos_clock.hpp"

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
  h.Idle();  // 20 real days: the Julian October 5, which the reform calls October 15
  EXPECT_EQ(h.p.time.Month, 9);
  EXPECT_EQ(h.p.time.Day, 14);
}

// Every Auto day speed, both ways, from every real date around the 1582 reform: the day
// number moves by exactly the step (10 days from October 1 used to stand still).
TEST(AutoStep, DayStepsCountRealDaysAcrossTheReform) {
  Harness h;
  h.p.settings.AutoType = 1;
  h.p.settings.AutoOn = 1;
  for (int day = 0; day < 61; ++day) {
    // September 1 to October 31 1582, without the dropped October 5..14.
    const SkyTime from{1582, static_cast<int16_t>(day < 30 ? 8 : 9),
                       static_cast<int16_t>(day < 30 ? day : day - 30), 12, 0.0f};
    if (from.Month == 9 && from.Day >= 4 && from.Day <= 13) continue;
    for (int dir = 0; dir < 2; ++dir) {
      for (int8_t n = 1; n <= 30; ++n) {
        h.p.time = from;
        h.p.settings.AutoDir = static_cast<int8_t>(dir);
        h.p.settings.AutoDSpeed = n;
        h.Idle();
        const double moved =
            ComputeTime(h.p.time, TimePlace{}).DayNumber - ComputeTime(from, TimePlace{}).DayNumber;
        ASSERT_EQ(moved, static_cast<double>(dir == 0 ? n : -n))
            << "from 1582-" << from.Month + 1 << "-" << from.Day + 1 << " by " << int{n};
      }
    }
  }
}

// The dates a user sees for the steps that went wrong, by Auto and by the day keys.
TEST(AutoStep, DayStepsAcrossTheReformLandOnTheRightDates) {
  const struct {
    const char* what;
    int fromMonth0, fromDay0;
    int days;  // Auto step; +1 and -1 are pressed as 'd' and 'D'
    int toMonth0, toDay0;
  } cases[] = {
      {"10 days from October 1", 9, 0, 10, 9, 20},
      {"20 days from October 1", 9, 0, 20, 9, 30},
      {"7 days from October 4", 9, 3, 7, 9, 20},
      {"10 days back from October 21", 9, 20, -10, 9, 0},
      {"30 days back from November 9", 10, 8, -30, 8, 29},
      {"d from October 4", 9, 3, 1, 9, 14},
      {"D from October 15", 9, 14, -1, 9, 3},
      {"d from the dropped October 10", 9, 9, 1, 9, 14},
      {"D from the dropped October 10", 9, 9, -1, 9, 3},
      {"Auto 3 days from the dropped October 12", 9, 11, 3, 9, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    SetTime(h.p.time, 1582, c.fromMonth0, c.fromDay0, 12, 0.0f);
    if (c.days == 1 || c.days == -1) {
      h.Press(c.days > 0 ? 'd' : 'D');
    } else {
      h.p.settings.AutoType = 1;
      h.p.settings.AutoOn = 1;
      h.p.settings.AutoDir = c.days < 0 ? 1 : 0;
      h.p.settings.AutoDSpeed = static_cast<int8_t>(c.days < 0 ? -c.days : c.days);
      h.Idle();
    }
    EXPECT_EQ(h.p.time.Year, 1582);
    EXPECT_EQ(h.p.time.Month, c.toMonth0);
    EXPECT_EQ(h.p.time.Day, c.toDay0);
  }
}

// Tenths stepped back in float can end a hair below zero; the minutes must never wrap to
// 60 itself (shown as "11:60", stored as 600 tenths).
TEST(AutoStep, TenthsSteppedBackNeverGiveSixtyMinutes) {
  const struct {
    const char* what;
    float start;
    int upTenths;   // Alt-T presses first
    bool autoBack;  // then back by Auto at 0.1, else by Ctrl-T
    int backTenths;
  } cases[] = {
      {"Alt-T 20 times, Ctrl-T 20 times", 0.0f, 20, false, 20},
      {"Ctrl-T 7 times from a loaded 0.7", 0.7f, 0, false, 7},
      {"Auto back 10 tenths from a loaded 1.0", 1.0f, 0, true, 10},
      {"Auto back 15 tenths from a loaded 1.5", 1.5f, 0, true, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    SetTime(h.p.time, 2024, 5, 10, 11, c.start);
    for (int i = 0; i < c.upTenths; ++i) h.Press(keys::AltT);
    if (c.autoBack) {
      h.p.live.AutoTSpeed = 0.1f;
      h.p.settings.AutoDir = 1;
      h.p.settings.AutoOn = 1;
    }
    for (int i = 0; i < c.backTenths; ++i) {
      if (c.autoBack) {
        h.Idle();
      } else {
        h.Press(keys::CtrlT);
      }
      ASSERT_LT(h.p.time.Minutes, 60.0f) << "after " << i + 1 << " steps back";
      ASSERT_GE(h.p.time.Minutes, 0.0f);
    }
    // Back where it began, give or take the float drift: 11:00 or a hair before it.
    const double minutes = h.p.time.Hour * 60.0 + h.p.time.Minutes;
    EXPECT_NEAR(minutes, 11 * 60.0, 1e-3);
  }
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
