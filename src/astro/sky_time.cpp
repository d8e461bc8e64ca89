#include "astro/sky_time.hpp"

#include <cmath>

namespace caelorim {

namespace {

constexpr int16_t kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int16_t kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr double kDegreesToRadians = 0.0174532925199;
constexpr double kTwoPi = 6.283185307179586;

// A month outside 0..11 (a damaged slot file, or a caller between two levels) must not
// read outside the tables; it is taken modulo 12.
int MonthIndex(int month) {
  return ((month % 12) + 12) % 12;
}

bool InReformGap(const SkyTime& t) {
  return t.Year == 1582 && t.Month == 9 && t.Day >= 4 && t.Day <= 13;
}

}  // namespace

bool IsLeapYear(int16_t year) {
  if (year % 4 != 0) return false;
  return !(year % 100 == 0 && year > 1600 && year % 400 != 0);
}

int16_t DaysInMonth(int16_t month, int16_t year) {
  const int m = MonthIndex(month);
  if (m == 1) return IsLeapYear(year) ? 29 : 28;
  return kMonthLengths[m];
}

void NormaliseMonths(SkyTime& t) {
  if (t.Month < 0) {
    t.Month = static_cast<int16_t>(t.Month + 12);
    t.Year = static_cast<int16_t>(t.Year - 1);
  } else if (t.Month > 11) {
    t.Month = static_cast<int16_t>(t.Month - 12);
    t.Year = static_cast<int16_t>(t.Year + 1);
  }
}

void NormaliseDays(SkyTime& t) {
  // The days dropped by the 1582 reform: October 5..14 do not exist.
  if (t.Year == 1582 && t.Month == 9) {
    if (t.Day >= 4 && t.Day <= 9) {
      t.Day = static_cast<int16_t>(t.Day + 10);
    } else if (t.Day >= 10 && t.Day <= 13) {
      t.Day = static_cast<int16_t>(t.Day - 10);
    }
  }
  const int16_t length = DaysInMonth(t.Month, t.Year);
  if (t.Day >= length) {
    t.Day = static_cast<int16_t>(t.Day - length);
    t.Month = static_cast<int16_t>(t.Month + 1);
    NormaliseMonths(t);
  }
  if (t.Day < 0) {
    t.Month = static_cast<int16_t>(t.Month - 1);
    NormaliseMonths(t);
    t.Day = static_cast<int16_t>(t.Day + DaysInMonth(t.Month, t.Year));
  }
  NormaliseMonths(t);
}

void StepDays(SkyTime& t, int days) {
  if (days == 0) return;
  const int step = days > 0 ? 1 : -1;
  // A date of the dropped stretch (only a year step or a slot file leads there) counts
  // from the real day on the side the step leaves, so no step runs against its direction.
  if (InReformGap(t)) t.Day = step > 0 ? 3 : 14;
  // One day at a time, so that every carry and the reform's jump are the single-day ones.
  for (int i = 0; i != days; i += step) {
    t.Day = static_cast<int16_t>(t.Day + step);
    NormaliseDays(t);
  }
}

void NormaliseHours(SkyTime& t) {
  if (t.Hour < 0) {
    t.Hour = static_cast<int16_t>(t.Hour + 24);
    t.Day = static_cast<int16_t>(t.Day - 1);
  } else if (t.Hour > 23) {
    t.Hour = static_cast<int16_t>(t.Hour - 24);
    t.Day = static_cast<int16_t>(t.Day + 1);
  }
  NormaliseDays(t);
}

void NormaliseMinutes(SkyTime& t) {
  if (t.Minutes < 0.0f) {
    // Float tenths stepped back can leave the minutes a hair below zero, which plus 60
    // rounds to 60 itself; that instant is the start of the hour it never left.
    const float wrapped = t.Minutes + 60.0f;
    if (wrapped < 60.0f) {
      t.Minutes = wrapped;
      t.Hour = static_cast<int16_t>(t.Hour - 1);
    } else {
      t.Minutes = 0.0f;
    }
  } else if (t.Minutes >= 60.0f) {
    t.Minutes -= 60.0f;
    t.Hour = static_cast<int16_t>(t.Hour + 1);
  }
  NormaliseHours(t);
}

bool DaylightSaving(int16_t year, double dayOfYear, const TimePlace& place) {
  if (place.DstForced) return true;
  if (!place.DstAuto || year < 1918) return false;
  if (place.DstRule == 1) return dayOfYear > 94 && dayOfYear < 299;
  if (place.DstRule == 2) return dayOfYear > 268 || dayOfYear < 63;
  return false;
}

TimeValues ComputeTime(const SkyTime& t, const TimePlace& place) {
  TimeValues out;
  const int month = MonthIndex(t.Month);
  double f = (t.Hour * 60 + static_cast<double>(t.Minutes)) / 1440.0 + place.TimeZone / 24.0;
  double dayOfYear = kDaysBeforeMonth[month] + t.Day;
  if (DaylightSaving(t.Year, dayOfYear, place)) f -= 1.0 / 24.0;
  if (f < 0.0) {
    f += 1.0;
    dayOfYear -= 1.0;
  }
  if (f >= 1.0) {
    f -= 1.0;
    dayOfYear += 1.0;
  }
  if (IsLeapYear(t.Year) && t.Month > 1) dayOfYear += 1.0;

  const int32_t year = t.Year;
  int32_t leapDays = year >= 1973 ? (year - 1973) / 4 : (year - 1976) / 4;
  if (year > 2099) leapDays -= (3 * ((year - 1901) / 100)) / 4;
  leapDays += (year <= 1900) + (year <= 1800) + (year <= 1700);

  double v = static_cast<double>(365 * (year - 1980)) + dayOfYear + leapDays;
  if (year < 1582 || (year == 1582 && (t.Month < 9 || (t.Month == 9 && t.Day < 4)))) v += 10.0;

  out.DayOfYear = dayOfYear;
  out.DayNumber = 2444238.0 + v;
  const double siderealHours =
      std::fmod((out.DayNumber - 2451543.0 + f) * 24.0657098222 + 6.6, 24.0);
  out.SiderealAngle = kTwoPi * siderealHours / 24.0 - place.Longitude * kDegreesToRadians;
  // The Moon's and the planets' elements are of 1980 January 0.0, universal time; no
  // offset: 38 minutes taken off here put the Moon 0.35 degree back along its path.
  out.Days1980 = static_cast<float>(v + f);
  // J2000.0, 2000 January 1 at 12h (DayNumber 2451544.5), is the epoch of every formula
  // that reads the centuries: the Sun's mean longitude and anomaly, the precession angles
  // and their century matrices, and the Sun's drift back to the equinox of 2000.
  out.Centuries2000 = (out.DayNumber + f - 2451544.5) / 36525.0;
  return out;
}

bool SetTimeFromClock(SkyTime& t, bool forced, int year, int month1to12, int day, int hour,
                      int minute) {
  if (!forced && static_cast<int>(t.Minutes) == minute && t.Hour == hour && t.Day + 1 == day &&
      t.Month + 1 == month1to12) {
    return false;
  }
  t.Hour = static_cast<int16_t>(hour);
  t.Year = static_cast<int16_t>(year);
  t.Minutes = static_cast<float>(minute);
  t.Day = static_cast<int16_t>(day - 1);
  t.Month = static_cast<int16_t>(month1to12 - 1);
  return true;
}

}  // namespace caelorim
