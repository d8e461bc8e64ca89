#pragma once
// The built-in places: names for the pick list and panel, compact records of zone, flags and
// coordinates, and the observer's values a place gives.
#include <cstdint>
#include <string_view>
#include <vector>

namespace caelorim {

inline constexpr int kLocationCount = 240;
inline constexpr int kLocationNameSize = 16;  // 15 characters and a terminating zero
inline constexpr int kEquatorLocation = 238;

// Word 0: bit 0 half hour, bits 1-5 zone hours (12 and above stand for zone - 24, east of
// Greenwich), bit 6 daylight saving observed, bit 7 south latitude. Latitude: arc-minutes
// 0..5400, a magnitude. Longitude: arc-minutes west of Greenwich, 0 up to below 21600.
struct LocationRecord {
  uint16_t Flags;
  int16_t Latitude;
  int16_t Longitude;
};
static_assert(sizeof(LocationRecord) == 6);

// Page 1 of the pick list is entries 0..119, page 2 entries 120..239; the last entry of each
// page only switches pages. Entries 0..2 are the user's own places.
extern const char LocationNames[kLocationCount][kLocationNameSize];
extern const LocationRecord LocationRecords[kLocationCount];

// The name of a place; an empty string for an index outside the list.
const char* LocationName(int index);

// False for the two page switches and for indices outside the list.
bool IsPlace(int index);

// The places a typed name may mean, by index: the one place whose whole name it is, letter
// case aside; failing that, every place whose name begins with it; failing that, every place
// whose name contains it. The page switches are not places and never match.
std::vector<int> LocationsNamed(std::string_view name);

// What a place makes of the observer: its index in the list, the daylight-saving rule
// (0 none, 1 northern, 2 southern), degrees north and west, and the hours added to local
// standard time to give universal time.
struct PlaceValues {
  int16_t LocationIndex = 0;
  int8_t DstRule = 0;
  float Latitude = 0.0f;
  float Longitude = 0.0f;
  float TimeZone = 0.0f;
};

// The values of place `index`. An index outside 0..239 (a damaged slot file) gives place 0
// instead, so the table is never read out of bounds.
PlaceValues LocationPlace(int index);

// The values of one record, remembered as place `index`.
PlaceValues PlaceFromRecord(const LocationRecord& place, int index);

}  // namespace caelorim
