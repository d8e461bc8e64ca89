#include "platform/sink_io.hpp"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "platform/ctrl_break.hpp"

namespace caelorim::platform {

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Short enough that a break or a window's close is honoured at once as far as a user can tell.
constexpr milliseconds kSlice{50};

// A write whose reader has gone must come back as EPIPE instead of killing the process, and
// the process's own SIGPIPE disposition is not ours to change: the signal is blocked for the
// write and, if the write raised it, taken before it is unblocked.
ssize_t WriteWithoutSigpipe(int fd, const uint8_t* data, size_t size) {
  sigset_t pipeOnly;
  sigset_t old;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
  sigset_t pending;
  sigpending(&pending);
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
  const ssize_t n = ::write(fd, data, size);
  const int error = errno;
  if (n < 0 && error == EPIPE && !alreadyPending) {
    const timespec none{0, 0};
    sigtimedwait(&pipeOnly, nullptr, &none);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return n;
}

int SliceOf(Clock::duration left) {
  const auto ms = std::chrono::duration_cast<milliseconds>(left).count() + 1;
  return static_cast<int>(std::clamp<long long>(ms, 1, kSlice.count()));
}

void TakeBreak(Pc* pc) {
  if (pc != nullptr) CheckBreak(*pc);
}

}  // namespace

SinkOutcome WriteWithin(Pc* pc, int fd, std::vector<uint8_t>& buffer, milliseconds patience,
                        const std::function<bool()>& readerGone) {
  size_t done = 0;
  struct DropWritten {
    std::vector<uint8_t>& buffer;
    const size_t& done;
    ~DropWritten() { buffer.erase(buffer.begin(), buffer.begin() + static_cast<long>(done)); }
  } dropWritten{buffer, done};

  auto deadline = Clock::now() + patience;
  while (done < buffer.size()) {
    const ssize_t n = WriteWithoutSigpipe(fd, buffer.data() + done, buffer.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      deadline = Clock::now() + patience;
      continue;
    }
    if (n < 0 && errno == EINTR) {
      TakeBreak(pc);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return {SinkOutcome::Failed, errno};
    if (readerGone && readerGone()) return {SinkOutcome::Failed, EPIPE};
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return {SinkOutcome::TimedOut, 0};
    pollfd room{fd, POLLOUT, 0};
    ::poll(&room, 1, SliceOf(left));
    TakeBreak(pc);
  }
  return {};
}

void WaitSlice(Pc* pc, milliseconds left) {
  ::poll(nullptr, 0, SliceOf(left));
  TakeBreak(pc);
}

}  // namespace caelorim::platform
