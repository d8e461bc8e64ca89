// The program as a user runs it: a headless print into a port file given on the command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "print_fixture.hpp"
#include "test_paths.hpp"

namespace caelorim {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

class PrintProgram : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::FreshDirectory("program"); }
  void TearDown() override { fs::remove_all(dir_); }

  int Run(const std::string& args) {
    const std::string cmd = "cd '" + dir_.string() +
                            "' && env -u DISPLAY -u WAYLAND_DISPLAY '" CAELORIM_PROGRAM
                            "' --headless --clock=2024-03-20T21:30 " +
                            args + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
  }
  Bytes Read(const std::string& name) {
    std::ifstream f(dir_ / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
  }

  fs::path dir_;
};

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

}  // namespace
}  // namespace caelorim
