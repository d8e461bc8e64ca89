// Sequences through the dispatcher: the Home and End prefixes, TURBO, Enter, quit, idle
// calls and the mouse buttons.
#include <gtest/gtest.h>

#include "frame/commands/keys.hpp"
#include "frame/pointer.hpp"
#include "platform/mouse.hpp"
#include "platform/video_bios.hpp"
#include "test_dispatch_harness.hpp"

namespace caelorim {
namespace {

using testing::Harness;

// An idle call carries out no command, but it still resets these per-frame flags and sets
// ViewUpdateLevel to 2 and LastKey to 65.
TEST(DispatchFlow, IdleCallDoesNothing) {
  Harness h;
  h.p.flags.FrameDirty = 1;
  h.p.flags.ViewUpdateLevel = 0;
  h.p.flags.FindStatus = 2;
  h.p.flags.MarkedStar = 5;
  h.p.flags.CentreCount = 1;
  h.Idle();
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
  EXPECT_EQ(h.p.flags.FrameDirty, 0);
  EXPECT_EQ(h.p.flags.ViewUpdateLevel, 2);
  EXPECT_EQ(h.p.flags.FindStatus, 0);
  EXPECT_EQ(h.p.flags.MarkedStar, 0);
  EXPECT_EQ(h.p.flags.CentreCount, 0);
  EXPECT_EQ(h.p.settings.LastKey, 65);
}

// Home alone sets PrefixMode 1, ends a running TURBO and asks for no redraw. The next key takes
// its Home value, 5 for zoom, and clears the prefix.
TEST(DispatchFlow, HomeThenKeyTakesTheHomeValueAndClearsThePrefix) {
  Harness h;
  h.p.settings.TurboOn = 1;
  h.p.settings.TurboKey = 'x';
  h.PressName("Home");
  EXPECT_EQ(h.p.dispatch.PrefixMode, 1);
  EXPECT_EQ(h.p.settings.TurboOn, 0);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
  h.PressName("z");
  EXPECT_FLOAT_EQ(h.p.live.Zoom, 5.0f);
  EXPECT_EQ(h.p.dispatch.PrefixMode, 0);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 1);
}

// After 'p' drops the prefix, z from 10 takes its ordinary 1.25 step to 11.25, not the Home value.
TEST(DispatchFlow, OtherKeysLoseThePrefix) {
  Harness h;
  h.PressName("Home");
  h.PressName("p");  // not in the prefix table: acts normally, the prefix is gone
  EXPECT_EQ(h.p.dispatch.PrefixMode, 0);
  h.p.live.Zoom = 10.0f;
  h.PressName("z");
  EXPECT_FLOAT_EQ(h.p.live.Zoom, 11.25f);

  h.PressName("End");
  h.PressName("x");
  EXPECT_EQ(h.p.dispatch.PrefixMode, 0);
}

// A second prefix replaces the first: Home then End leaves PrefixMode 2, and z then takes the End
// value 65.
TEST(DispatchFlow, PrefixAfterPrefixStaysPending) {
  Harness h;
  h.PressName("Home");
  h.PressName("Home");
  EXPECT_EQ(h.p.dispatch.PrefixMode, 1);
  h.PressName("z");
  EXPECT_FLOAT_EQ(h.p.live.Zoom, 5.0f);

  h.PressName("Home");
  h.PressName("End");
  EXPECT_EQ(h.p.dispatch.PrefixMode, 2);
  h.PressName("z");
  EXPECT_FLOAT_EQ(h.p.live.Zoom, 65.0f);
}

// Idle calls leave a pending prefix alone, so End still applies to the next key: Up goes to 90.
TEST(DispatchFlow, PrefixWaitsAcrossIdleCalls) {
  Harness h;
  h.PressName("End");
  h.Idle();
  h.Idle();
  EXPECT_EQ(h.p.dispatch.PrefixMode, 2);
  h.PressName("Up");
  EXPECT_FLOAT_EQ(h.p.live.Elev, 90.0f);
}

// Enter carries out the last key again, so Mirror flips back to 0. LastKey stays 'x' instead of
// becoming Enter.
TEST(DispatchFlow, EnterRepeatsTheLastKey) {
  Harness h;
  h.PressName("x");
  EXPECT_EQ(h.p.settings.LastKey, 'x');
  h.PressName("Enter");
  EXPECT_EQ(h.p.settings.Mirror, 0);
  EXPECT_EQ(h.p.settings.LastKey, 'x');
  EXPECT_EQ(h.p.flags.RedrawNeeded, 1);
}

// Dispatch returning at all shows that replaying a stored Enter does not call itself again.
// Nothing is carried out and no quit is set.
TEST(DispatchFlow, AStoredEnterAsLastKeyDoesNotLoop) {
  Harness h;
  h.p.settings.LastKey = keys::Enter;  // only a slot file can put it there
  h.PressName("Enter");
  EXPECT_EQ(h.p.settings.LastKey, keys::Enter);
  EXPECT_EQ(h.p.flags.QuitRequested, 0);
}

// Space opens the TURBO prompt, which reads its answer from the key queue. Both keys are queued
// before a single Dispatch, and the video mode is set first so the prompt can be drawn. Each idle
// then repeats Right's 10-degree step.
TEST(DispatchFlow, TurboRepeatsUntilItsKeyIsPressedAgain) {
  Harness h;
  platform::VideoSetMode(h.pc, 0x12);
  h.p.live.Dir = 0;
  h.PushName("Space");
  h.PushName("Right");  // the answer to the TURBO prompt
  Dispatch(h.p, h.pc);
  EXPECT_EQ(h.p.settings.TurboOn, 1);
  EXPECT_EQ(h.p.settings.TurboKey, keys::Right);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
  EXPECT_FLOAT_EQ(h.p.live.Dir, 0);

  h.Idle();
  h.Idle();
  EXPECT_FLOAT_EQ(h.p.live.Dir, 20);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 1);

  h.PressName("Up");  // another key: carried out, TURBO goes on
  EXPECT_EQ(h.p.settings.TurboOn, 1);
  EXPECT_FLOAT_EQ(h.p.live.Elev, 50);
  h.Idle();
  EXPECT_FLOAT_EQ(h.p.live.Dir, 30);

  h.PressName("Right");  // the TURBO key itself: one more turn, then TURBO ends
  EXPECT_FLOAT_EQ(h.p.live.Dir, 40);
  EXPECT_EQ(h.p.settings.TurboOn, 0);
  h.Idle();
  EXPECT_FLOAT_EQ(h.p.live.Dir, 40);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
}

// The prompt stays drawn while TURBO runs, and ending TURBO blanks it again.
TEST(DispatchFlow, SpaceEndsTurboAndBlanksThePromptRow) {
  Harness h;
  platform::VideoSetMode(h.pc, 0x12);
  h.PushName("Space");
  h.PushName("n");
  Dispatch(h.p, h.pc);
  ASSERT_EQ(h.p.settings.TurboOn, 1);

  // The prompt row on the screen: rows BottomTextRow + 16 .. + 23, 26 cells from
  // HalfWidth - 104. Something of the prompt was written there.
  const int row = h.p.geometry.BottomTextRow + 16;
  // 26 bytes of 8 pixels make 208 pixels, twice 104, so the area checked is centred on HalfWidth.
  // Each plane is kPlaneSize bytes, at 80 bytes per pixel row.
  const int firstByte = (h.p.geometry.HalfWidth - 104) / 8;
  auto rowLit = [&] {
    for (int r = row; r < row + 8; ++r) {
      for (int b = firstByte; b < firstByte + 26; ++b) {
        for (int plane = 0; plane < 4; ++plane) {
          if (h.pc.video.planes[plane * platform::kPlaneSize + r * 80 + b] != 0) return true;
        }
      }
    }
    return false;
  };
  EXPECT_TRUE(rowLit());

  h.PressName("Space");
  EXPECT_EQ(h.p.settings.TurboOn, 0);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
  EXPECT_FALSE(rowLit());
  EXPECT_EQ(h.pc.keyboard.count, 0) << "ending TURBO asks for no key";
}

// Giving Space as the answer to the prompt leaves TURBO off, so later idle calls repeat nothing.
TEST(DispatchFlow, SpaceAsTheTurboKeyCancelsIt) {
  Harness h;
  h.PushName("Space");
  h.PushName("Space");
  Dispatch(h.p, h.pc);
  EXPECT_EQ(h.p.settings.TurboOn, 0);
  h.Idle();
  EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
}

// Each idle step takes 5 off: 12, 7, 2. From 2 the step would pass 0, so it lands on 0 and TURBO
// ends, and later idle calls leave 0.
TEST(DispatchFlow, TurboDownStopsAtTheHorizon) {
  Harness h;
  h.p.live.Elev = 12;
  h.p.settings.TurboOn = 1;
  h.p.settings.TurboKey = static_cast<int16_t>(keys::Down);
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    h.Idle();
    seen.push_back(h.p.live.Elev);
  }
  EXPECT_EQ(seen, (std::vector<float>{7, 2, 0, 0, 0, 0}));
  EXPECT_EQ(h.p.settings.TurboOn, 0);
}

// With Enter as the TURBO key, each idle call replays the last key: 10 from the press plus two
// further steps gives 30.
TEST(DispatchFlow, TurboOnEnterRepeatsTheLastKey) {
  Harness h;
  h.p.live.Dir = 0;
  h.PressName("Right");
  h.p.settings.TurboOn = 1;
  h.p.settings.TurboKey = keys::Enter;
  h.Idle();
  h.Idle();
  EXPECT_FLOAT_EQ(h.p.live.Dir, 30);
}

// Each quit key is tried in a fresh Harness. A quit sets QuitRequested and asks for no redraw.
TEST(DispatchFlow, QuitKeys) {
  for (const char* key : {"Esc", "q", "Q"}) {
    Harness h;
    h.PressName(key);
    EXPECT_EQ(h.p.flags.QuitRequested, 1) << key;
    EXPECT_EQ(h.p.flags.RedrawNeeded, 0) << key;
  }
}

// A button seen by PollMouse is handled before any queued key: this Dispatch takes LeftButton and
// leaves 'x' queued. After the button is released and polled again, the next Dispatch carries out
// 'x'.
TEST(DispatchFlow, MouseButtonsComeBeforeKeys) {
  Harness h;
  ResetMouse(h.p.pointer, h.p.geometry, h.pc);
  platform::MouseSetButtons(h.pc, platform::kLeftButton);
  PollMouse(h.p.pointer, h.p.display.Kind, h.pc);
  h.PushName("x");
  Dispatch(h.p, h.pc);
  EXPECT_EQ(h.p.settings.LastKey, keys::LeftButton);
  EXPECT_EQ(h.pc.keyboard.count, 1) << "the key waits for the next call";
  EXPECT_EQ(h.p.settings.Mirror, 0);

  platform::MouseSetButtons(h.pc, 0);
  PollMouse(h.p.pointer, h.p.display.Kind, h.pc);
  Dispatch(h.p, h.pc);
  EXPECT_EQ(h.p.settings.Mirror, 1);
}

}  // namespace
}  // namespace caelorim
