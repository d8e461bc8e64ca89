#pragma once
#include "host/screen_size.hpp"
#include "host/shown_screen.hpp"
#include "platform/scan_out.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim::host {

// The screen as a window or a page shows it, paced to the display: a frame at most every
// kFrameMs, scanned out only when video memory holds something new, and the host's waits
// for input a frame long while the screen keeps changing, longer once it has stood still,
// so that an idle program costs next to nothing.
class PresentedScreen {
 public:
  static constexpr int kFrameMs = 16;
  static constexpr int kIdleWaitMs = 100;

  // The screen to show now, or null when it is not yet time for a frame or the screen shows
  // nothing new; `force` gives it regardless. The image is kept, so a frame allocates
  // nothing, and holds K times the mode's pixels for a screen drawn K times finer.
  const platform::Image* Frame(const platform::Pc& pc, double nowMs, bool force);
  // The size of the last frame given.
  ScreenSize shown() const { return shown_; }

  // How long the host waits for input next.
  int NextWaitMs() { return idleWaits_++ < kFramesBeforeIdle ? kFrameMs : kIdleWaitMs; }
  // Input arrived: the waits are a frame long again.
  void InputArrived() { idleWaits_ = 0; }

 private:
  static constexpr int kFramesBeforeIdle = 30;

  ShownScreen shownScreen_;
  platform::Image image_;
  double lastLookMs_ = -1e9;
  int idleWaits_ = 0;
  ScreenSize shown_;
};

}  // namespace caelorim::host
