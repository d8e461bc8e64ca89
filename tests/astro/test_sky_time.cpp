#include <gtest/gtest.h>

#include <cmath>

#include "astro/sky_time.hpp"

namespace caelorim {
namespace {

constexpr double kPi = 3.141592653589793;

TimeValues AtGreenwich(int year, int month, int day, int hour = 0, float minutes = 0.0f) {
  const SkyTime t{static_cast<int16_t>(year), static_cast<int16_t>(month),
                  static_cast<int16_t>(day), static_cast<int16_t>(hour), minutes};
  return ComputeTime(t, TimePlace{});
}

// Expected day numbers (Julian date - 0.5 at 0h UT) as listed for the calendar; the
// Julian dates themselves are the standard ones (1582 Oct 4 Julian = JD 2299159.5 etc.).
TEST(ComputeTime, DayNumbers) {
  struct Case {
    int year, month, day;
    double dayNumber;
  } cases[] =
      {
          {1980, 0, 0, 2444239},  {2000, 0, 0, 2451544}, {1900, 0, 0, 2415020},
          {1600, 0, 0, 2305447},  {2100, 2, 0, 2488128}, {2101, 0, 0, 2488434},
          {1582, 9, 3, 2299159},   // October 4, the last Julian day
          {1582, 9, 14, 2299160},  // October 15, the first Gregorian day
          {0, 0, 0, 1721057},     {1, 0, 0, 1721423},    {-1, 0, 0, 1720692},
      };
  for (const auto& c : cases) {
    EXPECT_EQ(AtGreenwich(c.year, c.month, c.day).DayNumber, c.dayNumber)
        << c.year << "-" << c.month + 1 << "-" << c.day + 1;
  }
}

TEST(ComputeTime, Days1980AndCenturies) {
  const TimeValues v = AtGreenwich(1980, 0, 0);
  EXPECT_FLOAT_EQ(v.Days1980, 1.0f);  // days from 1980 January 0.0, the elements' epoch
  // Centuries count from J2000.0, JD 2451545.0: 2000 January 1 at 12h.
  EXPECT_NEAR(v.Centuries2000, (2444239.5 - 2451545.0) / 36525.0, 1e-15);
  EXPECT_DOUBLE_EQ(AtGreenwich(2000, 0, 0, 12).Centuries2000, 0.0);
  EXPECT_DOUBLE_EQ(AtGreenwich(2100, 0, 0, 12).Centuries2000, 1.0);  // J2100.0, JD 2488070.0
}

// Julian calendar day count, written out independently for the years before the reform.
double JulianCalendarDayNumber(int y, int m1, int d) {
  const int a = (14 - m1) / 12;
  const long long yy = y + 4800 - a;
  const long long mm = m1 + 12 * a - 3;
  const long long leaps = yy >= 0 ? yy / 4 : -((-yy + 3) / 4);  // floor
  const long long jdn = d + (153 * mm + 2) / 5 + 365 * yy + leaps - 32083;
  return static_cast<double>(jdn - 1);
}

TEST(ComputeTime, JulianCalendarContinuousThroughNegativeYears) {
  for (int year = -30000; year < 1582; year += 37) {
    for (int month = 0; month < 12; month += 5) {
      EXPECT_EQ(AtGreenwich(year, month, 10).DayNumber,
                JulianCalendarDayNumber(year, month + 1, 11))
          << year << "-" << month + 1;
    }
  }
}

TEST(ComputeTime, SiderealTimeAt2000January1) {
  const TimeValues v = AtGreenwich(2000, 0, 0);
  EXPECT_NEAR(v.SiderealAngle * 12.0 / kPi, 6.6657098222, 1e-9);
  // West longitude is subtracted.
  TimePlace west;
  west.Longitude = 90.0f;
  const TimeValues w = ComputeTime(SkyTime{2000, 0, 0, 0, 0.0f}, west);
  EXPECT_NEAR(v.SiderealAngle - w.SiderealAngle, kPi / 2, 1e-9);
}

TEST(ComputeTime, LocalTimeRollsIntoTheNextUniversalDay) {
  TimePlace zone5;
  zone5.TimeZone = 5.0f;
  const TimeValues v = ComputeTime(SkyTime{1999, 5, 9, 23, 30.0f}, zone5);
  const TimeValues next = AtGreenwich(1999, 5, 10, 4, 30.0f);
  EXPECT_EQ(v.DayNumber, next.DayNumber);
  EXPECT_EQ(v.DayOfYear, 151 + 10);
  EXPECT_NEAR(v.Centuries2000, next.Centuries2000, 1e-12);
}

TEST(ComputeTime, LeapDayCountsFromMarch) {
  EXPECT_EQ(AtGreenwich(2024, 2, 0).DayNumber - AtGreenwich(2024, 1, 28).DayNumber, 1.0);
  EXPECT_EQ(AtGreenwich(2024, 2, 0).DayOfYear, 60);
  EXPECT_EQ(AtGreenwich(2023, 2, 0).DayOfYear, 59);
}

TEST(DaylightSaving, Rules) {
  TimePlace north;
  north.DstAuto = 1;
  north.DstRule = 1;
  TimePlace south = north;
  south.DstRule = 2;
  TimePlace forced;
  forced.DstForced = 1;
  struct Case {
    int year;
    double day;
    const TimePlace* place;
    bool on;
  } cases[] = {
      {1990, 94, &north, false},  {1990, 95, &north, true},   {1990, 298, &north, true},
      {1990, 299, &north, false}, {1917, 150, &north, false},  // before daylight saving
      {1990, 269, &south, true},  {1990, 268, &south, false}, {1990, 62, &south, true},
      {1990, 63, &south, false},  {1500, 10, &forced, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DaylightSaving(static_cast<int16_t>(c.year), c.day, *c.place), c.on)
        << c.year << " day " << c.day << " rule " << int(c.place->DstRule);
  }
  TimePlace noAuto = north;
  noAuto.DstAuto = 0;
  EXPECT_FALSE(DaylightSaving(1990, 150, noAuto));
}

TEST(ComputeTime, DaylightSavingReadsTheClockAnHourAhead) {
  TimePlace forced;
  forced.DstForced = 1;
  const TimeValues summer = ComputeTime(SkyTime{1995, 6, 0, 13, 0.0f}, forced);
  const TimeValues standard = AtGreenwich(1995, 6, 0, 12);
  EXPECT_NEAR(summer.Centuries2000, standard.Centuries2000, 1e-12);
  // At 00:30 the hour back crosses midnight into the previous universal day.
  const TimeValues early = ComputeTime(SkyTime{1995, 6, 1, 0, 30.0f}, forced);
  EXPECT_EQ(early.DayNumber, AtGreenwich(1995, 6, 0).DayNumber);
}

TEST(Calendar, LeapYears) {
  for (int y : {2000, 1600, 1500, 1300, 0, -4, 2024, 4, 1200}) {
    EXPECT_TRUE(IsLeapYear(static_cast<int16_t>(y))) << y;
  }
  for (int y : {1900, 2100, 1700, 1800, 2023, -1, 1, 30000 + 1}) {
    EXPECT_FALSE(IsLeapYear(static_cast<int16_t>(y))) << y;
  }
}

struct StepCase {
  SkyTime start;
  void (*level)(SkyTime&);
  int dMinutes, dHour, dDay, dMonth;
  SkyTime want;
};

TEST(NormaliseTime, OneStepCarries) {
  const StepCase cases[] = {
      // 't' at 12:59.5 gives 13:00.5.
      {{1990, 4, 10, 12, 59.5f}, NormaliseMinutes, 1, 0, 0, 0, {1990, 4, 10, 13, 0.5f}},
      // 'T' at 00:00 on January 1 gives 23:59 on December 31 of the year before.
      {{1990, 0, 0, 0, 0.0f}, NormaliseMinutes, -1, 0, 0, 0, {1989, 11, 30, 23, 59.0f}},
      // An hour past 23 on February 28 of a leap year lands on the 29th.
      {{2024, 1, 27, 23, 0.0f}, NormaliseHours, 0, 1, 0, 0, {2024, 1, 28, 0, 0.0f}},
      // A day back from March 1 of a leap year gives February 29; in a common year the 28th.
      {{2024, 2, 0, 5, 0.0f}, NormaliseDays, 0, 0, -1, 0, {2024, 1, 28, 5, 0.0f}},
      {{2023, 2, 0, 5, 0.0f}, NormaliseDays, 0, 0, -1, 0, {2023, 1, 27, 5, 0.0f}},
      // The 1582 reform, in both directions and for a carry of several days at once (the
      // day steps themselves go one day at a time).
      {{1582, 9, 3, 0, 0.0f}, NormaliseDays, 0, 0, 1, 0, {1582, 9, 14, 0, 0.0f}},
      {{1582, 9, 14, 0, 0.0f}, NormaliseDays, 0, 0, -1, 0, {1582, 9, 3, 0, 0.0f}},
      {{1582, 9, 3, 0, 0.0f}, NormaliseDays, 0, 0, 7, 0, {1582, 9, 0, 0, 0.0f}},
      {{1582, 9, 0, 0, 0.0f}, NormaliseDays, 0, 0, 5, 0, {1582, 9, 15, 0, 0.0f}},
      // Month carries change the year.
      {{1999, 11, 30, 0, 0.0f}, NormaliseDays, 0, 0, 1, 0, {2000, 0, 0, 0, 0.0f}},
      {{2000, 0, 5, 0, 0.0f}, NormaliseMonths, 0, 0, 0, -1, {1999, 11, 5, 0, 0.0f}},
      // Only one step is carried: 130 minutes become 70 and one hour.
      {{1990, 4, 10, 12, 10.0f}, NormaliseMinutes, 120, 0, 0, 0, {1990, 4, 10, 13, 70.0f}},
  };
  for (const auto& c : cases) {
    SkyTime t = c.start;
    t.Minutes += static_cast<float>(c.dMinutes);
    t.Hour = static_cast<int16_t>(t.Hour + c.dHour);
    t.Day = static_cast<int16_t>(t.Day + c.dDay);
    t.Month = static_cast<int16_t>(t.Month + c.dMonth);
    c.level(t);
    EXPECT_EQ(t.Year, c.want.Year)
        << "from " << c.start.Year << "-" << c.start.Month + 1 << "-" << c.start.Day + 1;
    EXPECT_EQ(t.Month, c.want.Month) << c.start.Year << "-" << c.start.Day + 1;
    EXPECT_EQ(t.Day, c.want.Day) << c.start.Year << "-" << c.start.Day + 1;
    EXPECT_EQ(t.Hour, c.want.Hour);
    EXPECT_FLOAT_EQ(t.Minutes, c.want.Minutes);
  }
}

TEST(NormaliseTime, FebruaryFollowsTheNewYear) {
  // 'y' from February 29 then normalising the day: March 1 of the next year.
  SkyTime t{2024, 1, 28, 0, 0.0f};
  t.Year = 2025;
  NormaliseDays(t);
  EXPECT_EQ(t.Month, 2);
  EXPECT_EQ(t.Day, 0);
}

TEST(SystemClock, SetsOnlyWhenTheMinuteChangedUnlessForced) {
  SkyTime t{1990, 2, 4, 10, 17.9f};
  EXPECT_FALSE(SetTimeFromClock(t, false, 2031, 3, 5, 10, 17));  // year not compared
  EXPECT_EQ(t.Year, 1990);
  EXPECT_TRUE(SetTimeFromClock(t, true, 2031, 3, 5, 10, 17));
  EXPECT_EQ(t.Year, 2031);
  EXPECT_FLOAT_EQ(t.Minutes, 17.0f);
  EXPECT_TRUE(SetTimeFromClock(t, false, 2031, 3, 5, 10, 18));
  EXPECT_EQ(t.Month, 2);
  EXPECT_EQ(t.Day, 4);
  EXPECT_EQ(t.Hour, 10);
  EXPECT_FLOAT_EQ(t.Minutes, 18.0f);
}

}  // namespace
}  // namespace caelorim
