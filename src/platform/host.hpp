#pragma once
// What the virtual PC asks of the machine it runs on. A host (an SDL window, the headless
// runner, a web page) implements it and hangs itself in Pc::host; the PC calls it from
// inside its services, so the program never sees the real machine.
//
// The rest of the real machine the PC reaches without a call here: the time of day through
// the clock's modes (platform/dos_clock.hpp), the printer ports through the sinks a host may
// put in their place (PrinterSink, platform/printer.hpp), and the screen, which a host reads
// whenever it likes with ScanOut (platform/scan_out.hpp).
#include <cstdio>
#include <string>

namespace caelorim::platform {

struct Pc;

class Host {
 public:
  virtual ~Host() = default;
  // Keys. The keyboard BIOS calls it whenever the program looks for a key and the buffer is
  // empty; the host moves its pending events (real ones from a window, scripted ones when
  // headless) into the keyboard buffer and the mouse counters, and shows the video memory
  // when it has changed. waitForKey: the program blocks until a key is in the buffer (a
  // prompt, a pick list); the host must then leave at least one key there before returning.
  virtual void Poll(Pc& pc, bool waitForKey) = 0;
  // The mouse: the driver's button-status call. A scripted host moves the mouse only from
  // its script, which advances with the keyboard polls, so it may ignore these.
  virtual void PollMouse(Pc& pc) { Poll(pc, false); }
  // Time slices: the program has finished a pass of its main loop and will look for its
  // next command. Keys looked for before the next one come from inside a command (a print
  // watching for a key that stops it, say).
  virtual void TimeSliceReleased(Pc&) {}
  // The program put its own pointer at (x, y), in pixels of the screen shown, without the
  // mouse moving (a click that centres the sky takes it to the centre). A host that makes
  // motion counts out of absolute positions counts its next move from there.
  virtual void PointerPlaced(Pc&, int /*x*/, int /*y*/) {}
  // Something the user must know that the program's own screen does not show (a settings
  // file that could not be saved, say): one line, said once per event.
  virtual void Warn(const std::string& message) {
    std::fprintf(stderr, "caelorim: %s\n", message.c_str());
  }
};

}  // namespace caelorim::platform
