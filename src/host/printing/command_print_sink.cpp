/*
 * Runs one command per print and pipes the printed bytes to its standard input. Put starts the
 * command on the first byte of a print and buffers bytes until a line end or a full block, then
 * pushes them through the nonblocking pipe with Send. Once a send fails, givenUp_ is returned for
 * the rest of that print. EndPrint calls Finish, which flushes, closes the pipe, waits within the
 * patience for the command to end and compares the bytes it read with those printed. Commands not
 * seen to end are kept as stragglers and reaped without waiting when the sink is destroyed.
 */
#include "host/printing/command_print_sink.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/sink_io.hpp"

extern char** environ;

namespace caelorim::host {

namespace {

// Bytes held before a send even without a line end.
constexpr size_t kBlock = 4096;

std::string Describe(int status) {
  if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("was killed by ") + strsignal(WTERMSIG(status));
  return "ended abnormally";
}

}  // namespace

// For lp -d "my office" the words are lp, -d and my office. Inside single quotes every character
// is taken as is. Inside double quotes and outside quotes, a backslash takes the next character
// literally, and a backslash at the very end is kept.
std::optional<std::vector<std::string>> SplitCommandLine(const std::string& line,
                                                         std::string& error) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else if (c == '\\' && quote == '"' && i + 1 < line.size()) {
        word += line[++i];
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      // Set even for a quote, so '' gives an empty word rather than nothing.
      inWord = true;
      if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == '\\' && i + 1 < line.size()) {
        word += line[++i];
      } else {
        word += c;
      }
    }
  }
  if (quote != 0) {
    error = std::string("the command has an open ") + quote;
    return std::nullopt;
  }
  if (inWord) words.push_back(word);
  if (words.empty()) {
    error = "no command after |";
    return std::nullopt;
  }
  return words;
}

CommandPrintSink::CommandPrintSink(std::string portName, std::string line,
                                   std::chrono::milliseconds patience,
                                   platform::PrinterReport report, platform::PrinterReport announce)
    : portName_(std::move(portName)),
      line_(std::move(line)),
      patience_(patience),
      report_(std::move(report)),
      announce_(std::move(announce)) {
  if (auto words = SplitCommandLine(line_, splitError_)) words_ = std::move(*words);
}

CommandPrintSink::~CommandPrintSink() {
  // Outside a print there is no pc, so Finish sends what is left with no patience.
  if (child_ > 0) Finish(nullptr);
  for (pid_t straggler : stragglers_) ::waitpid(straggler, nullptr, WNOHANG);
}

uint8_t CommandPrintSink::Put(platform::Pc& pc, uint8_t byte) {
  // Counted first, so bytes refused after giving up still count as printed and show up in the
  // report.
  ++printed_;
  if (givenUp_ != 0) return givenUp_;
  if (child_ < 0 && !Start()) return givenUp_;
  buffer_.push_back(byte);
  // Sending at each line end keeps output reaching the command as lines are printed, not only in
  // full blocks.
  if (byte != '\n' && byte != '\r' && buffer_.size() < kBlock) return platform::kPrinterReady;
  if (Send(&pc, patience_)) return platform::kPrinterReady;
  // A failed print keeps no bytes, so Finish does not try them again.
  buffer_.clear();
  return givenUp_;
}

void CommandPrintSink::EndPrint(platform::Pc& pc) {
  if (child_ > 0) Finish(&pc);
  buffer_.clear();
  givenUp_ = 0;
  trouble_.clear();
  sent_ = 0;
  printed_ = 0;
}

bool CommandPrintSink::Send(platform::Pc* pc, std::chrono::milliseconds patience) {
  const size_t before = buffer_.size();
  const platform::SinkOutcome out =
      platform::WriteWithin(pc, fd_, buffer_, patience, [this] { return Exited(); });
  // WriteWithin removes what it wrote from the buffer, so the shrink is what went into the pipe,
  // even when it fails part way.
  sent_ += before - buffer_.size();
  if (out.kind == platform::SinkOutcome::Done) return true;
  givenUp_ = out.kind == platform::SinkOutcome::TimedOut ? platform::kPrinterTimeout
                                                         : platform::kPrinterFailed;
  // A command that ended is told by the bytes it took; anything else needs saying.
  if (out.kind == platform::SinkOutcome::TimedOut) {
    trouble_ = "it took nothing for " + std::to_string(patience_.count()) + " ms";
  } else if (out.error != EPIPE) {
    trouble_ = std::string("its input failed: ") + std::strerror(out.error);
  }
  return false;
}

// Whether the command has ended, without reaping it: Finish still wants its status.
bool CommandPrintSink::Exited() const {
  siginfo_t info{};
  // WNOWAIT leaves the child unreaped. The pid check tells a real report from the zeroed info that
  // waitid gives when nothing has ended.
  return ::waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == child_;
}

bool CommandPrintSink::Start() {
  if (words_.empty()) {
    givenUp_ = platform::kPrinterFailed;
    Report(splitError_);
    return false;
  }
  int ends[2];
  // Close-on-exec keeps the write end out of the command, which would otherwise never see end of
  // input; the dup2 onto stdin gives the child a copy without the flag.
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    givenUp_ = platform::kPrinterFailed;
    Report(std::string("cannot make a pipe (") + std::strerror(errno) + ")");
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  std::vector<char*> argv;
  for (std::string& w : words_) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp searches PATH for the first word and returns an error number instead of setting
  // errno.
  const int failed = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    givenUp_ = platform::kPrinterFailed;
    Report(std::string("cannot run ") + words_[0] + " (" + std::strerror(failed) + ")");
    return false;
  }
  ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
  child_ = pid;
  fd_ = ends[1];
  // The read end stays open here, so unread bytes can still be counted after the command exits.
  readEnd_ = ends[0];
  return true;
}

// Sends what is left, closes the command's input and waits, within the patience, for it to end;
// then what is left in the pipe is what the command never read.
void CommandPrintSink::Finish(platform::Pc* pc) {
  if (givenUp_ == 0 && !buffer_.empty()) {
    Send(pc, pc != nullptr ? patience_ : std::chrono::milliseconds{0});
  }
  ::close(fd_);
  fd_ = -1;
  const pid_t child = child_;
  child_ = -1;
  // Closes readEnd_ on every way out of Finish, after FIONREAD has counted what is left in it.
  struct CloseReadEnd {
    int& fd;
    ~CloseReadEnd() {
      ::close(fd);
      fd = -1;
    }
  } closeReadEnd{readEnd_};
  // Until it is seen to end it is a straggler, also if a break cuts the wait short.
  stragglers_.push_back(child);
  const auto deadline = std::chrono::steady_clock::now() + patience_;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) {
      stragglers_.pop_back();
      break;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // done < 0 means waitpid failed; as on a timeout, the child then stays in stragglers_.
    if (done < 0 || left.count() <= 0) {
      Report("still running after " + std::to_string(patience_.count()) +
             " ms; whether it printed is not known");
      return;
    }
    platform::WaitSlice(pc, left);
  }
  int unread = 0;
  if (::ioctl(readEnd_, FIONREAD, &unread) != 0) unread = 0;
  // Example: 1000 bytes sent with 200 left in the pipe means 800 taken, and if 1000 were printed
  // the print is reported. The min keeps taken from wrapping below zero.
  const size_t taken = sent_ - std::min(sent_, static_cast<size_t>(unread));
  const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!succeeded || taken < printed_ || !trouble_.empty()) {
    std::string why = Describe(status);
    if (taken < printed_) {
      why += " having taken " + std::to_string(taken) + " of the " + std::to_string(printed_) +
             " bytes printed";
    }
    if (!trouble_.empty()) why += " (" + trouble_ + ")";
    Report(why + "; the print may be lost");
  } else if (announce_) {
    announce_("printer " + portName_ + ": sent to " + words_[0]);
  }
}

void CommandPrintSink::Report(const std::string& why) {
  if (report_) report_("printer " + portName_ + " (|" + line_ + "): " + why);
}

}  // namespace caelorim::host
