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
#include "host/break_watcher.hpp"
#include "host/clock_time.hpp"
#include "host/headless/headless_host.hpp"
#include "host/images/chart_page_file.hpp"
#include "host/images/recording_host.hpp"
#include "host/images/screenshot.hpp"
#include "host/input/key_log.hpp"
#include "host/input/script.hpp"
#include "host/input/script_file.hpp"
#include "host/options.hpp"
#include "host/printable.hpp"
#include "host/printing/printer_ports.hpp"
#include "host/printing/render_print_file.hpp"
#include "host/user_folder.hpp"
#include "host/window_module.hpp"
#include "platform/pc.hpp"

namespace {

using caelorim::host::HostOptions;

// The run's input, with the script checked to its last line first: a faulty line stops the
// run before it starts. Nothing when the script cannot be used (the reason is on stderr).
std::unique_ptr<caelorim::host::ScriptThenKeys> OpenInput(const HostOptions& o) {
  using caelorim::host::Printable;
  std::unique_ptr<caelorim::host::ScriptFile> script;
  if (o.scriptFile) {
    const std::string fault = caelorim::host::CheckScriptFile(*o.scriptFile);
    if (fault.empty()) script = std::make_unique<caelorim::host::ScriptFile>(*o.scriptFile);
    if (!fault.empty() || !script->ok()) {
      std::fprintf(stderr, "caelorim: script %s: %s\n", Printable(*o.scriptFile).c_str(),
                   (fault.empty() ? script->error() : fault).c_str());
      return nullptr;
    }
  }
  return std::make_unique<caelorim::host::ScriptThenKeys>(
      std::move(script), caelorim::host::StepsFromKeyNames(o.keys).steps);
}

// A PDF screenshot, or a script with a shot step that writes one.
bool WantsPdf(const HostOptions& o) {
  using caelorim::host::IsPdfName;
  if (o.screenshotFile && IsPdfName(*o.screenshotFile)) return true;
  if (!o.scriptFile) return false;
  std::ifstream script(*o.scriptFile);
  std::string line;
  while (std::getline(script, line)) {
    std::istringstream words(line);
    std::string command, file;
    if (words >> command >> file && command == "shot" && IsPdfName(file)) return true;
  }
  return false;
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
  std::unique_ptr<caelorim::host::ScriptThenKeys> input = OpenInput(o);
  if (!input) return 2;
  caelorim::host::ScriptThenKeys& steps = *input;

  caelorim::platform::Pc pc(PcOptionsFor(o));
  // The chart is drawn that much finer too (the program keeps to the planar screen where
  // its display cannot have it). A PDF page wants print resolution unless told otherwise.
  const int scale = o.scale >= 0 ? o.scale : WantsPdf(o) ? caelorim::host::kPageScale : 1;
  if (scale > 1) pc.video.fine.scale = scale;
  std::unique_ptr<caelorim::host::WindowHost> window;
  std::unique_ptr<caelorim::host::HeadlessHost> scripted;
  // Only a run that asked for a window and could not have one renders to the fall-back file.
  bool fellBack = false;
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "caelorim: no display; rendering headless to %s instead\n",
                 fallbackShot.c_str());
    headless = fellBack = true;
  }
  if (!headless) {
    std::string error;
    window = caelorim::host::OpenWindowHost(o.fullscreen, !o.noMouse, error);
    if (!window) {
      std::fprintf(stderr, "caelorim: no display (%s); rendering headless to %s instead\n",
                   error.c_str(), fallbackShot.c_str());
      headless = fellBack = true;
    }
  }
  if (window && o.scale == 0) window->FitScaleToWindow();
  if (headless) {
    scripted = std::make_unique<caelorim::host::HeadlessHost>(std::move(input));
    pc.host = scripted.get();
  } else {
    pc.host = window.get();
  }
  caelorim::host::PortSetup ports;
  // In the window the user may not watch the port: each print says where it went.
  if (!headless) ports.announce = caelorim::platform::ReportOnStderr;
  pc.printers.port[0].sink = caelorim::host::MakePrinterSink("LPT1", o.lpt1, ports);
  pc.printers.port[1].sink = caelorim::host::MakePrinterSink("LPT2", o.lpt2, ports);
  std::unique_ptr<caelorim::host::KeyLoggingHost> keyLog;
  if (o.keyLogFile) {
    keyLog = std::make_unique<caelorim::host::KeyLoggingHost>(*pc.host, *o.keyLogFile);
    if (!keyLog->ok()) {
      std::fprintf(stderr, "caelorim: cannot write key log %s\n", o.keyLogFile->c_str());
      return 2;
    }
    pc.host = keyLog.get();
  }
  std::unique_ptr<caelorim::host::RecordingHost> recorder;
  if (o.record) {
    recorder = std::make_unique<caelorim::host::RecordingHost>(*pc.host, *o.record);
    pc.host = recorder.get();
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

  auto program = std::make_unique<caelorim::Program>();
  program->startPlace = o.place;
  program->precise.On = o.preciseSky;
  caelorim::host::ChartPageSetup page;
  page.letter = o.paper ? *o.paper == "letter"
                        : caelorim::host::LocaleWantsLetter(
                              std::getenv("LC_ALL"), std::getenv("LC_PAPER"), std::getenv("LANG"));
  page.screenColours = o.screenColours;
  page.caption = [&program] { return caelorim::host::ChartCaption(*program); };
  if (scripted) scripted->page = page;
  // Stopped before the window goes away, since it may wake it.
  caelorim::host::BreakWatcher breakWatcher(pc.breaks, [&window] {
    if (window) window->Wake();
  });
  const std::string shot = o.screenshotFile ? *o.screenshotFile : (fellBack ? fallbackShot : "");
  const int ran = caelorim::RunProgram(*program, pc, o.programArgs, [&] {
    if (window) window->Flush(pc);
    if (!shot.empty()) {
      if (scripted) {
        scripted->SaveScreen(pc, shot);
      } else {
        if (caelorim::host::IsPdfName(shot)) {
          caelorim::host::SaveChartPdf(pc, shot, page);
        } else {
          caelorim::host::SaveScreenshot(pc, shot);
        }
      }
    }
  });
  if (ran == caelorim::kRunShortOfMemory) {
    // The program's own message went to stdout, as on its text screen; a script or a batch
    // job must not take the run for a success.
    constexpr unsigned kNeededKb = (caelorim::kPlaneParagraphs * 16u + 1023u) / 1024u;
    std::fprintf(stderr,
                 "caelorim: --memory=%u KB is too little to run: one chart plane needs %u KB\n",
                 o.memoryKb, kNeededKb);
    return 1;
  }
  if (!steps.error().empty()) {
    std::fprintf(stderr, "caelorim: script %s: %s\n",
                 caelorim::host::Printable(*o.scriptFile).c_str(), steps.error().c_str());
    return 2;
  }
  if (scripted && scripted->AnyShotFailed()) return 1;
  if (recorder && recorder->failed()) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  caelorim::host::BreakWatcher::BlockBreakSignals();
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
  if (o.renderPrint) {
    return caelorim::host::RenderPrintFile(
        *o.renderPrint, *o.out,
        o.maxPages ? static_cast<size_t>(*o.maxPages) : caelorim::host::kDefaultMaxPages);
  }
  return Run(o, o.headless, "caelorim.png");
}
