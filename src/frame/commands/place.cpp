// Moving the observer: the location list and the latitude and longitude nudges. Every one
// of them sets FrameDirty, since the horizon frame hangs on the place.
#include "frame/commands/commands.hpp"
#include "frame/commands/support.hpp"
#include "frame/program.hpp"

namespace caelorim {

namespace {

// Entry 119 of the list only switches the pick list to its second page; 239 is the same
// switch on the second page. Neither is a place.
constexpr int16_t kPageSwitch = 119;
constexpr int16_t kLastPlace = 238;

void Moved(Program& p) {
  p.flags.FrameDirty = 1;
}

}  // namespace

void ChooseLocation(Program& p, platform::Pc& pc, CommandCall& call) {
  SettingsBlock& s = p.settings;
  if (s.TurboKey == 'l') s.TurboOn = 0;
  s.PrevLocation = s.LocationIndex;
  if (call.prefix == 1) {
    s.LocationIndex = 0;
  } else if (call.prefix == 2) {
    s.LocationIndex = kLastPlace;
  } else {
    const int chosen = PickLocationFromList(p, pc);
    s.LocationIndex = chosen < 0 ? s.PrevLocation : static_cast<int16_t>(chosen);
  }
  ApplyPlace(p, s.LocationIndex);
  Moved(p);
}

void SwapLocation(Program& p, platform::Pc&, CommandCall&) {
  SettingsBlock& s = p.settings;
  const int16_t previous = s.PrevLocation;
  s.PrevLocation = s.LocationIndex;
  s.LocationIndex = previous;
  ApplyPlace(p, s.LocationIndex);
  Moved(p);
}

void NextLocation(Program& p, platform::Pc&, CommandCall&) {
  SettingsBlock& s = p.settings;
  s.PrevLocation = s.LocationIndex;
  int16_t index = static_cast<int16_t>(s.LocationIndex + 1);
  if (index == kPageSwitch) index = kPageSwitch + 1;
  if (index > kLastPlace) index = 0;
  s.LocationIndex = index;
  ApplyPlace(p, index);
  Moved(p);
}

void PreviousLocation(Program& p, platform::Pc&, CommandCall&) {
  SettingsBlock& s = p.settings;
  s.PrevLocation = s.LocationIndex;
  int16_t index = static_cast<int16_t>(s.LocationIndex - 1);
  if (index == kPageSwitch) index = kPageSwitch - 1;
  if (index < 0) index = kLastPlace;
  s.LocationIndex = index;
  ApplyPlace(p, index);
  Moved(p);
}

void LatitudeNorth(Program& p, platform::Pc&, CommandCall&) {
  float& lat = p.live.Latitude;
  lat += 0.25f;
  if (lat > 90.0f) {
    lat = 90.0f;
    p.settings.TurboOn = 0;
  }
  p.settings.LocationValid = 0;
  Moved(p);
}

void LatitudeSouth(Program& p, platform::Pc&, CommandCall&) {
  float& lat = p.live.Latitude;
  lat -= 0.25f;
  if (lat < -90.0f) {
    lat = -90.0f;
    p.settings.TurboOn = 0;
  }
  p.settings.LocationValid = 0;
  Moved(p);
}

// Longitude has no natural end; it is wrapped into (-180, 180], the range the location
// list produces, so that its slot-file form (hundredths in a signed word) always fits.
namespace {
void WrapLongitude(float& lon) {
  if (lon > 180.0f) lon -= 360.0f;
  if (lon <= -180.0f) lon += 360.0f;
}
}  // namespace

void LongitudeWest(Program& p, platform::Pc&, CommandCall&) {
  p.live.Longitude += 0.25f;
  WrapLongitude(p.live.Longitude);
  p.settings.LocationValid = 0;
  Moved(p);
}

void LongitudeEast(Program& p, platform::Pc&, CommandCall&) {
  p.live.Longitude -= 0.25f;
  WrapLongitude(p.live.Longitude);
  p.settings.LocationValid = 0;
  Moved(p);
}

void FlipHemisphere(Program& p, platform::Pc&, CommandCall&) {
  p.live.Latitude = -p.live.Latitude;
  p.settings.LocationValid = 0;
  Moved(p);
}

}  // namespace caelorim
