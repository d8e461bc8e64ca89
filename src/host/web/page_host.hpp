#pragma once
#include <cstdint>
#include <vector>

#include "host/host.hpp"
#include "host/input/script.hpp"
#include "host/input/script_player.hpp"
#include "host/presented_screen.hpp"
#include "host/screen_size.hpp"

namespace caelorim::host {

// The program in a web page: the screen drawn into the page's canvas, the page's key, mouse
// and button events turned into PC keyboard codes and mickeys, and the browser given back
// its turn whenever the program waits, so that an idle page costs next to nothing. Steps
// given with the page's address (keys, a script) are taken first, one per main-loop pass as
// headless, and then the page's own input.
class PageHost : public Host {
 public:
  explicit PageHost(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

  void Poll(platform::Pc& pc, bool waitForKey) override;
  void PollMouse(platform::Pc& pc) override;
  void TimeSliceReleased(platform::Pc& pc) override;
  // The browser's pointer cannot be moved: the next motion over the canvas takes the
  // program's pointer from where the program put it back under the browser's.
  void PointerPlaced(platform::Pc& pc, int x, int y) override;

  // Shows the screen now (the program is about to shut down).
  void Flush(platform::Pc& pc) { Present(pc, true); }

 private:
  // False once the steps are all taken: the page's input takes over.
  bool PollScript(platform::Pc& pc, bool waitForKey, bool atPassStart);
  bool TakeEvents(platform::Pc& pc);
  void HandleEvent(platform::Pc& pc, const char* event);
  void Present(platform::Pc& pc, bool force);
  // A command at work: the browser has its turn now and then, without a wait.
  void GiveTurnWhileBusy();

  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  ScriptPlayer player_;      // the steps' state; its pointer is the page's pointer too
  bool buttonHeld_ = false;  // a press taken this pass; later events wait for the next pass
  long passes_ = 0;
  bool lookedThisPass_ = false;  // the pass has made its look for the next command
  double lastTurnMs_ = 0;        // when the browser last had its turn during a command

  PresentedScreen screen_;
  std::vector<uint8_t> frame_;  // the canvas's pixels, R G B A
};

}  // namespace caelorim::host
