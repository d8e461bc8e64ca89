#pragma once
// A place asked for when the program is started (by a script or a link) rather than chosen
// from the list: one of the list's places, or coordinates of the user's own.
#include <cstdint>

namespace caelorim {

struct SettingsBlock;
struct LiveSettings;

struct StartPlace {
  enum class Kind : uint8_t { None, Listed, Coordinates };
  Kind kind = Kind::None;
  int16_t LocationIndex = 0;  // Listed
  // Coordinates, in the program's own sense: degrees north, degrees west, and the hours added
  // to local standard time to give universal time.
  float Latitude = 0.0f;
  float Longitude = 0.0f;
  float TimeZone = 0.0f;
};

// Applies the place as the location list or the latitude and longitude commands would: a
// listed place becomes the current one (the one before it the previous); coordinates move
// the observer off the list (LocationValid 0, no daylight-saving rule).
void ApplyStartPlace(const StartPlace& place, SettingsBlock& block, LiveSettings& live);

}  // namespace caelorim
