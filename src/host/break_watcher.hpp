#pragma once
// SIGINT and SIGTERM as Ctrl-Break. The two signals are blocked in every thread and taken by
// one thread of our own, which raises the break and wakes the host: a host asleep in a wait
// for input (a prompt, a pick list) then sees the break at once rather than at its next
// event, which may never come.
#include <pthread.h>

#include <atomic>
#include <functional>

namespace caelorim::platform {
struct BreakState;
}

namespace caelorim::host {

class BreakWatcher {
 public:
  // Call first thing in main, before any thread exists, so that every thread started later
  // (the display libraries start some) inherits the block and none of them takes a signal.
  static void BlockBreakSignals();

  // wake is called from the watcher's thread after each break request.
  BreakWatcher(platform::BreakState& breaks, std::function<void()> wake);
  // Stops watching; a break signal from then on ends the process as it normally would.
  ~BreakWatcher();
  BreakWatcher(const BreakWatcher&) = delete;
  BreakWatcher& operator=(const BreakWatcher&) = delete;

 private:
  static void* Entry(void* self);
  void Watch();

  platform::BreakState& breaks_;
  std::function<void()> wake_;
  std::atomic<bool> stopping_{false};
  pthread_t thread_{};
  bool started_ = false;
};

}  // namespace caelorim::host
