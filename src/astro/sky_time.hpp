#pragma once
// The instant of the chart as a civil date and local clock time, its calendar arithmetic,
// and the values the astronomy derives from it.
#include <cstdint>

namespace caelorim {

// Astronomical year numbering (0 is 1 BC); Julian calendar before 1582 October 15.
struct SkyTime {
  int16_t Year = 2000;
  int16_t Month = 0;  // 0 = January
  int16_t Day = 0;    // day of the month minus one
  int16_t Hour = 0;   // local clock hour 0..23
  float Minutes = 0.0f;
};

// What the place contributes to the time: longitude (degrees, west positive), the zone
// (hours added to local standard time to give universal time) and the daylight rules.
struct TimePlace {
  float Longitude = 0.0f;
  float TimeZone = 0.0f;
  int8_t DstRule = 0;  // 1 northern, 2 southern, other values no rule
  int8_t DstAuto = 0;
  int8_t DstForced = 0;
};

// Values derived by ComputeTime.
struct TimeValues {
  double DayOfYear = 0.0;      // zero-based, after the universal-time and leap corrections
  double DayNumber = 0.0;      // Julian date - 0.5 at 0h universal time of the day
  double SiderealAngle = 0.0;  // local sidereal time, radians
  double Centuries2000 = 0.0;  // Julian centuries from J2000.0 (2000 January 1, 12h UT)
  float Days1980 = 0.0f;       // days since 1979 December 31 0h UT (1980 January 0.0)
};

bool IsLeapYear(int16_t year);

// Month length for the given year; February follows the year's leap rule.
int16_t DaysInMonth(int16_t month, int16_t year);

// One step of carry at each level, continuing with the levels above it.
void NormaliseMinutes(SkyTime& t);
void NormaliseHours(SkyTime& t);
void NormaliseDays(SkyTime& t);
void NormaliseMonths(SkyTime& t);

// Steps the date by whole days as they were lived: October 5..14 1582 are skipped in either
// direction, so the day count across the reform is the real one.
void StepDays(SkyTime& t, int days);

// Daylight saving judged on the given day of the year (see ComputeTime for which one).
bool DaylightSaving(int16_t year, double dayOfYear, const TimePlace& place);

TimeValues ComputeTime(const SkyTime& t, const TimePlace& place);

// Sets the date and time from a broken-down clock reading (seconds are dropped). Unless
// forced, nothing changes and false is returned when the whole minute, hour, day and month
// already agree (the year is not compared).
bool SetTimeFromClock(SkyTime& t, bool forced, int year, int month1to12, int day, int hour,
                      int minute);

}  // namespace caelorim
