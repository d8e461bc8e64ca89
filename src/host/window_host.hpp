#pragma once
#include <string>

#include "host/host.hpp"

namespace caelorim::host {

// The desktop window as the program sees it. Its implementation lives in a module of its
// own, loaded only when a window is opened, so that a headless run, --help and --version
// never map the window library and everything it pulls in.
class WindowHost : public Host {
 public:
  // Ends a wait for events at once. Safe to call from any thread (the break watcher's).
  virtual void Wake() = 0;
  // Shows the screen now if it changed (the program is about to shut down).
  virtual void Flush(platform::Pc& pc) = 0;
  // From now on asks for the chart as many times finer as fits the window, now and after
  // every resize; first makes the window as large as the screen lets a whole multiple of
  // the VGA screen be.
  virtual void FitScaleToWindow() = 0;
};

}  // namespace caelorim::host

// The module's one entry point: opens the window, or returns null with the reason in
// `error` when there is no display.
extern "C" caelorim::host::WindowHost* caelorim_open_window(bool fullscreen, bool mouse,
                                                            std::string* error);
