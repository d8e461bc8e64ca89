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

// A plain thread with a small stack: the watcher allocates nothing, and a thread that frees
// memory (as one started through the standard library does on the way out) makes the
// allocator set up a whole arena for it, which a one-chart run paid for at every exit.
BreakWatcher::BreakWatcher(platform::BreakState& breaks, std::function<void()> wake)
    : breaks_(breaks), wake_(std::move(wake)) {
  BlockBreakSignals();
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 64 * 1024);
  started_ = pthread_create(&thread_, &attributes, &BreakWatcher::Entry, this) == 0;
  pthread_attr_destroy(&attributes);
  // Without a watcher the signals keep their usual effect rather than going unanswered.
  if (!started_) {
    const sigset_t set = BreakSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  }
}

BreakWatcher::~BreakWatcher() {
  if (started_) {
    stopping_.store(true);
    // The watcher's own wake-up: a signal sent to that thread alone, which it takes and,
    // seeing that it is stopping, ends on.
    pthread_kill(thread_, SIGTERM);
    pthread_join(thread_, nullptr);
  }
  const sigset_t set = BreakSignals();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void* BreakWatcher::Entry(void* self) {
  static_cast<BreakWatcher*>(self)->Watch();
  return nullptr;
}

void BreakWatcher::Watch() {
  const sigset_t set = BreakSignals();
  while (true) {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) continue;
    if (stopping_.load()) return;
    platform::RequestBreak(breaks_);
    if (wake_) wake_();
  }
}

}  // namespace caelorim::host
