/*
 * Detects whether the screen really changed: Written is a cheap generation check, and Take
 * snapshots video memory, palette, mode, layout and scale into one byte vector to compare with the
 * last.
 */
#include "host/shown_screen.hpp"

#include "platform/pc.hpp"
#include "platform/scan_out.hpp"

namespace caelorim::host {

bool ShownScreen::Written(const platform::Pc& pc) const {
  return platform::VideoGeneration(pc) != generation_;
}

bool ShownScreen::Take(const platform::Pc& pc) {
  generation_ = platform::VideoGeneration(pc);
  const platform::VideoCard& v = pc.video;
  std::vector<uint8_t> now;
  now.reserve(v.planes.size() + v.mono.size() + v.attr.size() + sizeof(v.dac) + 3);
  now.insert(now.end(), v.planes.begin(), v.planes.end());
  now.insert(now.end(), v.mono.begin(), v.mono.end());
  now.insert(now.end(), v.attr.begin(), v.attr.end());
  for (const auto& rgb : v.dac) now.insert(now.end(), rgb.begin(), rgb.end());
  now.push_back(v.mode);
  now.push_back(static_cast<uint8_t>(v.layout));
  now.push_back(static_cast<uint8_t>(v.fine.scale));
  // The generation is already recorded above, so an unchanged snapshot still clears Written.
  if (now == memory_) return false;
  memory_.swap(now);
  return true;
}

}  // namespace caelorim::host
