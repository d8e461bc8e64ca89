// A printer port never holds the program: a FIFO nobody reads, a reader that stalls or goes
// away, and sinks that cannot be opened or written each cost at most the port's patience,
// get one warning naming the path, and leave the program free to go on; a break still ends
// a wait.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/pc.hpp"

namespace caelorim::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class PrinterSinks : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("caelorim-sinks-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  PcOptions Options(const fs::path& lpt1, std::chrono::milliseconds patience) {
    PcOptions o;
    o.lpt1 = lpt1;
    o.lpt2 = dir_ / "LPT2.PRN";
    o.printerPatience = patience;
    o.printerReport = [this](const std::string& line) { warnings_.push_back(line); };
    return o;
  }
  fs::path Fifo(const std::string& name) {
    const fs::path p = dir_ / name;
    EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
    return p;
  }

  fs::path dir_;
  std::vector<std::string> warnings_;
};

std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
  return bytes;
}

// Every byte of a print goes to the port; returns the statuses seen.
std::vector<uint8_t> Print(Pc& pc, const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> statuses;
  for (uint8_t b : bytes) statuses.push_back(PrinterOutput(pc, 0, b));
  FlushPrinters(pc);
  return statuses;
}

TEST_F(PrinterSinks, AnUnusableSinkIsNamedOncePerPrintAndTheProgramGoesOn) {
  fs::create_directories(dir_ / "folder");
  std::vector<fs::path> sinks = {dir_ / "folder", dir_ / "missing" / "LPT1.PRN", "/dev/full"};
  if (::geteuid() != 0) {  // the superuser may write a read-only file
    std::ofstream(dir_ / "readonly.prn") << "kept";
    fs::permissions(dir_ / "readonly.prn", fs::perms::owner_read);
    sinks.push_back(dir_ / "readonly.prn");
  }
  for (const fs::path& sink : sinks) {
    SCOPED_TRACE(sink);
    warnings_.clear();
    Pc pc(Options(sink, 60s));  // none of these may wait: a hang here is the fault
    for (int print = 1; print <= 2; ++print) {
      const auto statuses = Print(pc, Pattern(5000));
      EXPECT_NE(statuses.back() & kPrinterIoError, 0) << "reported as printed";
      ASSERT_EQ(warnings_.size(), static_cast<size_t>(print)) << "one warning per print";
      EXPECT_NE(warnings_.back().find(sink.string()), std::string::npos) << warnings_.back();
      EXPECT_NE(warnings_.back().find("LPT1"), std::string::npos) << warnings_.back();
    }
    EXPECT_EQ(PrinterOutput(pc, 1, 'x'), kPrinterReady) << "the other port is not affected";
  }
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(PrinterSinks, AFifoWithoutAReaderTimesOutOncePerPrint) {
  const fs::path fifo = Fifo("fifo");
  Pc pc(Options(fifo, 200ms));
  for (int print = 1; print <= 2; ++print) {
    const auto statuses = Print(pc, Pattern(3000));
    EXPECT_EQ(statuses.front(), kPrinterTimeout);
    EXPECT_EQ(statuses.back(), kPrinterTimeout);
    ASSERT_EQ(warnings_.size(), static_cast<size_t>(print));
    EXPECT_NE(warnings_.back().find(fifo.string()), std::string::npos) << warnings_.back();
  }
}

// A reader that takes the first bytes and then stops (its pipe full), and one that goes
// away: the port gives up on the rest of the print with one warning, and the bytes that did
// go out are the print's first bytes in order. A vanished reader must not raise SIGPIPE.
TEST_F(PrinterSinks, AReaderThatStallsOrLeavesCostsTheRestOfThePrintOnly) {
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "reader leaves" : "reader stalls");
    warnings_.clear();
    const fs::path fifo = Fifo(leaves ? "leaves" : "stalls");
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    Pc pc(Options(fifo, 300ms));
    const std::vector<uint8_t> bytes = Pattern(100000);
    std::vector<uint8_t> received(8192);
    size_t got = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      PrinterOutput(pc, 0, bytes[i]);
      if (i == 200 && leaves) {
        FlushPrinters(pc);  // the first bytes are in the pipe
        const ssize_t n = ::read(reader, received.data(), received.size());
        got = n > 0 ? static_cast<size_t>(n) : 0;
        ::close(reader);
      }
    }
    FlushPrinters(pc);
    if (!leaves) {
      const ssize_t n = ::read(reader, received.data(), received.size());
      got = n > 0 ? static_cast<size_t>(n) : 0;
      ::close(reader);
    }
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(fifo.string()), std::string::npos) << warnings_[0];
    ASSERT_GT(got, 0u);
    EXPECT_TRUE(
        std::equal(received.begin(), received.begin() + static_cast<long>(got), bytes.begin()));
  }
}

TEST_F(PrinterSinks, AFifoWithAReaderGetsTheWholePrint) {
  const fs::path fifo = Fifo("fifo");
  std::vector<uint8_t> received;
  std::thread reader([&] {
    const int fd = ::open(fifo.c_str(), O_RDONLY);
    uint8_t block[1000];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0)
      received.insert(received.end(), block, block + n);
    ::close(fd);
  });
  const std::vector<uint8_t> bytes = Pattern(200000);  // several pipefuls
  {
    Pc pc(Options(fifo, 10s));
    for (uint8_t s : Print(pc, bytes)) ASSERT_EQ(s, kPrinterReady);
  }
  reader.join();
  EXPECT_EQ(received, bytes);
  EXPECT_TRUE(warnings_.empty());
}

// Waiting for a reader to open the FIFO and waiting for room in it are both cut short by a
// break, long before the patience is spent.
TEST_F(PrinterSinks, ABreakEndsAWaitForTheSink) {
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "waiting for room" : "waiting for a reader");
    const fs::path fifo = Fifo(opened ? "full" : "unread");
    int reader = -1;
    if (opened) {
      reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
      ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    }
    Pc pc(Options(fifo, 600s));
    SetBreakChecking(pc, true);
    std::thread breaker([&] {
      std::this_thread::sleep_for(100ms);
      RequestBreak(pc);
    });
    bool broke = false;
    try {
      for (uint8_t b : Pattern(100000)) PrinterOutput(pc, 0, b);
    } catch (const CtrlBreak&) {
      broke = true;
    }
    breaker.join();
    EXPECT_TRUE(broke);
    EXPECT_TRUE(warnings_.empty());
    if (reader >= 0) ::close(reader);
  }
}

}  // namespace
}  // namespace caelorim::platform
