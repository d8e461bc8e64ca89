#pragma once
// The DOS system date and time (interrupt 21h functions 2Ah and 2Ch). The clock follows the
// host's local time, or starts at a given instant and runs from there, or stands still
// (headless runs) until it is set or advanced.
#include <chrono>
#include <cstdint>

namespace caelorim::platform {

struct Pc;

struct DateTime {
  int year = 1980;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  int dayOfWeek = 2;  // 0 Sunday .. 6 Saturday
};

enum class ClockMode : uint8_t {
  Host,     // the host's local time (plus any advance or setting)
  Running,  // started at a given instant, runs in real time
  Frozen,   // stands still unless set or advanced
};

struct DosClock {
  ClockMode mode = ClockMode::Host;
  int64_t baseCentis = 0;  // Host: offset to the local time; else the instant at `since`
  std::chrono::steady_clock::time_point since{};
};

// Centiseconds since 1 January 1970 of a civil date and time (proleptic Gregorian, any
// year), and back; the day of week is filled in.
int64_t ToCentis(const DateTime& t);
DateTime FromCentis(int64_t centis);

// Sets the clock's mode and, for Running and Frozen, its start (ignored for Host).
void StartClock(Pc& pc, ClockMode mode, const DateTime& start = {});
// The clock now shows t (it keeps its mode: a running clock runs on from t).
void SetClock(Pc& pc, const DateTime& t);
void AdvanceClock(Pc& pc, double seconds);
// The date and time now. Checks for Ctrl-Break.
DateTime Now(Pc& pc);

}  // namespace caelorim::platform
