#pragma once
#include "platform/video_card.hpp"

namespace caelorim::host {

struct ScreenSize {
  int width = 640;
  int height = 400;
};

// The pixel size of what the current mode shows (a text mode counts as 640 x 400).
inline ScreenSize ScreenSizeOf(platform::ScreenLayout layout) {
  using L = platform::ScreenLayout;
  switch (layout) {
    case L::Planar640x480:
    case L::Mono640x480:
      return {640, 480};
    case L::Planar800x600:
      return {800, 600};
    case L::Planar640x350:
    case L::Mono640x350:
      return {640, 350};
    case L::Cga640x200:
      return {640, 200};
    case L::Hercules:
      return {720, 348};
    case L::Text:
      break;
  }
  return {640, 400};
}

// The program keeps its own pointer from the mouse's motion counters, one mickey per
// pixel, held 4 pixels inside the left and top edges and 6 inside the right and bottom.
// The host follows the same rule so that the program's pointer lands where it is asked to
// without drifting at the edges.
class PointerTracker {
 public:
  // Mickeys that take the program's pointer to (x, y) on a screen of the given size.
  void MickeysTo(int x, int y, ScreenSize s, int& dx, int& dy) {
    if (s.width != size_.width || s.height != size_.height || !known_) {
      Place(s.width / 2, s.height / 2, s);  // where a mouse reset puts the pointer
    }
    const int tx = Clamp(x, 4, s.width - 6), ty = Clamp(y, 4, s.height - 6);
    dx = tx - x_;
    dy = ty - y_;
    x_ = tx;
    y_ = ty;
  }

  // The program's pointer is at (x, y) once it has read the motion counts still pending.
  void Place(int x, int y, ScreenSize s) {
    size_ = s;
    known_ = true;
    x_ = Clamp(x, 4, s.width - 6);
    y_ = Clamp(y, 4, s.height - 6);
  }
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  ScreenSize size_;
  bool known_ = false;
  int x_ = 0, y_ = 0;
};

}  // namespace caelorim::host
