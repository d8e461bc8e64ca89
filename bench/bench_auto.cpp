// Auto mode headless: each main-loop pass steps the time, redraws the whole chart and shows
// it. A chart counts once it is scanned out as a window would show it, or saved as the next
// frame of a --record run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/images/frame_pattern.hpp"
#include "host/images/recording_host.hpp"
#include "platform/pc.hpp"
#include "started_program.hpp"

namespace caelorim {
namespace {

// No input ever: the passes run on in Auto mode.
class NoInput : public host::Host {
 public:
  void Poll(platform::Pc&, bool) override {}
};

struct AutoRun : StartedProgram {
  AutoRun() { program->settings.AutoOn = 1; }
};

void BM_AutoModeCharts(benchmark::State& state) {
  AutoRun run;
  NoInput input;
  run.pc.host = &input;
  platform::Image shown;
  for (auto _ : state) {
    MainLoopPass(*run.program, run.pc);
    platform::ScanOutInto(run.pc, shown);
    benchmark::DoNotOptimize(shown.rgba.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutoModeCharts)->Unit(benchmark::kMicrosecond);

// The window's part of an Auto-mode pass alone: the scan-out of one time step's chart into
// the image kept from the step before.
void BM_ScanOutAfterAutoStep(benchmark::State& state) {
  AutoRun run;
  NoInput input;
  run.pc.host = &input;
  platform::Image shown;
  MainLoopPass(*run.program, run.pc);
  platform::ScanOutInto(run.pc, shown);
  for (auto _ : state) {
    state.PauseTiming();
    MainLoopPass(*run.program, run.pc);
    state.ResumeTiming();
    platform::ScanOutInto(run.pc, shown);
    benchmark::DoNotOptimize(shown.rgba.data());
  }
}
BENCHMARK(BM_ScanOutAfterAutoStep)->Unit(benchmark::kMicrosecond);

void BM_AutoModeRecorded(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("caelorim-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string error;
  const auto pattern = host::ParseFramePattern((dir / "%06d.png").string(), error);
  AutoRun run;
  NoInput input;
  host::RecordingHost recorder(input, *pattern);
  run.pc.host = &recorder;
  for (auto _ : state) MainLoopPass(*run.program, run.pc);
  if (recorder.failed()) state.SkipWithError("a frame could not be written");
  state.SetItemsProcessed(static_cast<int64_t>(recorder.frames()));
  fs::remove_all(dir);
}
BENCHMARK(BM_AutoModeRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace caelorim
