#include "host/images/recording_host.hpp"

#include <cstdio>
#include <utility>

#include "host/images/png_writer.hpp"
#include "host/printable.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {

RecordingHost::RecordingHost(Host& inner, FramePattern pattern)
    : ForwardingHost(inner), pattern_(std::move(pattern)) {}

// Before the first key is taken: the screen is the chart start-up drew.
void RecordingHost::Poll(platform::Pc& pc, bool waitForKey) {
  if (!passEnded_ && frames_ == 0) RecordIfChanged(pc);
  ForwardingHost::Poll(pc, waitForKey);
}

void RecordingHost::TimeSliceReleased(platform::Pc& pc) {
  RecordIfChanged(pc);
  passEnded_ = true;
  ForwardingHost::TimeSliceReleased(pc);
}

void RecordingHost::RecordIfChanged(const platform::Pc& pc) {
  if (!failed_) {
    // The generation moves on any write to video memory, and taking the pointer off and
    // putting it back writes without changing anything: only new pixels make a frame.
    const uint64_t generation = platform::VideoGeneration(pc);
    if (frames_ == 0 || generation != lastGeneration_) {
      lastGeneration_ = generation;
      platform::PackedImage now = platform::ScanOutPacked(pc, 1);
      if (frames_ == 0 || now.rows != last_.rows || now.palette != last_.palette ||
          now.width != last_.width) {
        const std::string file = FrameName(pattern_, frames_ + 1);
        std::string error;
        if (WritePackedPng(file, now, error)) {
          ++frames_;
          last_ = std::move(now);
        } else {
          std::fprintf(stderr, "caelorim: recording stopped at frame %lu: %s\n", frames_ + 1,
                       Printable(error, 300).c_str());
          failed_ = true;
        }
      }
    }
  }
}

}  // namespace caelorim::host
