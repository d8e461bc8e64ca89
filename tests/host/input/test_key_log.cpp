// The key log wraps the host that delivers the input: it writes down the keystrokes and
// passes every call on, so the wrapped host behaves as it would alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/input/key_log.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {
namespace {

// Counts what reaches it and types one key per keyboard poll.
class RecordingHost : public Host {
 public:
  void Poll(platform::Pc& pc, bool waitForKey) override {
    ++polls;
    if (waitForKey) ++waits;
    platform::PushKey(pc, 'h', 0x23);
  }
  void PollMouse(platform::Pc& pc) override {
    ++mousePolls;
    platform::PushKey(pc, 0x1B, 0x01);
  }
  void TimeSliceReleased(platform::Pc&) override { ++slices; }
  void PointerPlaced(platform::Pc&, int x, int y) override { placed = x * 1000 + y; }
  void Warn(const std::string&) override { ++warnings; }

  int polls = 0, waits = 0, mousePolls = 0, slices = 0, placed = 0, warnings = 0;
};

TEST(KeyLoggingHost, PassesEveryCallOnAndLogsTheKeysOfEach) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("caelorim-keylog-" + std::to_string(::getpid()));
  platform::Pc pc;
  RecordingHost inner;
  {
    KeyLoggingHost log(inner, file.string());
    ASSERT_TRUE(log.ok());
    Host& host = log;
    host.Poll(pc, false);
    host.Poll(pc, true);
    host.PollMouse(pc);
    host.TimeSliceReleased(pc);
    host.TimeSliceReleased(pc);
    host.PointerPlaced(pc, 320, 240);
    host.Warn("not saved");
  }
  EXPECT_EQ(inner.polls, 2);
  EXPECT_EQ(inner.waits, 1);
  EXPECT_EQ(inner.mousePolls, 1);
  EXPECT_EQ(inner.slices, 2);
  EXPECT_EQ(inner.placed, 320240);
  EXPECT_EQ(inner.warnings, 1);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "68 23\n68 23\n1B 01\n");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace caelorim::host
