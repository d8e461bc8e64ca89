#pragma once
// The time commands: stepping the date and time, Auto mode and its speeds, real-time mode,
// the sidereal run, the daylight-saving switches, and reading the system clock.
#include "frame/commands/commands.hpp"

namespace caelorim {

// Takes the date and time from the system clock. Unless forced, nothing changes and false
// is returned while the clock's whole minute, hour, day and month agree with the chart's.
bool TakeTimeFromSystemClock(Program& p, platform::Pc& pc, bool forced);

// Steps of the date and time. Each sets FrameDirty; the ones in the prefix table read the
// Home and End prefixes.
void MinuteLater(Program&, platform::Pc&, CommandCall&);         // t
void MinuteEarlier(Program&, platform::Pc&, CommandCall&);       // T
void TenthMinuteLater(Program&, platform::Pc&, CommandCall&);    // Alt-T
void TenthMinuteEarlier(Program&, platform::Pc&, CommandCall&);  // Ctrl-T
void HourLater(Program&, platform::Pc&, CommandCall&);           // h
void HourEarlier(Program&, platform::Pc&, CommandCall&);         // H
void DayLater(Program&, platform::Pc&, CommandCall&);            // d
void DayEarlier(Program&, platform::Pc&, CommandCall&);          // D
void MonthLater(Program&, platform::Pc&, CommandCall&);          // m
void MonthEarlier(Program&, platform::Pc&, CommandCall&);        // M
void YearLater(Program&, platform::Pc&, CommandCall&);           // y
void YearEarlier(Program&, platform::Pc&, CommandCall&);         // Y
void DecadeLater(Program&, platform::Pc&, CommandCall&);         // Alt-J
void DecadeEarlier(Program&, platform::Pc&, CommandCall&);       // Ctrl-J
void CenturyLater(Program&, platform::Pc&, CommandCall&);        // j
void CenturyEarlier(Program&, platform::Pc&, CommandCall&);      // J
void MillenniumLater(Program&, platform::Pc&, CommandCall&);     // u
void MillenniumEarlier(Program&, platform::Pc&, CommandCall&);   // U
// Tab and Shift-Tab: in 10-minute steps to the first step at or past the Sun's next (or,
// backward, previous) crossing of the horizon.
void NextSunriseSunset(Program&, platform::Pc&, CommandCall&);
void PreviousSunriseSunset(Program&, platform::Pc&, CommandCall&);

// Auto mode, real time, the sidereal run and daylight saving.
void ToggleAuto(Program&, platform::Pc&, CommandCall&);           // a
void ToggleAutoDirection(Program&, platform::Pc&, CommandCall&);  // A
void ToggleAutoType(Program&, platform::Pc&, CommandCall&);       // Alt-A
void AutoFaster(Program&, platform::Pc&, CommandCall&);           // >
void AutoSlower(Program&, platform::Pc&, CommandCall&);           // <
void ToggleRealTime(Program&, platform::Pc&, CommandCall&);       // r
void ToggleSiderealRun(Program&, platform::Pc&, CommandCall&);    // R
void ToggleDstAuto(Program&, platform::Pc&, CommandCall&);        // v
void ToggleDstForced(Program&, platform::Pc&, CommandCall&);      // V

}  // namespace caelorim
