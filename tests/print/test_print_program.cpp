// The program as a user runs it: a headless print into a port file given on the command line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_fixture.hpp"

namespace caelorim {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

using testing::PrintProgram;

Bytes Of(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

TEST_F(PrintProgram, EachPrinterTypeWritesItsWholeStream) {
  const struct {
    char answer;
    const char* port;
    size_t size;
    Bytes header;
    Bytes trailer;
  } cases[] = {
      {'1', "--lpt1=out.prn", 10 + 80 * 486 + 19 * 2 + 2,
       Of("\x1B@\x0D\x1B\x43\x63\x1B\x33\x18\x0D\x1B\x4B\xE0\x01"), Of("\x0A\x0D\x1B@")},
      {'2', "--lpt1=out.prn", 10 + 80 * 486 + 18 * 2 + 2,
       Of("\x1B@\x0D\x1B\x43\x63\x1B\x33\x14\x0D\x1B\x4B\xE0\x01"), Of("\x0A\x0D\x1B@")},
      {'3', "--lpt1=out.prn", 17 + 800 * 81 + 5, Of("\x1B*t100R\x1B*r3F\x1B*r0A\x1B*b75W"),
       Of("\x1B*rB\x0C")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    fs::remove(dir_ / "out.prn");
    Write("print.script", std::string("key p\nkey ") + c.answer + "\npass 1000\n");
    ASSERT_EQ(Run("--script=print.script " + std::string(c.port)), 0);
    const Bytes out = Read("out.prn");
    ASSERT_EQ(out.size(), c.size);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + c.header.size()), c.header);
    EXPECT_EQ(Bytes(out.end() - c.trailer.size(), out.end()), c.trailer);
    EXPECT_FALSE(fs::exists(dir_ / "LPT1.PRN"));
  }
}

TEST_F(PrintProgram, AltF7PrintsOnTheSecondPortAndAltF8DropsTheLineFeeds) {
  Write("print.script", "key Alt-F7 Alt-F8 p 1\npass 200\n");
  ASSERT_EQ(Run("--script=print.script --lpt2=second.prn"), 0);
  const Bytes out = Read("second.prn");
  ASSERT_EQ(out.size(), 10 + 80 * 485 + 19 + 2u);
  EXPECT_EQ(Bytes(out.begin() + 10 + 484, out.begin() + 10 + 486), Of("\x0D\x1B"));
  EXPECT_FALSE(fs::exists(dir_ / "LPT1.PRN"));
}

// With --keys alone the input runs out during the print; the closing Esc waits until the
// program is back between commands, so the whole chart goes out and then the program quits.
TEST_F(PrintProgram, KeysAloneLetThePrintFinishBeforeTheClosingEsc) {
  ASSERT_EQ(Run("--keys='p 1' --lpt1=out.prn"), 0);
  const Bytes out = Read("out.prn");
  ASSERT_EQ(out.size(), 10 + 80 * 486 + 19 * 2 + 2u);
  EXPECT_EQ(Bytes(out.end() - 4, out.end()), Of("\x0A\x0D\x1B@"));
}

// Keys typed ahead reach the program where it looks for its next command, never in the
// middle of a print, where a key stops it: a batch user may print and go on.
TEST_F(PrintProgram, TheKeyAfterAPrintWaitsForThePrintToEnd) {
  Write("print.script", "key p 1 h q\n");
  for (const std::string input : {"--keys='p 1 q'", "--keys='p 1 h'", "--script=print.script"}) {
    SCOPED_TRACE(input);
    fs::remove(dir_ / "out.prn");
    ASSERT_EQ(Run(input + " --lpt1=out.prn"), 0);
    const Bytes out = Read("out.prn");
    ASSERT_EQ(out.size(), 10 + 80 * 486 + 19 * 2 + 2u);
    EXPECT_EQ(Stderr(), "");
  }
  ASSERT_EQ(Run("--keys='p 1 x' --lpt1=chart.pdf"), 0);
  EXPECT_EQ(Stderr(), "");
  const Bytes pdf = Read("chart.pdf");
  ASSERT_GT(pdf.size(), 5u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// A port that cannot take the print (a folder, a missing folder, a full device, a FIFO that
// nobody reads, which costs the port's patience of a few seconds) is named in one warning;
// the run goes on to its end, writes its screenshot and exits 0.
TEST_F(PrintProgram, AnUnusablePortIsNamedOnceAndTheRunGoesOn) {
  fs::create_directories(dir_ / "folder");
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  for (const std::string port : {"folder", "missing/out.prn", "/dev/full", "fifo"}) {
    SCOPED_TRACE(port);
    fs::remove(dir_ / "shot.png");
    ASSERT_EQ(Run("--keys='p 1 h' --screenshot=shot.png --lpt1=" + port), 0);
    const auto lines = Lines(Stderr());
    ASSERT_EQ(lines.size(), 1u) << Stderr();
    EXPECT_NE(lines[0].find(port), std::string::npos) << lines[0];
    EXPECT_TRUE(fs::exists(dir_ / "shot.png"));
  }
}

// The printer stalls with its pipe full; a SIGTERM then ends the run at once and cleanly,
// before the port's patience would have run out (which would say so), and the print it cut
// short is named on stderr.
TEST_F(PrintProgram, ABreakEndsARunWhosePrinterStalls) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);
  const std::string line = Command("--keys='p 1' --lpt1=fifo");
  const char* argv[] = {"sh", "-c", line.c_str(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  pollfd ready{reader, POLLIN, 0};
  ASSERT_EQ(::poll(&ready, 1, 60000), 1) << "the print never began";
  ::usleep(300000);  // the pipe fills and the port waits for room
  ::kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::close(reader);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Stderr(), "caelorim: printer LPT1: the print was cut short by a break\n");
}

}  // namespace
}  // namespace caelorim
