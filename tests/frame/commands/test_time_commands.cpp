// The time keys through the dispatcher: steps and their carries, Home and End values, the
// year limits, and the 1582 reform reached through the commands.
#include <gtest/gtest.h>

#include <cstdint>

#include "../test_dispatch_harness.hpp"
#include "frame/commands/keys.hpp"

namespace caelorim {
namespace {

using testing::Harness;

// Calendar-style date, with month and day counted from 1; SetWhen turns it into the zero-based
// fields that SkyTime keeps.
struct When {
  int year, month, day, hour;  // month 1..12 and day 1..31 as a calendar shows them
  float minutes;
};

// Month and day drop by one because SkyTime stores them from 0, as the checks in the test below
// show. For example {2024, 6, 10} is stored as Month 5, Day 9. Years in these cases stay within
// ±30000, so the int16_t casts do not overflow.
void SetWhen(SkyTime& t, const When& w) {
  t.Year = static_cast<int16_t>(w.year);
  t.Month = static_cast<int16_t>(w.month - 1);
  t.Day = static_cast<int16_t>(w.day - 1);
  t.Hour = static_cast<int16_t>(w.hour);
  t.Minutes = w.minutes;
}

// One key scenario. The description is used as the trace label, the start and end times are
// calendar dates, and the key is either a plain character or a keys:: constant.
struct StepCase {
  const char* what;
  When from;
  uint16_t prefix;  // 0, or keys::Home / keys::End pressed first
  uint16_t code;
  When to;
};

// Expected values follow the calendar: month lengths, the leap rules (1900 and 2100 common,
// 2000 leap, Julian before 1582), and October 5..14 1582 missing.
const StepCase kSteps[] = {
    {"t carries minutes into the hour", {2024, 6, 10, 12, 59.5f}, 0, 't', {2024, 6, 10, 13, 0.5f}},
    {"T at midnight goes to the day before", {2024, 3, 1, 0, 0}, 0, 'T', {2024, 2, 29, 23, 59}},
    {"Alt-T crosses the year", {1999, 12, 31, 23, 59.95f}, 0, keys::AltT, {2000, 1, 1, 0, 0.05f}},
    {"Ctrl-T goes back a tenth",
     {2000, 1, 1, 0, 0.05f},
     0,
     keys::CtrlT,
     {1999, 12, 31, 23, 59.95f}},
    {"h carries into March of a common year", {2023, 2, 28, 23, 7}, 0, 'h', {2023, 3, 1, 0, 7}},
    {"H goes back into February 29", {2024, 3, 1, 0, 7}, 0, 'H', {2024, 2, 29, 23, 7}},
    {"d from October 4 1582 lands on October 15",
     {1582, 10, 4, 9, 0},
     0,
     'd',
     {1582, 10, 15, 9, 0}},
    {"D from October 15 1582 lands on October 4",
     {1582, 10, 15, 9, 0},
     0,
     'D',
     {1582, 10, 4, 9, 0}},
    {"D from March 1 1900 gives February 28", {1900, 3, 1, 5, 0}, 0, 'D', {1900, 2, 28, 5, 0}},
    {"D from March 1 1500 gives February 29", {1500, 3, 1, 5, 0}, 0, 'D', {1500, 2, 29, 5, 0}},
    {"m from January 31 runs over February", {2023, 1, 31, 5, 0}, 0, 'm', {2023, 3, 3, 5, 0}},
    {"M from January goes to December", {2023, 1, 20, 5, 0}, 0, 'M', {2022, 12, 20, 5, 0}},
    {"y from February 29 gives March 1", {2024, 2, 29, 5, 0}, 0, 'y', {2025, 3, 1, 5, 0}},
    {"Y into the reform gap moves ten days on", {1583, 10, 8, 5, 0}, 0, 'Y', {1582, 10, 18, 5, 0}},
    {"Alt-J ten years", {2024, 5, 5, 5, 0}, 0, keys::AltJ, {2034, 5, 5, 5, 0}},
    {"Ctrl-J ten years back", {2024, 5, 5, 5, 0}, 0, keys::CtrlJ, {2014, 5, 5, 5, 0}},
    {"j a century, Feb 29 1996 to 2096", {1996, 2, 29, 5, 0}, 0, 'j', {2096, 2, 29, 5, 0}},
    {"J a century back", {50, 5, 5, 5, 0}, 0, 'J', {-50, 5, 5, 5, 0}},
    {"u leaves February 29 in a common year", {2000, 2, 29, 5, 0}, 0, 'u', {3000, 2, 29, 5, 0}},
    {"U a millennium back into BC", {500, 5, 5, 5, 0}, 0, 'U', {-500, 5, 5, 5, 0}},
    {"u stops at the year 30000", {29500, 5, 5, 5, 0}, 0, 'u', {30000, 5, 5, 5, 0}},
    {"U stops at the year -30000", {-29500, 5, 5, 5, 0}, 0, 'U', {-30000, 5, 5, 5, 0}},
    {"J stops at the year -30000", {-29950, 5, 5, 5, 0}, 0, 'J', {-30000, 5, 5, 5, 0}},
    {"Home t", {2024, 5, 5, 5, 42.5f}, keys::Home, 't', {2024, 5, 5, 5, 0}},
    {"End t", {2024, 5, 5, 5, 42.5f}, keys::End, 't', {2024, 5, 5, 5, 30}},
    {"Home h", {2024, 5, 5, 5, 1}, keys::Home, 'h', {2024, 5, 5, 0, 1}},
    {"End h", {2024, 5, 5, 5, 1}, keys::End, 'h', {2024, 5, 5, 12, 1}},
    {"Home d is the 1st", {2024, 5, 25, 5, 1}, keys::Home, 'd', {2024, 5, 1, 5, 1}},
    {"End d is the 15th", {2024, 5, 25, 5, 1}, keys::End, 'd', {2024, 5, 15, 5, 1}},
    {"Home m is January, day kept", {2024, 5, 25, 5, 1}, keys::Home, 'm', {2024, 1, 25, 5, 1}},
    {"End m is July, day checked", {2024, 5, 31, 5, 1}, keys::End, 'm', {2024, 7, 31, 5, 1}},
    {"Home y is 1992", {2024, 5, 5, 5, 1}, keys::Home, 'y', {1992, 5, 5, 5, 1}},
    {"End y is 2100, February 29 checked", {2000, 2, 29, 5, 1}, keys::End, 'y', {2100, 3, 1, 5, 1}},
    {"Home Y is 1992", {2024, 5, 5, 5, 1}, keys::Home, 'Y', {1992, 5, 5, 5, 1}},
    {"End Y is 1900", {2024, 5, 5, 5, 1}, keys::End, 'Y', {1900, 5, 5, 5, 1}},
    {"Home j is the year 0", {2024, 5, 5, 5, 1}, keys::Home, 'j', {0, 5, 5, 5, 1}},
    {"End j is 2500", {2024, 5, 5, 5, 1}, keys::End, 'j', {2500, 5, 5, 5, 1}},
};

// Each case gets a fresh Harness, so a pending prefix or other dispatcher state from one case
// cannot reach the next. Every time step, including one held at a year limit, must leave
// FrameDirty 1, ViewUpdateLevel 2, RedrawNeeded 1 and no pending prefix.
TEST(TimeCommands, StepsCarryThroughTheCalendar) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.what);
    Harness h;
    SetWhen(h.p.time, c.from);
    // A prefix of 0 means no prefix key is pressed first.
    if (c.prefix) h.Press(c.prefix);
    h.Press(c.code);
    const SkyTime& t = h.p.time;
    EXPECT_EQ(t.Year, c.to.year);
    // Month and day are compared in their stored zero-based form.
    EXPECT_EQ(t.Month, c.to.month - 1);
    EXPECT_EQ(t.Day, c.to.day - 1);
    EXPECT_EQ(t.Hour, c.to.hour);
    // Minutes are compared within 1e-3 because float tenth-of-a-minute steps are not exact. Alt-T
    // from 23:59.95 gives 60.05 minutes, which carries into 00:00.05 of the next day and year.
    EXPECT_NEAR(t.Minutes, c.to.minutes, 1e-3);
    EXPECT_EQ(h.p.flags.FrameDirty, 1);
    EXPECT_EQ(h.p.flags.ViewUpdateLevel, 2);
    EXPECT_EQ(h.p.flags.RedrawNeeded, 1);
    EXPECT_EQ(h.p.dispatch.PrefixMode, 0);
  }
}

// Keys outside the prefix table lose a pending Home and act as plain steps.
TEST(TimeCommands, HomeBeforeAPlainTableKeyIsLost) {
  // 'T' steps back one minute, from 10 to 9. That is an ordinary step, so the Home press had no
  // effect.
  Harness h;
  SetWhen(h.p.time, {2024, 5, 5, 5, 10});
  h.Press(keys::Home);
  h.Press('T');
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 9.0f);
  EXPECT_EQ(h.p.dispatch.PrefixMode, 0);
}

// 'V' sets the forced hour, and 'v' switches the automatic rule. Turning the rule off also clears
// the forced hour; turning it back on does not.
TEST(TimeCommands, DaylightSavingSwitches) {
  Harness h;
  SettingsBlock& s = h.p.settings;
  // The rest of the sequence depends on starting with the automatic rule on, so the test stops
  // here if the harness default differs.
  ASSERT_EQ(s.DstAuto, 1);
  h.Press('V');
  EXPECT_EQ(s.DstForced, 1);
  EXPECT_EQ(h.p.flags.FrameDirty, 1);
  h.Press('v');  // rule off: the forced hour goes with it
  EXPECT_EQ(s.DstAuto, 0);
  EXPECT_EQ(s.DstForced, 0);
  EXPECT_EQ(h.p.flags.FrameDirty, 1);
  // After the previous 'v' cleared it, the forced hour is set again, so the next 'v' shows what
  // survives switching the rule back on.
  h.Press('V');
  h.Press('v');  // rule back on: forced stays
  EXPECT_EQ(s.DstAuto, 1);
  EXPECT_EQ(s.DstForced, 1);
}

}  // namespace
}  // namespace caelorim
