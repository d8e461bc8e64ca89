#include "frame/settings.hpp"

#include <algorithm>
#include <cmath>

#include "catalog/locations.hpp"

namespace caelorim {

int32_t ScaledTrunc(float value, int scale) {
  // A float has 24 significant bits and the scales at most 7, so the product in double is
  // exact: truncating it never depends on how a float product would have rounded.
  const double product = static_cast<double>(value) * scale;
  // Out-of-range or non-finite values cannot come from the settings' own ranges; they
  // give 0 rather than an undefined conversion.
  if (!std::isfinite(product) || std::fabs(product) >= 2147483648.0) return 0;
  return static_cast<int32_t>(product);
}

int16_t ScaledWord(float value, int scale) {
  return static_cast<int16_t>(static_cast<uint16_t>(ScaledTrunc(value, scale) & 0xFFFF));
}

float FromScaled(int32_t stored, int scale) {
  const double exact = static_cast<double>(stored) / scale;
  float value = static_cast<float>(exact);
  // The nearest float can fall just short of the stored value, and the truncation of the
  // next save would then take one off; the float one step further out keeps the word.
  if (std::fabs(static_cast<double>(value)) < std::fabs(exact)) {
    value = std::nextafter(value, exact < 0.0 ? -INFINITY : INFINITY);
  }
  return value;
}

float AspectFactorFor(int aspectIndex) {
  return static_cast<float>(AspectTable[aspectIndex & 15] / 16000.0);
}

void StoreLiveValues(SettingsBlock& block, const LiveSettings& live, const SkyTime& time) {
  block.Zoom = ScaledWord(live.Zoom, 100);
  block.Minutes = ScaledWord(time.Minutes, 10);
  // The byte holds tenths up to 25.5 minutes; a faster speed is saved as the fastest the
  // byte can hold rather than wrapping to a crawl.
  block.AutoTSpeed = static_cast<uint8_t>(std::clamp(ScaledTrunc(live.AutoTSpeed, 10), 0, 255));
  block.Latitude = ScaledWord(live.Latitude, 100);
  block.Longitude = ScaledWord(live.Longitude, 100);
  block.Elev = ScaledWord(live.Elev, 100);
  block.Dir = static_cast<uint16_t>(ScaledWord(live.Dir, 100));
  block.Year = time.Year;
  block.Month = time.Month;
  block.Day = time.Day;
  block.Hour = time.Hour;
}

void RestoreLiveValues(const SettingsBlock& block, LiveSettings& live, SkyTime& time) {
  live.Zoom = FromScaled(block.Zoom, 100);
  live.ZoomFactor = ZoomFactorFor(live.Zoom);
  time.Minutes = FromScaled(block.Minutes, 10);
  time.Year = block.Year;
  time.Month = block.Month;
  time.Day = block.Day;
  time.Hour = block.Hour;
  live.Latitude = FromScaled(block.Latitude, 100);
  live.Longitude = FromScaled(block.Longitude, 100);
  live.Dir = FromScaled(block.Dir, 100);
  live.Elev = FromScaled(block.Elev, 100);
  live.AutoTSpeed = FromScaled(block.AutoTSpeed, 10);
  live.AspectFactor = AspectFactorFor(block.AspectIndex);
}

void ApplyLocation(int index, SettingsBlock& block, LiveSettings& live) {
  const PlaceValues place = LocationPlace(index);
  block.LocationIndex = place.LocationIndex;
  block.DstRule = place.DstRule;
  block.LocationValid = 1;
  live.Latitude = place.Latitude;
  live.Longitude = place.Longitude;
  live.TimeZone = place.TimeZone;
}

}  // namespace caelorim
