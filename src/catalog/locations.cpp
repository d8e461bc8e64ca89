/*
 * Serves the built-in place table through bounds-checked name lookups, a case-insensitive name
 * search and the decoding of packed records into observer values. Search ranks an exact whole-name
 * match above prefixes, and prefixes above inner matches. IsPlace excludes the two page-switch
 * entries.
 */
#include "catalog/locations.hpp"

#include <cctype>
#include <cstring>

namespace caelorim {

namespace {
constexpr uint16_t kHalfHourAndZoneBits = 0x3F;
constexpr uint16_t kDaylightSavingBit = 0x40;
constexpr uint16_t kSouthBit = 0x80;

bool InList(int index) {
  return index >= 0 && index < kLocationCount;
}

constexpr int kFirstPageSwitch = 119;
constexpr int kSecondPageSwitch = 239;

char Folded(char c) {
  // The unsigned cast keeps bytes above 127 from reaching tolower as negative values.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Where `part` first stands in `whole`, letter case aside; npos when nowhere.
size_t FoldedFind(std::string_view whole, std::string_view part) {
  if (part.size() > whole.size()) return std::string_view::npos;
  for (size_t at = 0; at + part.size() <= whole.size(); ++at) {
    size_t k = 0;
    while (k < part.size() && Folded(whole[at + k]) == Folded(part[k])) ++k;
    if (k == part.size()) return at;
  }
  return std::string_view::npos;
}
}  // namespace

const char* LocationName(int index) {
  return InList(index) ? LocationNames[index] : "";
}

bool IsPlace(int index) {
  return InList(index) && index != kFirstPageSwitch && index != kSecondPageSwitch;
}

std::vector<int> LocationsNamed(std::string_view name) {
  std::vector<int> starting, containing;
  if (name.empty()) return starting;
  for (int i = 0; i < kLocationCount; ++i) {
    if (!IsPlace(i)) continue;
    // strnlen bounds a name that fills all 16 bytes with no terminating zero.
    const std::string_view place(LocationNames[i], strnlen(LocationNames[i], kLocationNameSize));
    const size_t at = FoldedFind(place, name);
    if (at == std::string_view::npos) continue;
    // An exact whole-name match ends the search at once and discards any partial hits found so
    // far.
    if (at == 0 && place.size() == name.size()) return {i};
    (at == 0 ? starting : containing).push_back(i);
  }
  return starting.empty() ? containing : starting;
}

PlaceValues LocationPlace(int index) {
  if (!InList(index)) index = 0;
  return PlaceFromRecord(LocationRecords[index], index);
}

PlaceValues PlaceFromRecord(const LocationRecord& place, int index) {
  PlaceValues v;
  v.LocationIndex = static_cast<int16_t>(index);
  v.Latitude = static_cast<float>(place.Latitude / 60.0);
  // West is positive; past 180 degrees west the place lies east.
  v.Longitude = static_cast<float>(place.Longitude / 60.0);
  if (v.Longitude > 180.0f) v.Longitude -= 360.0f;
  // Bit 0 is the half hour: flags 43 give 21.5, which is 12 or more, so the zone becomes -2.5.
  v.TimeZone = static_cast<float>((place.Flags & kHalfHourAndZoneBits) / 2.0);
  if (v.TimeZone >= 12.0f) v.TimeZone -= 24.0f;
  if (place.Flags & kSouthBit) v.Latitude = -v.Latitude;
  // This test comes after the south bit is applied, so the latitude's sign selects the southern
  // rule.
  if (place.Flags & kDaylightSavingBit) v.DstRule = v.Latitude < 0.0f ? 2 : 1;
  return v;
}

}  // namespace caelorim
