/*
 * Drives the headless host from a StepSource. Poll lets the script player decide whether a step is
 * due, then takes steps until one ends the poll, and types Esc once they run out. SaveScreen is
 * set as the player's shot callback. End-of-pass and pointer news go on to the player.
 */
#include "host/headless/headless_host.hpp"

#include "host/images/screenshot.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {

namespace {

class StepList : public StepSource {
 public:
  explicit StepList(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}
  // Hands out each step once, in order; after the last one, every call gives nullopt.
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

// A step that ScriptDone peeked at waits in ahead_, so it is handed out here before the source is
// asked again and is never lost.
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
  player_.PointerPlaced(pc, x, y);
}

void HeadlessHost::Poll(platform::Pc& pc, bool waitForKey) {
  player_.ReleaseClick(pc);
  // Only the first poll after a pass ends counts as a pass start; clearing the flag makes later
  // polls in the same pass see false.
  const bool atPassStart = betweenPasses_;
  betweenPasses_ = false;
  if (!player_.StepDue(pc, waitForKey, atPassStart)) return;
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
