#pragma once
#include <cstdint>
#include <string>

#include "host/forwarding_host.hpp"
#include "host/images/frame_pattern.hpp"
#include "platform/scan_out.hpp"

namespace caelorim::host {

// Wraps a host and saves the screen as numbered PNG files (1, 2, 3, ...): a time-lapse of
// Auto mode, a sidereal run or a script. A frame is taken where a chart is whole, never
// from the window's own frames, which may show one half drawn: the first chart when the
// first pass looks for a key (the mouse is polled earlier, while start-up still draws), then
// the screen at the end of every pass that left it changed. A frame that cannot be written
// is said once on stderr and the recording stops there.
class RecordingHost : public ForwardingHost {
 public:
  RecordingHost(Host& inner, FramePattern pattern);

  void Poll(platform::Pc& pc, bool waitForKey) override;
  void TimeSliceReleased(platform::Pc& pc) override;

  bool failed() const { return failed_; }
  unsigned long frames() const { return frames_; }

 private:
  void RecordIfChanged(const platform::Pc& pc);

  FramePattern pattern_;
  platform::PackedImage last_;
  uint64_t lastGeneration_ = 0;
  unsigned long frames_ = 0;
  bool passEnded_ = false;
  bool failed_ = false;
};

}  // namespace caelorim::host
