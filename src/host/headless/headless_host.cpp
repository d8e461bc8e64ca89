#include "host/headless/headless_host.hpp"

#include "host/images/screenshot.hpp"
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
    : HeadlessHost(std::make_unique<StepList>(std::move(steps))) {}

HeadlessHost::HeadlessHost(std::unique_ptr<StepSource> steps) : steps_(std::move(steps)) {
  player_.shot = [this](platform::Pc& pc, const std::string& file) { SaveScreen(pc, file); };
}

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
  if (IsPdfName(file) ? SaveChartPdf(pc, file, page) : SaveScreenshot(pc, file)) return true;
  shotFailed_ = true;
  return false;
}

void HeadlessHost::TimeSliceReleased(platform::Pc&) {
  betweenPasses_ = true;
  if (player_.idlePasses > 0) --player_.idlePasses;
}

void HeadlessHost::PointerPlaced(platform::Pc& pc, int x, int y) {
  player_.pointer.Place(x + pc.mouse.mickeysX, y + pc.mouse.mickeysY,
                        ScreenSizeOf(pc.video.layout));
}

void HeadlessHost::Poll(platform::Pc& pc, bool waitForKey) {
  // A click holds its button down for one pass: the program sees it at its next mouse poll.
  if (player_.clickHeld) {
    platform::MouseSetButtons(pc, 0);
    player_.clickHeld = false;
  }
  const bool atPassStart = betweenPasses_;
  betweenPasses_ = false;
  if (pc.keyboard.count > 0) return;
  // The script goes on only where the program looks for its next command or waits for an
  // answer. A command that merely glances at the keyboard while it works (a print, which a
  // key stops) sees nothing, so the step after a print's answer waits for the next pass.
  if (!atPassStart && !waitForKey) return;
  if (player_.idlePasses > 0) {
    if (!waitForKey) return;
    player_.idlePasses = 0;  // a key is waited for: the idle passes end here
  }
  while (true) {
    const std::optional<ScriptStep> step = NextStep();
    if (!step) {
      // Out of input: Esc quits and shuts down.
      platform::PushKey(pc, 0x1B, 0x01);
      return;
    }
    if (player_.Play(pc, *step, waitForKey)) return;
  }
}

}  // namespace caelorim::host
