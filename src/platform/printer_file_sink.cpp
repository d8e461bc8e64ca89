#include "platform/printer_file_sink.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/sink_io.hpp"

namespace caelorim::platform {

namespace {

// Lines go out as they end, so a run cut short loses at most a line; a laser raster has no
// line ends and goes out in blocks of this size.
constexpr size_t kBlock = 4096;

std::string Seconds(std::chrono::milliseconds t) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", static_cast<double>(t.count()) / 1000.0);
  return text;
}

}  // namespace

void ReportOnStderr(const std::string& line) {
  std::fprintf(stderr, "caelorim: %s\n", line.c_str());
}

FileSink::FileSink(std::string portName, std::filesystem::path path,
                   std::chrono::milliseconds patience, PrinterReport report)
    : portName_(std::move(portName)),
      path_(std::move(path)),
      patience_(patience),
      report_(std::move(report)) {}

FileSink::~FileSink() {
  if (fd_ < 0) return;
  // Whatever the sink takes at once; a shut-down never waits for a stalled reader.
  if (givenUp_ == 0) WriteWithin(nullptr, fd_, buffer_, std::chrono::milliseconds{0});
  ::close(fd_);
}

uint8_t FileSink::Put(Pc& pc, uint8_t byte) {
  if (givenUp_ != 0) return givenUp_;
  if (fd_ < 0 && !Open(pc)) return givenUp_;
  buffer_.push_back(byte);
  if (byte == '\n' || byte == '\r' || buffer_.size() >= kBlock) return Drain(pc);
  return kPrinterReady;
}

void FileSink::EndPrint(Pc& pc) {
  if (fd_ >= 0 && givenUp_ == 0) Drain(pc);
  buffer_.clear();
  givenUp_ = 0;
}

bool FileSink::Open(Pc& pc) {
  // Non-blocking, so that a FIFO without a reader refuses at once (ENXIO) instead of
  // holding the program in the open; it is asked again until the patience runs out.
  const auto deadline = std::chrono::steady_clock::now() + patience_;
  for (;;) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    const int error = errno;
    if (error == EINTR) continue;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (error != ENXIO) {
      givenUp_ = kPrinterFailed;
      GiveUp("cannot open " + path_.string() + " (" + std::strerror(error) + ")");
      return false;
    }
    if (left.count() <= 0) {
      givenUp_ = kPrinterTimeout;
      GiveUp("nothing reads from " + path_.string() + " (waited " + Seconds(patience_) + ")");
      return false;
    }
    WaitSlice(&pc, left);
  }
}

uint8_t FileSink::Drain(Pc& pc) {
  const SinkOutcome out = WriteWithin(&pc, fd_, buffer_, patience_);
  switch (out.kind) {
    case SinkOutcome::Done:
      return kPrinterReady;
    case SinkOutcome::TimedOut:
      givenUp_ = kPrinterTimeout;
      GiveUp(path_.string() + " took nothing for " + Seconds(patience_));
      break;
    case SinkOutcome::Failed:
      givenUp_ = kPrinterFailed;
      GiveUp("cannot write to " + path_.string() + " (" + std::strerror(out.error) + ")");
      break;
  }
  buffer_.clear();
  return givenUp_;
}

void FileSink::GiveUp(const std::string& why) {
  if (report_) report_("printer " + portName_ + ": " + why + "; the rest of this print is dropped");
}

}  // namespace caelorim::platform
