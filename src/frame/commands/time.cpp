// Stepping the chart's date and time. Each step carries once through the calendar from the
// unit it changed; the view axes are recomputed with the new frame.
#include "frame/commands/time.hpp"

#include "frame/program.hpp"
#include "platform/dos_clock.hpp"

namespace caelorim {

namespace {

constexpr int kYearLimit = 30000;

void TimeMoved(Program& p) {
  p.flags.FrameDirty = 1;
}

void AddMinutes(Program& p, float minutes) {
  p.time.Minutes += minutes;
  NormaliseMinutes(p.time);
  TimeMoved(p);
}

void AddHours(Program& p, int hours) {
  p.time.Hour = static_cast<int16_t>(p.time.Hour + hours);
  NormaliseHours(p.time);
  TimeMoved(p);
}

void AddDays(Program& p, int days) {
  StepDays(p.time, days);
  TimeMoved(p);
}

// The view clamps the year to -30000..30000 before it is used; the step is summed in 32
// bits and held there too, so that no run of steps can wrap the 16-bit year.
void SetYear(Program& p, int year) {
  if (year > kYearLimit) year = kYearLimit;
  if (year < -kYearLimit) year = -kYearLimit;
  p.time.Year = static_cast<int16_t>(year);
  TimeMoved(p);
}

void AddYears(Program& p, int years) {
  SetYear(p, p.time.Year + years);
}

// The year keys that check the day against the month lengths of the new year, so that
// February 29 moves on to March 1 in a common year.
void YearStepThenDay(Program& p, const CommandCall& call, int step, int homeYear, int endYear) {
  if (call.prefix == 1) {
    SetYear(p, homeYear);
  } else if (call.prefix == 2) {
    SetYear(p, endYear);
  } else {
    AddYears(p, step);
  }
  NormaliseDays(p.time);
}

}  // namespace

bool TakeTimeFromSystemClock(Program& p, platform::Pc& pc, bool forced) {
  const platform::DateTime now = platform::Now(pc);
  return SetTimeFromClock(p.time, forced, now.year, now.month, now.day, now.hour, now.minute);
}

void MinuteLater(Program& p, platform::Pc&, CommandCall& call) {
  if (call.prefix == 0) {
    AddMinutes(p, 1.0f);
    return;
  }
  p.time.Minutes = call.prefix == 1 ? 0.0f : 30.0f;
  TimeMoved(p);
}

void MinuteEarlier(Program& p, platform::Pc&, CommandCall&) {
  AddMinutes(p, -1.0f);
}

void TenthMinuteLater(Program& p, platform::Pc&, CommandCall&) {
  AddMinutes(p, 0.1f);
}

void TenthMinuteEarlier(Program& p, platform::Pc&, CommandCall&) {
  AddMinutes(p, -0.1f);
}

void HourLater(Program& p, platform::Pc&, CommandCall& call) {
  if (call.prefix == 0) {
    AddHours(p, 1);
    return;
  }
  p.time.Hour = call.prefix == 1 ? 0 : 12;
  TimeMoved(p);
}

void HourEarlier(Program& p, platform::Pc&, CommandCall&) {
  AddHours(p, -1);
}

void DayLater(Program& p, platform::Pc&, CommandCall& call) {
  if (call.prefix == 0) {
    AddDays(p, 1);
    return;
  }
  p.time.Day = call.prefix == 1 ? 0 : 14;
  TimeMoved(p);
}

void DayEarlier(Program& p, platform::Pc&, CommandCall&) {
  AddDays(p, -1);
}

void MonthLater(Program& p, platform::Pc&, CommandCall& call) {
  if (call.prefix == 0) {
    p.time.Month = static_cast<int16_t>(p.time.Month + 1);
    NormaliseMonths(p.time);
  } else {
    p.time.Month = call.prefix == 1 ? 0 : 6;
  }
  NormaliseDays(p.time);
  TimeMoved(p);
}

void MonthEarlier(Program& p, platform::Pc&, CommandCall&) {
  p.time.Month = static_cast<int16_t>(p.time.Month - 1);
  NormaliseMonths(p.time);
  NormaliseDays(p.time);
  TimeMoved(p);
}

void YearLater(Program& p, platform::Pc&, CommandCall& call) {
  YearStepThenDay(p, call, 1, 1992, 2100);
}

void YearEarlier(Program& p, platform::Pc&, CommandCall& call) {
  YearStepThenDay(p, call, -1, 1992, 1900);
}

void CenturyLater(Program& p, platform::Pc&, CommandCall& call) {
  YearStepThenDay(p, call, 100, 0, 2500);
}

// The long year steps change the year alone: a February 29 left in a common year is put
// right by the next step that checks the day.
void DecadeLater(Program& p, platform::Pc&, CommandCall&) {
  AddYears(p, 10);
}

void DecadeEarlier(Program& p, platform::Pc&, CommandCall&) {
  AddYears(p, -10);
}

void CenturyEarlier(Program& p, platform::Pc&, CommandCall&) {
  AddYears(p, -100);
}

void MillenniumLater(Program& p, platform::Pc&, CommandCall&) {
  AddYears(p, 1000);
}

void MillenniumEarlier(Program& p, platform::Pc&, CommandCall&) {
  AddYears(p, -1000);
}

}  // namespace caelorim
