#pragma once
// Writing to a printer sink that may block (a FIFO, a pipe, a device) without ever waiting
// without bound: descriptors are non-blocking, and every wait is cut into short slices
// between which a pending break is taken, so Ctrl-C still ends a run whose printer stalls.
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace caelorim::platform {

struct Pc;

struct SinkOutcome {
  enum Kind { Done, TimedOut, Failed };
  Kind kind = Done;
  int error = 0;  // errno when Failed
};

// Writes the whole buffer to the non-blocking descriptor `fd`, waiting for room as long as
// the reader keeps taking bytes, and gives up when `patience` passes with nothing taken.
// Written bytes leave the buffer, also when a break (CtrlBreak) cuts the wait short. A
// reader that went away is a failure (EPIPE), never a SIGPIPE. Without a `pc` no break is
// looked for (the last flush at shut-down). `readerGone`, when given, is asked between waits:
// a writer that keeps a reading end of its own never sees EPIPE, and learns so instead that
// its reader went away (then the outcome is a failure with EPIPE).
SinkOutcome WriteWithin(Pc* pc, int fd, std::vector<uint8_t>& buffer,
                        std::chrono::milliseconds patience,
                        const std::function<bool()>& readerGone = {});

// Sleeps for at most `left` and never more than a short slice (a signal ends it early),
// then takes a pending break.
void WaitSlice(Pc* pc, std::chrono::milliseconds left);

}  // namespace caelorim::platform
