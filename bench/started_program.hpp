// The program as the benchmarks start it: headless on VGA, the clock frozen at one evening,
// the catalogues from the build tree.
#pragma once

#include <memory>

#include "build_paths.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "platform/pc.hpp"

namespace caelorim {

struct StartedProgram {
  // preciseSky: the precise sky; scale: the chart drawn that many times finer as well.
  explicit StartedProgram(bool preciseSky = false, int scale = 1) : pc(Options()) {
    program->precise.On = preciseSky;
    pc.video.fine.scale = scale;
    StartUp(*program, pc, {"N", "V"});
  }
  ~StartedProgram() { ShutDown(*program, pc); }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  static platform::PcOptions Options() {
    platform::PcOptions options;
    options.clock = platform::ClockMode::Frozen;
    options.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
    options.readFallbacks = {CAELORIM_BUILD_DATA_DIR};
    return options;
  }

  platform::Pc pc;
  std::unique_ptr<Program> program = std::make_unique<Program>();
};

}  // namespace caelorim
