#pragma once
// The multiplex call by which a DOS program that is waiting for its next command gives up
// the rest of its time slice (interrupt 2Fh, function 1680h).

namespace caelorim::platform {

struct Pc;

// Tells the host that the program is between commands. Checks for Ctrl-Break.
void ReleaseTimeSlice(Pc& pc);

}  // namespace caelorim::platform
