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

  // Plays a step; true when the poll ends with it (the program now has something to act
  // on), false when the next step follows at once.
  bool Play(platform::Pc& pc, const ScriptStep& s, bool waitForKey);
};

}  // namespace caelorim::host
