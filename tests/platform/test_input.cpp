// The keyboard BIOS and the mouse driver as the program polls them, with a host behind.
#include <gtest/gtest.h>

#include "platform/host.hpp"
#include "platform/pc.hpp"

namespace caelorim::platform {
namespace {

// A host that counts its polls and hands over one prepared key when asked to wait.
class FakeHost : public platform::Host {
 public:
  // Counts plain polls and waits apart, so a test can tell whether a read asked the host to block.
  // On a wait with giveKey set it pushes 'q' with scan code 0x10, which ReadKey then returns as
  // 0x1071: the scan code in the high byte and the character 0x71 in the low byte.
  void Poll(Pc& pc, bool waitForKey) override {
    ++(waitForKey ? waits : polls);
    if (waitForKey && giveKey) PushKey(pc, 'q', 0x10);
    if (moveOnPoll) MouseMove(pc, 3, -2);
  }
  // Setting the right button here shows whether the button query went through the host before it
  // answered.
  void PollMouse(Pc& pc) override {
    ++mousePolls;
    MouseSetButtons(pc, kRightButton);
  }
  int polls = 0, waits = 0, mousePolls = 0;
  bool giveKey = true, moveOnPoll = false;
};

// Each key comes back as one word with the scan code high and the character low; the loop uses i
// as the scan code, so key i reads as (i << 8) | ('a' + i).
TEST(KeyboardBuffer, KeepsSixteenKeysInOrderAndDropsTheRest) {
  Pc pc;
  for (int i = 0; i < kKeyBufferCapacity; ++i) {
    EXPECT_TRUE(PushKey(pc, static_cast<uint8_t>('a' + i), static_cast<uint8_t>(i)));
  }
  // The seventeenth key is refused and the sixteen already held are kept.
  EXPECT_FALSE(PushKey(pc, 'z', 0x2C));
  for (int i = 0; i < kKeyBufferCapacity; ++i) {
    ASSERT_TRUE(KeyWaiting(pc));
    EXPECT_EQ(ReadKey(pc), (i << 8) | ('a' + i));
  }
  EXPECT_FALSE(KeyWaiting(pc));
  // The ring wraps: room again after reading.
  EXPECT_TRUE(PushKey(pc, 'x', 0x2D));
  // The scan code 0x2D and the character 'x' (0x78) form 0x2D78.
  EXPECT_EQ(ReadKey(pc), 0x2D78);
}

TEST(KeyboardBuffer, AsksTheHostOnlyWhenEmpty) {
  Pc pc;
  FakeHost host;
  pc.host = &host;
  PushKey(pc, 'h', 0x23);
  EXPECT_TRUE(KeyWaiting(pc));
  EXPECT_EQ(host.polls, 0);
  // The buffered key 'h' (0x68) with scan code 0x23 comes back without the host being asked.
  EXPECT_EQ(ReadKey(pc), 0x2368);
  EXPECT_FALSE(KeyWaiting(pc));
  // An empty KeyWaiting asks the host once, without waiting, and still finds nothing, since the
  // fake gives a key only on a wait.
  EXPECT_EQ(host.polls, 1);
  EXPECT_EQ(ReadKey(pc), 0x1071);  // waited for: the host's 'q'
  EXPECT_EQ(host.waits, 1);
}

TEST(KeyboardBuffer, ReadsEscRatherThanHangWhenNoKeyCanCome) {
  Pc alone;
  // Without a host, or with one that never gives a key, ReadKey returns 0x011B (scan code 1,
  // character 0x1B) instead of blocking.
  EXPECT_EQ(ReadKey(alone), 0x011B);
  Pc pc;
  FakeHost host;
  host.giveKey = false;
  pc.host = &host;
  EXPECT_EQ(ReadKey(pc), 0x011B);
}

TEST(KeyboardDos, ExtendedKeysComeAsZeroThenScanCode) {
  Pc pc;
  PushKey(pc, 0, 0x48);     // Up
  PushKey(pc, 0xE0, 0x4B);  // grey Left of a 101-key keyboard
  PushKey(pc, 'b', 0x30);
  // The character byte 0 or 0xE0 is returned as 0, and the scan code is held back for the next
  // call, so KeyWaiting stays true in between.
  EXPECT_EQ(ReadCharNoEcho(pc), 0);
  EXPECT_TRUE(KeyWaiting(pc));
  EXPECT_EQ(ReadCharNoEcho(pc), 0x48);
  EXPECT_EQ(ReadCharNoEcho(pc), 0);
  EXPECT_EQ(ReadCharNoEcho(pc), 0x4B);
  EXPECT_EQ(ReadCharNoEcho(pc), 'b');
}

TEST(KeyboardShift, StatusByteAsTheHostSetIt) {
  Pc pc;
  SetShiftFlags(pc, kCapsLock | kShiftLeft);
  EXPECT_EQ(ShiftStatus(pc), 0x42);
}

TEST(CtrlBreakCheck, ThrowsOnceFromTheNextCallWhileCheckingIsOn) {
  Pc pc;
  PushKey(pc, 'a', 0x1E);
  RequestBreak(pc);
  // A break request is held while checking is off and does not disturb the key query.
  EXPECT_TRUE(KeyWaiting(pc));  // checking still off: the request waits
  SetBreakChecking(pc, true);
  EXPECT_THROW(KeyWaiting(pc), CtrlBreak);
  // The request was used up by the throw, so the next call goes through.
  EXPECT_TRUE(KeyWaiting(pc));
  RequestBreak(pc.breaks);
  EXPECT_THROW(AllocateMemory(pc, 1), CtrlBreak);
  RequestBreak(pc);
  EXPECT_THROW(VideoSetMode(pc, 0x12), CtrlBreak);
  RequestBreak(pc);
  EXPECT_THROW(MouseReadMotion(pc), CtrlBreak);
}

TEST(CtrlBreakCheck, RaisedByTheHostDuringAWaitEndsTheWait) {
  class BreakingHost : public platform::Host {
   public:
    // A break raised while ReadKey is waiting on the host makes ReadKey throw instead of going on
    // to wait.
    void Poll(Pc& pc, bool) override { RequestBreak(pc); }
  };
  Pc pc;
  BreakingHost host;
  pc.host = &host;
  SetBreakChecking(pc, true);
  EXPECT_THROW(ReadKey(pc), CtrlBreak);
}

TEST(MouseDriver, ResetReportsTheDriverOrItsAbsence) {
  Pc pc;
  const MouseResetResult r = MouseReset(pc);
  EXPECT_EQ(r.status, 0xFFFF);
  EXPECT_EQ(r.buttons, 2);
  Pc none({.mouse = false});
  // With the mouse disabled, moves and button presses are dropped and each query reads as zero.
  MouseMove(none, 10, 10);
  MouseSetButtons(none, kLeftButton);
  EXPECT_EQ(MouseReset(none).status, 0);
  EXPECT_EQ(MouseButtonState(none).buttons, 0);
  EXPECT_EQ(MouseReadMotion(none).dx, 0);
}

TEST(MouseDriver, MotionCountersAreReadAndCleared) {
  Pc pc;
  MouseReset(pc);
  MouseMove(pc, -5, 7);
  MouseMove(pc, 2, 1);
  const MouseMotion m = MouseReadMotion(pc);
  EXPECT_EQ(m.dx, -3);
  EXPECT_EQ(m.dy, 8);
  EXPECT_EQ(MouseReadMotion(pc).dx, 0);
  MouseMove(pc, 40000, -40000);  // a wild host move saturates instead of wrapping
  // Moves add into the motion counter, and 40000 is capped at 32767 instead of wrapping to a
  // negative value.
  EXPECT_EQ(MouseReadMotion(pc).dx, 32767);
}

TEST(MouseDriver, ButtonStatusAsksTheHostFirst) {
  Pc pc;
  FakeHost host;
  pc.host = &host;
  MouseReset(pc);
  EXPECT_EQ(MouseButtonState(pc).buttons, kRightButton);
  EXPECT_EQ(host.mousePolls, 1);
  MouseReadMotion(pc);
  // Reading motion does not poll the host's mouse; only the button query does.
  EXPECT_EQ(host.mousePolls, 1);
}

}  // namespace
}  // namespace caelorim::platform
