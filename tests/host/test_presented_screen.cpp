// A window or page draws a frame only when the screen shows something new and a frame's
// time has passed, and waits longer for input once the screen has stood still.
#include <gtest/gtest.h>

#include "host/presented_screen.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {
namespace {

constexpr int kFrame = PresentedScreen::kFrameMs;

class PresentedScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::VideoSetMode(pc, 0x12); }
  void Write(uint8_t value) {
    pc.video.planes[1234] = value;
    ++pc.video.generation;
  }

  platform::Pc pc{{.card = platform::CardType::Vga}};
  PresentedScreen screen;
};

TEST_F(PresentedScreenTest, DrawsOnlyWhatIsNewAndAtMostOnceAFrame) {
  double now = 1000;
  ASSERT_NE(screen.Frame(pc, now, false), nullptr) << "the first screen";
  EXPECT_EQ(screen.Frame(pc, now + kFrame, false), nullptr) << "nothing written";
  Write(0x0F);
  EXPECT_EQ(screen.Frame(pc, now + kFrame - 1, false), nullptr) << "within the frame";
  EXPECT_NE(screen.Frame(pc, now += kFrame, false), nullptr) << "a frame later";
  // The pointer taken off and put back writes the same bytes: no frame, and the next look
  // waits a frame.
  Write(0x0F);
  EXPECT_EQ(screen.Frame(pc, now += kFrame, false), nullptr) << "the same bytes again";
  Write(0xF0);
  EXPECT_EQ(screen.Frame(pc, now + 1, false), nullptr) << "looked at within the frame";
  EXPECT_NE(screen.Frame(pc, now + kFrame, false), nullptr);
  EXPECT_NE(screen.Frame(pc, now + kFrame, true), nullptr) << "forced, though unchanged";
}

TEST_F(PresentedScreenTest, FrameIsTheScreenAtItsScale) {
  platform::Pc pc({.card = platform::CardType::Vga});
  platform::VideoSetMode(pc, 0x12);
  Write(0x3C);
  PresentedScreen screen;
  const platform::Image* image = screen.Frame(pc, 0, true);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->rgba, platform::ScanOut(pc).rgba);
  EXPECT_EQ(screen.shown().width, 640);
  // The window asked for a finer screen and the chart was drawn again: video memory holds
  // what it held, and the frame is still new.
  pc.video.fine.scale = 3;
  ++pc.video.generation;
  image = screen.Frame(pc, kFrame, false);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 3 * 640);
  EXPECT_EQ(image->height, 3 * 480);
  EXPECT_EQ(image->rgba, platform::ScanOut(pc).rgba);
  EXPECT_EQ(screen.shown().width, 3 * 640);
  EXPECT_EQ(screen.shown().height, 3 * 480);
}

TEST_F(PresentedScreenTest, WaitsGrowOnceTheScreenStandsStill) {
  const auto waitsUntilLong = [&] {
    int n = 0;
    while (screen.NextWaitMs() == kFrame) ++n;
    return n;
  };
  EXPECT_EQ(waitsUntilLong(), 30);
  EXPECT_EQ(screen.NextWaitMs(), PresentedScreen::kIdleWaitMs);
  screen.InputArrived();
  EXPECT_EQ(waitsUntilLong(), 30);
  ASSERT_NE(screen.Frame(pc, 0, true), nullptr);
  EXPECT_EQ(waitsUntilLong(), 30) << "a frame shown";
}

}  // namespace
}  // namespace caelorim::host
