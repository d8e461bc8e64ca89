/*
 * Hands the program's idle call on to the host, if there is one, after checking Ctrl-Break.
 */
#include "platform/idle.hpp"

#include "platform/host.hpp"
#include "platform/pc.hpp"

namespace caelorim::platform {

void ReleaseTimeSlice(Pc& pc) {
  CheckBreak(pc);
  if (pc.host != nullptr) pc.host->TimeSliceReleased(pc);
}

}  // namespace caelorim::platform
