/*
 * Copies a ClockTime's year, month, day, hour, minute and second field by field into the
 * platform's DateTime.
 */
#pragma once
#include "host/options.hpp"
#include "platform/dos_clock.hpp"

namespace caelorim::host {

inline platform::DateTime ToDateTime(const ClockTime& c) {
  platform::DateTime t;
  t.year = c.year;
  t.month = c.month;
  t.day = c.day;
  t.hour = c.hour;
  t.minute = c.minute;
  t.second = c.second;
  return t;
}

}  // namespace caelorim::host
