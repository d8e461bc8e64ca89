#include "catalog/locations.hpp"

namespace caelorim {

namespace {
constexpr uint16_t kHalfHourAndZoneBits = 0x3F;
constexpr uint16_t kDaylightSavingBit = 0x40;
constexpr uint16_t kSouthBit = 0x80;

bool InList(int index) {
  return index >= 0 && index < kLocationCount;
}
}  // namespace

const char* LocationName(int index) {
  return InList(index) ? LocationNames[index] : "";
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
  v.TimeZone = static_cast<float>((place.Flags & kHalfHourAndZoneBits) / 2.0);
  if (v.TimeZone >= 12.0f) v.TimeZone -= 24.0f;
  if (place.Flags & kSouthBit) v.Latitude = -v.Latitude;
  if (place.Flags & kDaylightSavingBit) v.DstRule = v.Latitude < 0.0f ? 2 : 1;
  return v;
}

}  // namespace caelorim
