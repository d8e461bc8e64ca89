#pragma once
// Ctrl-Break as DOS delivers it: a host or a signal handler raises the request at any
// moment; the next BIOS or DOS call that checks for it throws CtrlBreak, which the program
// entry catches to run its shut-down routine.
#include <atomic>

namespace caelorim::platform {

struct Pc;

// Thrown by a BIOS or DOS call when a Ctrl-Break is pending and checking is on.
struct CtrlBreak {};

struct BreakState {
  // Raised from a signal handler: a lock-free atomic store is all it does.
  std::atomic<bool> pending{false};
  // Off until the program installs its handler and switches checking on, as DOS does.
  bool checking = false;
};
static_assert(std::atomic<bool>::is_always_lock_free);

// Async-signal-safe.
inline void RequestBreak(BreakState& b) noexcept {
  b.pending.store(true, std::memory_order_relaxed);
}
void RequestBreak(Pc& pc) noexcept;

// Switches break checking for every BIOS and DOS call on or off. A request made while
// checking is off stays pending until checking is switched on again.
void SetBreakChecking(Pc& pc, bool on);

// A request is pending and checking is on, so the next check will take it up: a host that is
// waiting for input stops waiting and lets it.
bool BreakRequested(const Pc& pc);

// Throws CtrlBreak (once per request) when a request is pending and checking is on.
void CheckBreak(Pc& pc);

}  // namespace caelorim::platform
