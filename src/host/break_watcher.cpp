#include "host/break_watcher.hpp"

#include <pthread.h>

#include <csignal>

#include "platform/ctrl_break.hpp"

namespace caelorim::host {

namespace {

sigset_t BreakSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

}  // namespace

void BreakWatcher::BlockBreakSignals() {
  const sigset_t set = BreakSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

BreakWatcher::BreakWatcher(platform::BreakState& breaks, std::function<void()> wake)
    : wake_(std::move(wake)) {
  BlockBreakSignals();
  thread_ = std::thread([this, &breaks] { Watch(breaks); });
}

BreakWatcher::~BreakWatcher() {
  stopping_.store(true);
  // The watcher's own wake-up: a signal sent to that thread alone, which it takes and,
  // seeing that it is stopping, ends on.
  pthread_kill(thread_.native_handle(), SIGTERM);
  thread_.join();
  const sigset_t set = BreakSignals();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void BreakWatcher::Watch(platform::BreakState& breaks) {
  const sigset_t set = BreakSignals();
  while (true) {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) continue;
    if (stopping_.load()) return;
    platform::RequestBreak(breaks);
    if (wake_) wake_();
  }
}

}  // namespace caelorim::host
