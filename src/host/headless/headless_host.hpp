#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.hpp"
#include "host/images/chart_page_file.hpp"
#include "host/input/script.hpp"
#include "host/input/script_player.hpp"

namespace caelorim::host {

// Where a headless run's input comes from, a step at a time.
class StepSource {
 public:
  virtual ~StepSource() = default;
  // The next step, or nothing when the input has run out.
  virtual std::optional<ScriptStep> Next() = 0;
};

// Runs the program without a window: input comes from a script, one step per main-loop
// pass, and the screen is saved as PNG on request. When the script runs out it types Esc.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(std::vector<ScriptStep> steps);
  explicit HeadlessHost(std::unique_ptr<StepSource> steps);
  // The player's shot step names this host.
  HeadlessHost(HeadlessHost&&) = delete;
  HeadlessHost& operator=(HeadlessHost&&) = delete;

  void Poll(platform::Pc& pc, bool waitForKey) override;
  void PollMouse(platform::Pc&) override {}
  // A pass of the main loop has ended: it counts against a `pass N` step.
  void TimeSliceReleased(platform::Pc&) override;
  // The next `mouse` step moves the pointer from there.
  void PointerPlaced(platform::Pc& pc, int x, int y) override;

  // Saves the current screen (a PDF page for a .pdf name, else a PNG); on failure reports
  // on stderr and remembers it.
  bool SaveScreen(const platform::Pc& pc, const std::string& file);
  // How a PDF page is laid out and captioned.
  ChartPageSetup page;
  bool AnyShotFailed() const { return shotFailed_; }
  // Every step of the script has been taken.
  bool ScriptDone();

 private:
  std::optional<ScriptStep> NextStep();

  std::unique_ptr<StepSource> steps_;
  std::optional<ScriptStep> ahead_;  // a step looked at but not yet taken
  ScriptPlayer player_;
  // Set from the end of one main-loop pass to the program's first look at the keyboard in
  // the next: only then, or when a key is waited for, does the script go on, so that a
  // command that watches for a key while it works (a print) is not stopped by the next one.
  bool betweenPasses_ = true;
  bool shotFailed_ = false;
};

}  // namespace caelorim::host
