#pragma once
// How a host plays one script step into the PC, the same in every host that runs scripts, so
// that a chart given by a script is the same chart, pixel for pixel, headless and in a page.
#include <functional>
#include <string>

#include "host/input/script.hpp"
#include "host/screen_size.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim::host {

// What a host keeps between steps.
struct ScriptPlayer {
  PointerTracker pointer;
  long idlePasses = 0;     // main-loop passes still to run without input
  bool clickHeld = false;  // a click's buttons, let go at the next poll
  // A Shot step: saves the screen (a host without files may leave it empty).
  std::function<void(platform::Pc&, const std::string&)> shot;

  // Whether this look for a key takes the next step. Only the look for the next command or a
  // wait for an answer does: a command that merely glances at the keyboard while it works (a
  // print, which a key stops) sees nothing, so the step after a print's answer waits for the
  // next pass. A key waited for ends the idle passes.
  bool StepDue(const platform::Pc& pc, bool waitForKey, bool atPassStart);
  // A click holds its buttons down for one pass: the program sees it at its next mouse poll,
  // and the host's next poll lets go.
  void ReleaseClick(platform::Pc& pc);
  // The program put its pointer at (x, y): the next mouse step moves it from there.
  void PointerPlaced(const platform::Pc& pc, int x, int y);

  // Plays a step; true when the poll ends with it (the program now has something to act
  // on), false when the next step follows at once.
  bool Play(platform::Pc& pc, const ScriptStep& s, bool waitForKey);
};

}  // namespace caelorim::host
