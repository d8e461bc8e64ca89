/*
 * Turns the host's command line into HostOptions and sends the rest to the program in order. Each
 * argument beginning with "--" is split at its first '=' into a name and a value, then checked
 * against the known options. The first fault stops parsing with a message. ParseClockTime serves
 * --clock and checks the date against a Gregorian calendar.
 */
#include "host/options.hpp"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "host/input/key_names.hpp"
#include "host/place_option.hpp"
#include "host/printable.hpp"
#include "manual_usage.hpp"

namespace caelorim::host {

namespace {

// Accepts only a whole decimal int: empty text, a leading '+' or space, trailing characters and
// values beyond int's range all fail, while a leading '-' is taken by from_chars.
bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::string_view(s).substr(0, prefix.size()) == prefix;
}

// Splits at runs of whitespace, so blank text gives no words.
std::vector<std::string> SplitSpaces(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) out.push_back(word);
  return out;
}

// The clock counts in the Gregorian calendar, carried back before 1582 (a February 29 in a
// year such as 1500 does not exist there).
int DaysInClockMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // C++'s % gives 0 for negative multiples too, so the rule holds for negative years: -400 is
  // leap, -100 is not.
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  // month must be 1..12; ParseClockTime checks the month before it calls this.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<ClockTime> ParseClockTime(const std::string& text) {
  // Split off the sign so that the dashes that follow are separators.
  std::string_view s = text;
  bool negative = false;
  // Example: "-1000-03-01T00:00" leaves "1000-03-01T00:00" with negative set, and the year parsed
  // as 1000 becomes -1000 below.
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  const auto t = s.find('T');
  if (t == std::string_view::npos) return std::nullopt;
  const std::string_view date = s.substr(0, t), time = s.substr(t + 1);
  const auto d1 = date.find('-');
  // When d1 is npos, a search from npos also gives npos, so the check below rejects a date without
  // dashes.
  const auto d2 = date.find('-', d1 == std::string_view::npos ? d1 : d1 + 1);
  if (d1 == std::string_view::npos || d2 == std::string_view::npos) return std::nullopt;
  ClockTime c;
  if (!ParseInt(date.substr(0, d1), c.year) ||
      !ParseInt(date.substr(d1 + 1, d2 - d1 - 1), c.month) ||
      !ParseInt(date.substr(d2 + 1), c.day)) {
    return std::nullopt;
  }
  if (negative) c.year = -c.year;
  const auto t1 = time.find(':');
  if (t1 == std::string_view::npos) return std::nullopt;
  const auto t2 = time.find(':', t1 + 1);
  if (!ParseInt(time.substr(0, t1), c.hour)) return std::nullopt;
  // Seconds are optional: without a second colon, c.second keeps its default of 0.
  if (t2 == std::string_view::npos) {
    if (!ParseInt(time.substr(t1 + 1), c.minute)) return std::nullopt;
  } else if (!ParseInt(time.substr(t1 + 1, t2 - t1 - 1), c.minute) ||
             !ParseInt(time.substr(t2 + 1), c.second)) {
    return std::nullopt;
  }
  // The month range is tested before DaysInClockMonth, whose table needs month 1..12, and the ||
  // chain stops at the first failure. A negative day or hour parsed with its '-' is rejected here.
  if (c.year < -30000 || c.year > 30000 || c.month < 1 || c.month > 12 || c.day < 1 ||
      c.day > DaysInClockMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 ||
      c.minute > 59 || c.second < 0 || c.second > 59) {
    return std::nullopt;
  }
  return c;
}

OptionsResult ParseHostOptions(const std::vector<std::string>& args) {
  OptionsResult r;
  HostOptions& o = r.options;
  // Returns a copy of r carrying the message; options parsed before the fault are left in it.
  auto fail = [&](const std::string& message) {
    r.error = message;
    return r;
  };
  for (const std::string& a : args) {
    // Anything not starting with two dashes, a single-dash option included, goes to the program
    // unchanged.
    if (!StartsWith(a, "--")) {
      o.programArgs.push_back(a);
      continue;
    }
    const auto eq = a.find('=');
    const std::string name = a.substr(0, eq);
    const bool hasValue = eq != std::string::npos;
    const std::string value = hasValue ? a.substr(eq + 1) : std::string();
    // hasValue tells "--x" from "--x="; needValue also refuses an empty value, so "--script=" ends
    // as an unknown option.
    auto needValue = [&]() { return hasValue && !value.empty(); };
    // Flags reject any '=' part, so "--help=1" falls through to unknown option.
    if (name == "--help" && !hasValue) {
      o.help = true;
    } else if (name == "--version" && !hasValue) {
      o.version = true;
    } else if (name == "--headless" && !hasValue) {
      o.headless = true;
    } else if (name == "--no-mouse" && !hasValue) {
      o.noMouse = true;
    } else if (name == "--fullscreen" && !hasValue) {
      o.fullscreen = true;
    } else if (name == "--user-folder" && !hasValue) {
      o.userFolder = true;
    } else if (name == "--keys" && hasValue) {
      o.haveKeys = true;
      for (const std::string& k : SplitSpaces(value)) {
        if (!KeyFromName(k)) return fail("unknown key name in --keys: " + Printable(k));
        o.keys.push_back(k);
      }
    } else if (name == "--script" && needValue()) {
      o.scriptFile = value;
    } else if (name == "--screenshot" && needValue()) {
      o.screenshotFile = value;
    } else if (name == "--record" && needValue()) {
      std::string why;
      o.record = ParseFramePattern(value, why);
      if (!o.record) {
        return fail("bad --record pattern (" + why +
                    "; for example frames/%05d.png): " + Printable(value));
      }
    } else if (name == "--key-log" && needValue()) {
      o.keyLogFile = value;
    } else if (name == "--clock" && hasValue) {
      o.clock = ParseClockTime(value);
      if (!o.clock)
        return fail("bad --clock value (want a real date, YYYY-MM-DDTHH:MM[:SS]): " +
                    Printable(value));
    } else if (name == "--lpt1" && needValue()) {
      o.lpt1 = value;
    } else if (name == "--lpt2" && needValue()) {
      o.lpt2 = value;
    } else if (name == "--render-print" && needValue()) {
      o.renderPrint = value;
    } else if (name == "--out" && needValue()) {
      o.out = value;
    } else if (name == "--max-pages" && hasValue) {
      int pages = 0;
      if (!ParseInt(value, pages) || pages < 1) {
        return fail("bad --max-pages value (want a number of pages, 1 or more): " +
                    Printable(value));
      }
      o.maxPages = pages;
    } else if (name == "--place" && hasValue) {
      std::string why;
      const auto place = ParsePlaceOption(value, why);
      if (!place) return fail(why);
      o.place = *place;
    } else if (name == "--sky" && hasValue) {
      if (value != "precise" && value != "original") {
        return fail("bad --sky value (want precise or original): " + Printable(value));
      }
      o.preciseSky = value == "precise";
    } else if (name == "--memory" && hasValue) {
      int kb = 0;
      // The range is checked on the signed int before the cast to unsigned, so a negative value
      // cannot wrap.
      if (!ParseInt(value, kb) || kb < 0 || kb > 1024) {
        return fail("bad --memory value (want 0..1024 KB): " + Printable(value));
      }
      o.memoryKb = static_cast<unsigned>(kb);
    } else if (name == "--scale" && hasValue) {
      int k = 0;
      if (value == "auto") {
        o.scale = 0;
      } else if (!ParseInt(value, k) || k < 1 || k > 8) {
        return fail("bad --scale value (want 1..8 or auto): " + Printable(value));
      } else {
        o.scale = k;
      }
    } else if (name == "--paper" && hasValue) {
      if (value != "a4" && value != "letter") {
        return fail("bad --paper value (want a4 or letter): " + Printable(value));
      }
      o.paper = value;
    } else if (name == "--paper-colours" && hasValue) {
      if (value != "paper" && value != "screen") {
        return fail("bad --paper-colours value (want paper or screen): " + Printable(value));
      }
      o.screenColours = value == "screen";
    } else {
      return fail("unknown option: " + Printable(a));
    }
  }
  // These pairings are checked only after every argument is read, so the render options may come
  // in any order.
  if (o.renderPrint && !o.out) return fail("--render-print needs --out=FILE.pdf or FILE.png");
  if (o.out && !o.renderPrint) return fail("--out goes with --render-print");
  if (o.maxPages && !o.renderPrint) return fail("--max-pages goes with --render-print");
  return r;
}

std::string UsageText() {
  return std::string(kUsageText);
}

}  // namespace caelorim::host
