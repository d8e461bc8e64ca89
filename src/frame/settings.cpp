#include "frame/settings.hpp"

#include <cmath>

namespace caelorim {

int16_t TruncWord(float value) {
  // Out-of-range or non-finite values cannot come from the settings' own ranges; they
  // give 0 rather than an undefined conversion.
  if (!std::isfinite(value) || std::fabs(value) >= 2147483648.0f) return 0;
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(value) & 0xFFFF));
}

float AspectFactorFor(int aspectIndex) {
  return static_cast<float>(AspectTable[aspectIndex & 15] / 16000.0);
}

void StoreLiveValues(SettingsBlock& block, const LiveSettings& live, const SkyTime& time) {
  block.Zoom = TruncWord(live.Zoom * 100.0f);
  block.Minutes = TruncWord(time.Minutes * 10.0f);
  block.AutoTSpeed = static_cast<uint8_t>(TruncWord(live.AutoTSpeed * 10.0f) & 0xFF);
  block.Latitude = TruncWord(live.Latitude * 100.0f);
  block.Longitude = TruncWord(live.Longitude * 100.0f);
  block.Elev = TruncWord(live.Elev * 100.0f);
  block.Dir = static_cast<uint16_t>(TruncWord(live.Dir * 100.0f));
  block.Year = time.Year;
  block.Month = time.Month;
  block.Day = time.Day;
  block.Hour = time.Hour;
}

void RestoreLiveValues(const SettingsBlock& block, LiveSettings& live, SkyTime& time) {
  live.Zoom = static_cast<float>(block.Zoom / 100.0);
  live.ZoomFactor = ZoomFactorFor(live.Zoom);
  time.Minutes = static_cast<float>(block.Minutes / 10.0);
  time.Year = block.Year;
  time.Month = block.Month;
  time.Day = block.Day;
  time.Hour = block.Hour;
  live.Latitude = static_cast<float>(block.Latitude / 100.0);
  live.Longitude = static_cast<float>(block.Longitude / 100.0);
  live.Dir = static_cast<float>(block.Dir / 100.0);
  live.Elev = static_cast<float>(block.Elev / 100.0);
  live.AutoTSpeed = static_cast<float>(block.AutoTSpeed / 10.0);
  live.AspectFactor = AspectFactorFor(block.AspectIndex);
}

}  // namespace caelorim
