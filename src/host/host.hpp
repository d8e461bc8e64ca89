#pragma once
#include <cstdio>
#include <string>

namespace caelorim::platform {
struct Pc;
}

namespace caelorim::host {

// What the virtual PC asks of the machine it runs on. The keyboard BIOS and the mouse
// driver call Poll whenever the program looks for input; the host moves its pending events
// (real ones from a window, scripted ones when headless) into the keyboard buffer and the
// mouse counters, and shows the video memory when it has changed.
class Host {
 public:
  virtual ~Host() = default;
  // waitForKey: the program blocks until a key is in the buffer (a prompt, a pick list).
  // The host must then leave at least one key in the buffer before returning.
  virtual void Poll(platform::Pc& pc, bool waitForKey) = 0;
  // The mouse driver's button-status call. A scripted host moves the mouse only from its
  // script, which advances with the keyboard polls, so it may ignore these.
  virtual void PollMouse(platform::Pc& pc) { Poll(pc, false); }
  // The program gave up its time slice: it has finished a pass of its main loop and will
  // look for its next command. Keys looked for before the next one come from inside a
  // command (a print watching for a key that stops it, say).
  virtual void TimeSliceReleased(platform::Pc&) {}
  // The program put its own pointer at (x, y), in pixels of the screen shown, without the
  // mouse moving (a click that centres the sky takes it to the centre). A host that makes
  // motion counts out of absolute positions counts its next move from there.
  virtual void PointerPlaced(platform::Pc&, int /*x*/, int /*y*/) {}
  // Something the user must know that the program's own screen does not show (a settings
  // file that could not be saved, say): one line, said once per event.
  virtual void Warn(const std::string& message) {
    std::fprintf(stderr, "caelorim: %s\n", message.c_str());
  }
};

}  // namespace caelorim::host
