#include "host/headless/headless_host.hpp"

#include "host/clock_time.hpp"
#include "host/screenshot.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {

namespace {

class StepList : public StepSource {
 public:
  explicit StepList(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}
  std::optional<ScriptStep> Next() override {
    if (next_ >= steps_.size()) return std::nullopt;
    return steps_[next_++];
  }

 private:
  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
};

}  // namespace

HeadlessHost::HeadlessHost(std::vector<ScriptStep> steps)
    : steps_(std::make_unique<StepList>(std::move(steps))) {}

std::optional<ScriptStep> HeadlessHost::NextStep() {
  if (!ahead_) return steps_->Next();
  std::optional<ScriptStep> step = std::move(ahead_);
  ahead_.reset();
  return step;
}

bool HeadlessHost::ScriptDone() {
  if (!ahead_) ahead_ = steps_->Next();
  return !ahead_;
}

bool HeadlessHost::SaveScreen(const platform::Pc& pc, const std::string& file) {
  if (SaveScreenshot(pc, file)) return true;
  shotFailed_ = true;
  return false;
}

void HeadlessHost::TimeSliceReleased(platform::Pc&) {
  betweenPasses_ = true;
  if (idlePasses_ > 0) --idlePasses_;
}

void HeadlessHost::PointerPlaced(platform::Pc& pc, int x, int y) {
  pointer_.Place(x + pc.mouse.mickeysX, y + pc.mouse.mickeysY, ScreenSizeOf(pc.video.layout));
}

void HeadlessHost::Poll(platform::Pc& pc, bool waitForKey) {
  // A click holds its button down for one pass: the program sees it at its next mouse poll.
  if (clickHeld_) {
    platform::MouseSetButtons(pc, 0);
    clickHeld_ = false;
  }
  const bool atPassStart = betweenPasses_;
  betweenPasses_ = false;
  if (pc.keyboard.count > 0) return;
  if (idlePasses_ > 0) {
    if (!waitForKey) return;
    idlePasses_ = 0;  // a key is waited for: the idle passes end here
  }
  using Kind = ScriptStep::Kind;
  while (true) {
    const std::optional<ScriptStep> step = NextStep();
    if (!step) {
      // Out of input: Esc quits and shuts down. A key waited for gets it at once; a command
      // that only looks for keys while it works sees none and finishes first.
      if (waitForKey || atPassStart) platform::PushKey(pc, 0x1B, 0x01);
      return;
    }
    const ScriptStep& s = *step;
    switch (s.kind) {
      case Kind::Key:
        platform::PushKey(pc, s.key.character, s.key.scan);
        return;
      case Kind::Mouse: {
        int dx = 0, dy = 0;
        pointer_.MickeysTo(s.x, s.y, ScreenSizeOf(pc.video.layout), dx, dy);
        platform::MouseMove(pc, dx, dy);
        if (!waitForKey) return;
        break;
      }
      case Kind::Click:
        platform::MouseSetButtons(pc,
                                  s.button == 0 ? platform::kLeftButton : platform::kRightButton);
        clickHeld_ = true;
        if (!waitForKey) return;
        break;
      case Kind::Pass:
        if (waitForKey || s.count == 0) break;
        idlePasses_ = s.count;  // this pass is the first of them
        return;
      case Kind::ClockAdvance:
        platform::AdvanceClock(pc, s.seconds);
        break;
      case Kind::ClockSet:
        platform::SetClock(pc, ToDateTime(s.time));
        break;
      case Kind::Shot:
        SaveScreen(pc, s.file);
        break;
    }
  }
}

}  // namespace caelorim::host
