#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.hpp"
#include "catalog/data_folders.hpp"
#include "frame/command_line.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/clock_time.hpp"
#include "host/headless/headless_host.hpp"
#include "host/key_log.hpp"
#include "host/options.hpp"
#include "host/screenshot.hpp"
#include "host/script.hpp"
#include "host/sdl/sdl_host.hpp"
#include "host/user_folder.hpp"
#include "platform/pc.hpp"

namespace {

using caelorim::host::HostOptions;
using caelorim::host::ScriptStep;

// The one thing a signal handler may reach: the break flag of the running PC.
std::atomic<caelorim::platform::BreakState*>& BreakTarget() {
  static std::atomic<caelorim::platform::BreakState*> target{nullptr};
  return target;
}

extern "C" void OnInterrupt(int) {
  if (auto* b = BreakTarget().load()) caelorim::platform::RequestBreak(*b);
}

bool LoadSteps(const HostOptions& o, std::vector<ScriptStep>& steps) {
  if (o.scriptFile) {
    std::ifstream in(*o.scriptFile, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "caelorim: cannot read script %s\n", o.scriptFile->c_str());
      return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = caelorim::host::ParseScript(text.str());
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "caelorim: %s: %s\n", o.scriptFile->c_str(), parsed.error.c_str());
      return false;
    }
    steps = std::move(parsed.steps);
  }
  auto keys = caelorim::host::StepsFromKeyNames(o.keys);
  steps.insert(steps.end(), keys.steps.begin(), keys.steps.end());
  return true;
}

caelorim::platform::PcOptions PcOptionsFor(const HostOptions& o) {
  caelorim::platform::PcOptions pc;
  // The PC has the adapter the arguments ask for; a VGA shows every other mode but the
  // Hercules one, so only Hercules needs a card of its own.
  const auto choice = caelorim::ReadCommandLine(o.programArgs, caelorim::DisplayKind::Vga);
  pc.card = choice.kind == caelorim::DisplayKind::Hercules ? caelorim::platform::CardType::Hercules
                                                           : caelorim::platform::CardType::Vga;
  pc.memoryKb = o.memoryKb;
  pc.mouse = !o.noMouse;
  pc.lpt1 = o.lpt1;
  pc.lpt2 = o.lpt2;
  pc.readFallbacks = caelorim::ThisProgramsDataFolders();
  return pc;
}

int Run(const HostOptions& o, bool headless, const std::string& fallbackShot) {
  std::vector<ScriptStep> steps;
  if (!LoadSteps(o, steps)) return 2;

  caelorim::platform::Pc pc(PcOptionsFor(o));
  std::unique_ptr<caelorim::host::SdlHost> window;
  std::unique_ptr<caelorim::host::HeadlessHost> scripted;
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "caelorim: no display; rendering headless to %s instead\n",
                 fallbackShot.c_str());
    headless = true;
  }
  if (!headless) {
    window = std::make_unique<caelorim::host::SdlHost>();
    std::string error;
    if (!window->Open(o.fullscreen, !o.noMouse, error)) {
      std::fprintf(stderr,
                   "caelorim: no display (%s); rendering headless to caelorim.png instead\n",
                   error.c_str());
      window.reset();
      headless = true;
    }
  }
  if (headless) {
    scripted = std::make_unique<caelorim::host::HeadlessHost>(std::move(steps));
    pc.host = scripted.get();
  } else {
    pc.host = window.get();
  }
  std::unique_ptr<caelorim::host::KeyLoggingHost> keyLog;
  if (o.keyLogFile) {
    keyLog = std::make_unique<caelorim::host::KeyLoggingHost>(*pc.host, *o.keyLogFile);
    if (!keyLog->ok()) {
      std::fprintf(stderr, "caelorim: cannot write key log %s\n", o.keyLogFile->c_str());
      return 2;
    }
    pc.host = keyLog.get();
  }

  using caelorim::platform::ClockMode;
  if (o.clock) {
    caelorim::platform::StartClock(pc, headless ? ClockMode::Frozen : ClockMode::Running,
                                   caelorim::host::ToDateTime(*o.clock));
  } else if (headless) {
    // A headless chart is of one instant: the clock stands still unless the script moves it.
    caelorim::platform::StartClock(pc, ClockMode::Host);
    caelorim::platform::StartClock(pc, ClockMode::Frozen, caelorim::platform::Now(pc));
  }

  BreakTarget().store(&pc.breaks);
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  auto program = std::make_unique<caelorim::Program>();
  const std::string shot = o.screenshotFile ? *o.screenshotFile : (headless ? fallbackShot : "");
  caelorim::RunProgram(*program, pc, o.programArgs, [&] {
    if (window) window->Flush(pc);
    if (!shot.empty()) {
      if (scripted) {
        scripted->SaveScreen(pc, shot);
      } else {
        caelorim::host::SaveScreenshot(pc, shot);
      }
    }
  });
  BreakTarget().store(nullptr);
  if (scripted && scripted->AnyShotFailed()) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = caelorim::host::ParseHostOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "caelorim: %s\nTry 'caelorim --help'.\n", parsed.error.c_str());
    return 2;
  }
  const HostOptions& o = parsed.options;
  if (o.help) {
    std::fputs(caelorim::host::UsageText().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("caelorim %s\n", CAELORIM_VERSION);
    return 0;
  }
  if (o.userFolder) {
    if (const std::string error = caelorim::host::EnterUserFolder(); !error.empty()) {
      std::fprintf(stderr, "caelorim: cannot work in the user folder: %s\n", error.c_str());
      return 1;
    }
  }
  return Run(o, o.headless, "caelorim.png");
}
