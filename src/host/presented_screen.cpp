#include "host/presented_screen.hpp"

#include "platform/pc.hpp"

namespace caelorim::host {

const platform::Image* PresentedScreen::Frame(const platform::Pc& pc, double nowMs, bool force) {
  if (!force && (!shownScreen_.Written(pc) || nowMs - lastLookMs_ < kFrameMs)) return nullptr;
  // The screen is looked at once a frame also when it shows nothing new: the pointer and the
  // read-out write the same bytes every pass, and comparing the whole video memory at every
  // pass until something changed cost more than the pass itself.
  lastLookMs_ = nowMs;
  if (!shownScreen_.Take(pc) && !force) return nullptr;
  idleWaits_ = 0;
  platform::ScanOutInto(pc, image_);
  shown_ = ScreenSize{image_.width, image_.height};
  return &image_;
}

}  // namespace caelorim::host
