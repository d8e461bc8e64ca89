/*
 * Keeps the DOS clock as centiseconds since 1970 and converts them to and from civil dates. The
 * current instant depends on the mode: local host time plus an offset, a base plus steady time
 * elapsed since `since`, or the base alone. Setting and advancing both move the base by the gap
 * between the wanted and the current instant, so the mode is kept, and readings are held to years
 * -30000..30000.
 */
#include "platform/dos_clock.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/pc.hpp"

namespace caelorim::platform {

namespace {

// 100 * 60 * 60 * 24.
constexpr int64_t kCentisPerDay = 8640000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March so the leap day ends the year. Example: 1970-01-01 gives y 1969,
  // doy 306, era 4, yoe 369, doe 135080, and 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  // Subtracting 399 makes the division floor, not truncate, for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t FloorDiv(int64_t a, int64_t b) {
  // C++ division truncates toward zero, so one is taken off when there is a remainder and the
  // signs differ: FloorDiv(-1, 8640000) is -1, putting the last centisecond before 1970 on 31
  // December 1969.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t HostLocalCentis() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  // The milliseconds past the whole second come from the same reading, cut to hundredths below.
  const auto frac = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  DateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.hundredths = static_cast<int>(frac / 10);
  return ToCentis(t);
}

int64_t ElapsedCentis(const DosClock& c) {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now() - c.since).count() / 10;
}

int64_t CurrentCentis(const DosClock& c) {
  switch (c.mode) {
    case ClockMode::Host:
      return HostLocalCentis() + c.baseCentis;
    case ClockMode::Running:
      return c.baseCentis + ElapsedCentis(c);
    case ClockMode::Frozen:
      break;
  }
  return c.baseCentis;
}

// The clock keeps to the years the program can show: beyond them the date it hands over
// would no longer fit the program's 16-bit year. It holds at either end.
const int64_t kFirstCentis = ToCentis(DateTime{-30000, 1, 1, 0, 0, 0, 0});
const int64_t kLastCentis = ToCentis(DateTime{30000, 12, 31, 23, 59, 59, 99});

// Every reading outside the range is pinned to the nearer end rather than wrapped.
int64_t Held(int64_t centis) {
  return std::clamp(centis, kFirstCentis, kLastCentis);
}

// Moves the clock so that it shows `centis` now, whatever its mode.
void ShowFromNow(DosClock& c, int64_t centis) {
  // This works in all modes because each reads as the base plus a term that does not depend on the
  // base.
  c.baseCentis += Held(centis) - CurrentCentis(c);
}

}  // namespace

int64_t ToCentis(const DateTime& t) {
  const int64_t days = DaysFromCivil(t.year, t.month, t.day);
  return days * kCentisPerDay +
         ((static_cast<int64_t>(t.hour) * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths;
}

DateTime FromCentis(int64_t centis) {
  const int64_t days = FloorDiv(centis, kCentisPerDay);
  int64_t rest = centis - days * kCentisPerDay;
  // Civil from days (inverse of DaysFromCivil).
  const int64_t z = days + 719468;
  // Floors the era for day counts before 0000-03-01, as in DaysFromCivil.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
  // rest is never negative here, since days was taken with FloorDiv.
  t.hundredths = static_cast<int>(rest % 100);
  rest /= 100;
  t.second = static_cast<int>(rest % 60);
  rest /= 60;
  t.minute = static_cast<int>(rest % 60);
  t.hour = static_cast<int>(rest / 60);
  // 1970-01-01 was a Thursday.
  t.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);
  return t;
}

void StartClock(Pc& pc, ClockMode mode, const DateTime& start) {
  pc.clock.mode = mode;
  pc.clock.since = std::chrono::steady_clock::now();
  pc.clock.baseCentis = mode == ClockMode::Host ? 0 : ToCentis(start);
}

void SetClock(Pc& pc, const DateTime& t) {
  DosClock& c = pc.clock;
  // Restarting `since` makes a running clock's base the instant now, before ShowFromNow moves it
  // onto t.
  c.since = std::chrono::steady_clock::now();
  c.baseCentis = c.mode == ClockMode::Host ? 0 : c.baseCentis;
  ShowFromNow(c, ToCentis(t));
}

void AdvanceClock(Pc& pc, double seconds) {
  if (std::isnan(seconds)) return;
  // No step need be longer than the whole span, and within it the sum cannot overflow.
  const double span = static_cast<double>(kLastCentis - kFirstCentis);
  // Clamping before llround keeps its argument within int64 range, infinities included.
  const auto step = static_cast<int64_t>(std::llround(std::clamp(seconds * 100.0, -span, span)));
  // A reading already beyond an end is first pulled back, so a step from there moves away from the
  // end at once.
  ShowFromNow(pc.clock, Held(CurrentCentis(pc.clock)) + step);
}

DateTime Now(Pc& pc) {
  CheckBreak(pc);
  // CheckBreak may throw CtrlBreak before the clock is read.
  return FromCentis(Held(CurrentCentis(pc.clock)));
}

}  // namespace caelorim::platform
