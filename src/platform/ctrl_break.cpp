/*
 * Pc-level wrappers over BreakState: a request only raises the flag, and CheckBreak clears it as
 * it throws, so each request throws once.
 */
#include "platform/ctrl_break.hpp"

#include "platform/pc.hpp"

namespace caelorim::platform {

void RequestBreak(Pc& pc) noexcept {
  RequestBreak(pc.breaks);
}

void SetBreakChecking(Pc& pc, bool on) {
  pc.breaks.checking = on;
}

bool BreakRequested(const Pc& pc) {
  return pc.breaks.checking && pc.breaks.pending.load(std::memory_order_relaxed);
}

void CheckBreak(Pc& pc) {
  if (!pc.breaks.checking) return;
  if (pc.breaks.pending.exchange(false, std::memory_order_relaxed)) throw CtrlBreak{};
}

}  // namespace caelorim::platform
