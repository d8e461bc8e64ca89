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

void ApplyLocation(int index, SettingsBlock& block, LiveSettings& live) {
  if (!InList(index)) index = 0;
  ApplyLocationRecord(LocationRecords[index], index, block, live);
}

void ApplyLocationRecord(const LocationRecord& place, int index, SettingsBlock& block,
                         LiveSettings& live) {
  block.LocationIndex = static_cast<int16_t>(index);
  block.DstRule = 0;
  live.Latitude = static_cast<float>(place.Latitude / 60.0);
  // West is positive; past 180 degrees west the place lies east.
  live.Longitude = static_cast<float>(place.Longitude / 60.0);
  if (live.Longitude > 180.0f) live.Longitude -= 360.0f;
  live.TimeZone = static_cast<float>((place.Flags & kHalfHourAndZoneBits) / 2.0);
  if (live.TimeZone >= 12.0f) live.TimeZone -= 24.0f;
  if (place.Flags & kSouthBit) live.Latitude = -live.Latitude;
  if (place.Flags & kDaylightSavingBit) block.DstRule = live.Latitude < 0.0f ? 2 : 1;
  block.LocationValid = 1;
}

}  // namespace caelorim
