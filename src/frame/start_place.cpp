/*
 * Makes the host's start-up place the observer's: a listed place goes through ApplyLocation, while
 * coordinates are written straight into the live values and take the observer off the list.
 */
#include "frame/start_place.hpp"

#include "frame/settings.hpp"

namespace caelorim {

void ApplyStartPlace(const StartPlace& place, SettingsBlock& block, LiveSettings& live) {
  switch (place.kind) {
    case StartPlace::Kind::None:
      return;
    case StartPlace::Kind::Listed:
      // Saved first, because ApplyLocation overwrites LocationIndex.
      block.PrevLocation = block.LocationIndex;
      ApplyLocation(place.LocationIndex, block, live);
      return;
    case StartPlace::Kind::Coordinates:
      live.Latitude = place.Latitude;
      live.Longitude = place.Longitude;
      live.TimeZone = place.TimeZone;
      block.DstRule = 0;
      block.LocationValid = 0;
      return;
  }
}

}  // namespace caelorim
