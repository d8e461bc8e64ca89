/*
 * Plays script steps into the emulated PC: StepDue decides whether a look for input takes a step,
 * Play applies it and says whether the poll ends, and idlePasses, clickHeld and pointer carry
 * state from one poll to the next.
 */
#include "host/input/script_player.hpp"

#include "host/clock_time.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {

bool ScriptPlayer::StepDue(const platform::Pc& pc, bool waitForKey, bool atPassStart) {
  // Keys still in the keyboard buffer come first, and no step is taken until the program has read
  // them.
  if (pc.keyboard.count > 0) return false;
  if (!atPassStart && !waitForKey) return false;
  // A look at the start of a pass does not end the idle passes; only a wait for a key does, and it
  // clears the count.
  if (idlePasses > 0) {
    if (!waitForKey) return false;
    idlePasses = 0;
  }
  return true;
}

void ScriptPlayer::ReleaseClick(platform::Pc& pc) {
  if (!clickHeld) return;
  platform::MouseSetButtons(pc, 0);
  clickHeld = false;
}

void ScriptPlayer::PointerPlaced(const platform::Pc& pc, int x, int y) {
  pointer.Place(x + pc.mouse.mickeysX, y + pc.mouse.mickeysY, ScreenSizeOf(pc.video.layout));
}

bool ScriptPlayer::Play(platform::Pc& pc, const ScriptStep& s, bool waitForKey) {
  using Kind = ScriptStep::Kind;
  switch (s.kind) {
    case Kind::Key:
      platform::PushKey(pc, s.key.character, s.key.scan);
      return true;
    case Kind::Mouse: {
      int dx = 0, dy = 0;
      pointer.MickeysTo(s.x, s.y, ScreenSizeOf(pc.video.layout), dx, dy);
      platform::MouseMove(pc, dx, dy);
      // While the program waits for a key, a move alone gives it nothing to act on, so the next
      // step is played in the same poll.
      return !waitForKey;
    }
    case Kind::Click:
      platform::MouseSetButtons(pc, s.button == 0 ? platform::kLeftButton : platform::kRightButton);
      clickHeld = true;
      return !waitForKey;
    case Kind::Pass:
      if (waitForKey || s.count == 0) return false;
      idlePasses = s.count;  // this pass is the first of them
      return true;
    case Kind::ClockAdvance:
      platform::AdvanceClock(pc, s.seconds);
      return false;
    case Kind::ClockSet:
      platform::SetClock(pc, ToDateTime(s.time));
      return false;
    case Kind::Shot:
      if (shot) shot(pc, s.file);
      return false;
  }
  return false;
}

}  // namespace caelorim::host
