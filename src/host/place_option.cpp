/*
 * Turns the text of a --place option into a StartPlace. Text with a comma is read as coordinates;
 * anything else is a name looked up in the place list. Coordinate parts are checked by form with
 * ParseNumber (and ParseZone for the zone), then by range. They are then converted to the
 * program's westward longitude and its sign of zone. A name that matches no place, or several,
 * fills the error with the candidate names, one to a line.
 */
#include "host/place_option.hpp"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/locations.hpp"
#include "host/printable.hpp"

namespace caelorim::host {

namespace {

// A decimal number with an optional sign (digits and at most one point), and nothing else.
// Read with strtod once its form is known: the page's C++ library has no floating-point
// from_chars.
bool ParseNumber(std::string_view s, double& out) {
  // The sign is taken off before the form check, so strtod only ever sees digits and a point:
  // "-12.5" is checked and read as "12.5", then negated at the end.
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int digits = 0, points = 0;
  for (const char c : s) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  if (digits == 0 || points > 1) return false;
  out = std::strtod(std::string(s).c_str(), nullptr);
  // A long enough run of digits overflows to infinity, which is refused here instead of being
  // passed on.
  if (!std::isfinite(out)) return false;
  if (negative) out = -out;
  return true;
}

// Hours as 5.5, -3 or +5:30.
bool ParseZone(std::string_view s, double& hours) {
  const auto colon = s.find(':');
  if (colon == std::string_view::npos) return ParseNumber(s, hours);
  double whole = 0, minutes = 0;
  const std::string_view m = s.substr(colon + 1);
  // For "-5:30", whole is -5 and minutes 30, so hours become -5.5. The minutes must be exactly two
  // unsigned digits below 60, and the hours a whole number, so "5.5:30", "5:3" and "5:-30" all
  // fail.
  if (!ParseNumber(s.substr(0, colon), whole) || m.size() != 2 || m[0] == '+' || m[0] == '-' ||
      !ParseNumber(m, minutes) || minutes >= 60 || whole != std::trunc(whole)) {
    return false;
  }
  // The sign is read from the text, not from whole, so "-0:30" gives -0.5 and not +0.5.
  const bool west = s[0] == '-';
  hours = west ? whole - minutes / 60.0 : whole + minutes / 60.0;
  return true;
}

std::vector<std::string_view> SplitCommas(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = s.find(',', start);
    // With no comma left, comma is npos and substr clamps the length, so the last part runs to the
    // end. "1,2," yields three parts, the last one empty, which ParseZone then rejects.
    parts.push_back(s.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

std::optional<StartPlace> Coordinates(const std::string& text, std::string& error) {
  const std::vector<std::string_view> parts = SplitCommas(text);
  double lat = 0, lon = 0, zone = 0;
  const bool numbers = (parts.size() == 2 || parts.size() == 3) && ParseNumber(parts[0], lat) &&
                       ParseNumber(parts[1], lon) &&
                       (parts.size() == 2 || ParseZone(parts[2], zone));
  if (!numbers || std::fabs(lat) > 90.0 || std::fabs(lon) > 180.0 || zone < -12.0 || zone > 14.0) {
    error =
        "bad --place value (want NAME or LAT,LON[,ZONE]: degrees north -90..90, east "
        "-180..180, zone hours -12..14): " +
        Printable(text);
    return std::nullopt;
  }
  // With no zone given, the nearest whole hour is used: lon -73.99 gives round(-4.93) = -5.
  if (parts.size() == 2) zone = std::round(lon / 15.0);
  StartPlace place;
  place.kind = StartPlace::Kind::Coordinates;
  place.Latitude = static_cast<float>(lat);
  // The program counts longitude westward, in (-180, 180], and the zone as the hours that
  // bring local time to universal time.
  place.Longitude = static_cast<float>(lon == 180.0 ? 180.0 : 0.0 - lon);
  // A zone of -5 hours east is stored as 5.
  place.TimeZone = static_cast<float>(0.0 - zone);
  return place;
}

std::string CandidateLines(const std::vector<int>& indices) {
  std::string lines;
  for (const int i : indices) lines += std::string("\n  ") + LocationName(i);
  return lines;
}

}  // namespace

std::optional<StartPlace> ParsePlaceOption(const std::string& text, std::string& error) {
  // Any comma sends the text to the coordinate reader, so even a malformed value gets an error
  // about coordinates, not names.
  if (text.find(',') != std::string::npos) return Coordinates(text, error);
  const std::vector<int> found = LocationsNamed(text);
  if (found.size() == 1) {
    StartPlace place;
    place.kind = StartPlace::Kind::Listed;
    place.LocationIndex = static_cast<int16_t>(found[0]);
    return place;
  }
  if (found.empty()) {
    std::vector<int> all;
    // On no match, every index that IsPlace accepts is offered, in index order.
    for (int i = 0; i < kLocationCount; ++i) {
      if (IsPlace(i)) all.push_back(i);
    }
    error = "no place is named " + Printable(text) + "; the places are:" + CandidateLines(all);
  } else {
    error = "more than one place is named " + Printable(text) + ":" + CandidateLines(found);
  }
  return std::nullopt;
}

}  // namespace caelorim::host
