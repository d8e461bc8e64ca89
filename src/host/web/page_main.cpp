// The program's entry in a web page. The page (page.js) turns its address's parameters into
// these arguments, mounts the browser-stored folder the program works in and the data
// folder, and then starts it here.
#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/command_line.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/clock_time.hpp"
#include "host/input/key_log.hpp"
#include "host/input/script.hpp"
#include "host/options.hpp"
#include "host/web/page_host.hpp"
#include "host/web/page_printer.hpp"
#include "platform/pc.hpp"

// clang-format off
EM_JS(void, caelorim_ended, (const char* why), {
  Module.caelorimEnded(UTF8ToString(why));
});
// clang-format on

namespace {

using caelorim::host::HostOptions;
using caelorim::host::ScriptStep;

// Fills steps with the script file's steps when a script file is given, then appends the steps
// named by the keys option after them. Returns an error text, or an empty one when everything
// parsed; on a script error the steps are left as they were.
std::string LoadSteps(const HostOptions& o, std::vector<ScriptStep>& steps) {
  if (o.scriptFile) {
    std::ifstream in(*o.scriptFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = caelorim::host::ParseScript(text.str());
    if (!parsed.error.empty()) return "script: " + parsed.error;
    steps = std::move(parsed.steps);
  }
  auto keys = caelorim::host::StepsFromKeyNames(o.keys);
  steps.insert(steps.end(), keys.steps.begin(), keys.steps.end());
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments after the program's name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = caelorim::host::ParseHostOptions(args);
  if (!parsed.error.empty()) {
    // Option errors end the run before any machine is built, and are reported to the page with
    // exit code 2.
    caelorim_ended(parsed.error.c_str());
    return 2;
  }
  const HostOptions& o = parsed.options;
  std::vector<ScriptStep> steps;
  if (const std::string error = LoadSteps(o, steps); !error.empty()) {
    caelorim_ended(error.c_str());
    return 2;
  }

  caelorim::platform::PcOptions options;
  // The display comes from the program's own arguments, VGA when none is chosen; every kind but
  // Hercules gets a VGA card.
  const auto choice = caelorim::ReadCommandLine(o.programArgs, caelorim::DisplayKind::Vga);
  options.card = choice.kind == caelorim::DisplayKind::Hercules
                     ? caelorim::platform::CardType::Hercules
                     : caelorim::platform::CardType::Vga;
  options.memoryKb = o.memoryKb;
  options.mouse = !o.noMouse;
  options.lpt1 = o.lpt1;
  options.lpt2 = o.lpt2;
  options.readFallbacks = {"/data"};
  caelorim::platform::Pc pc(options);
  pc.printers.port[0].sink = std::make_unique<caelorim::host::PagePrinterSink>("LPT1", o.lpt1);
  pc.printers.port[1].sink = std::make_unique<caelorim::host::PagePrinterSink>("LPT2", o.lpt2);
  // A scale of 1 or less keeps the video's own scale.
  if (o.scale > 1) pc.video.fine.scale = o.scale;
  caelorim::host::PageHost page(std::move(steps));
  pc.host = &page;
  std::unique_ptr<caelorim::host::KeyLoggingHost> keyLog;
  // The logging host wraps the page host and replaces it only when its log opened. keyLog lives to
  // the end of main, so pc.host stays valid through the whole run.
  if (o.keyLogFile) {
    keyLog = std::make_unique<caelorim::host::KeyLoggingHost>(page, *o.keyLogFile);
    if (keyLog->ok()) pc.host = keyLog.get();
  }
  if (o.clock) {
    caelorim::platform::StartClock(pc, caelorim::platform::ClockMode::Running,
                                   caelorim::host::ToDateTime(*o.clock));
  }

  auto program = std::make_unique<caelorim::Program>();
  program->startPlace = o.place;
  program->precise.On = o.preciseSky;
  // The callback passed on is the page host's Flush for this machine.
  caelorim::RunProgram(*program, pc, o.programArgs, [&] { page.Flush(pc); });
  // The empty reason marks a normal end, unlike the option and script errors above.
  caelorim_ended("");
  return 0;
}
