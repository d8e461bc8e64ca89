// Keys into command codes: extended keys and the Caps Lock correction.
#include <gtest/gtest.h>

#include "frame/input.hpp"
#include "platform/keyboard.hpp"
#include "test_dispatch_harness.hpp"

namespace caelorim {
namespace {

using testing::Harness;

struct CapsCase {
  uint8_t character;  // as the BIOS gives it with Caps Lock on
  uint16_t code;      // the command code
};

TEST(ReadCommandKey, CapsLockIsUndoneOnLetters) {
  // With Caps Lock on the BIOS gives 'B' for the plain b key and 'b' for Shift-b.
  const CapsCase cases[] = {
      {'B', 'b'}, {'b', 'B'}, {'A', 'a'},
      {'z', 'Z'}, {'[', '{'},  // 91..96 lie in the flipped range too
      {'`', '@'}, {'@', '@'},  // 64 is below it
      {'{', '{'},              // 123 above it
      {'1', '1'},
  };
  for (const CapsCase& c : cases) {
    Harness h;
    platform::SetShiftFlags(h.pc, platform::kCapsLock);
    platform::PushKey(h.pc, c.character, 0x30);
    EXPECT_EQ(ReadCommandKey(h.pc), c.code) << c.character;
  }
}

TEST(ReadCommandKey, WithoutCapsLockLettersStayAsTheyAre) {
  Harness h;
  platform::SetShiftFlags(h.pc, platform::kShiftLeft);
  platform::PushKey(h.pc, 'B', 0x30);
  EXPECT_EQ(ReadCommandKey(h.pc), 'B');
}

TEST(ReadCommandKey, ExtendedKeysAreScanCodePlus256) {
  Harness h;
  platform::SetShiftFlags(h.pc, platform::kCapsLock);  // no effect on extended codes
  h.PushName("Up");
  EXPECT_EQ(ReadCommandKey(h.pc), 256 + 72);
  h.PushName("Alt-B");
  EXPECT_EQ(ReadCommandKey(h.pc), 0x130);
  platform::PushKey(h.pc, 0xE0, 0x4D);  // the grey Right of a 101-key keyboard
  EXPECT_EQ(ReadCommandKey(h.pc), 0x14D);
}

TEST(ReadCommandKey, CapsLockDoesNotChangeTheCommand) {
  Harness h;
  platform::SetShiftFlags(h.pc, platform::kCapsLock);
  h.p.settings.StarCount = 100;
  platform::PushKey(h.pc, 'B', 0x30);  // the key labelled b with Caps Lock on
  Dispatch(h.p, h.pc);
  EXPECT_EQ(h.p.settings.StarCount, 200);
}

}  // namespace
}  // namespace caelorim
