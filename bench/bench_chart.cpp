// A whole chart: the view, every layer of the default chart and the copy to the screen, as
// one pass of the main loop does after a command that turns the view.
#include <benchmark/benchmark.h>

#include "build_paths.hpp"
#include "frame/compute_view.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "platform/pc.hpp"

namespace caelorim {
namespace {

void BM_FullChartRedraw(benchmark::State& state) {
  platform::PcOptions options;
  options.clock = platform::ClockMode::Frozen;
  options.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
  options.readFallbacks = {CAELORIM_BUILD_DATA_DIR};
  platform::Pc pc(options);
  auto p = std::make_unique<Program>();
  StartUp(*p, pc, {"N", "V"});
  p->settings.StarCount = static_cast<int16_t>(state.range(0));
  float dir = 180;
  for (auto _ : state) {
    dir = dir >= 350 ? 0 : dir + 10;
    p->live.Dir = dir;
    p->flags.ViewUpdateLevel = 2;
    ComputeView(*p);
    DrawChart(*p, pc);
    ShowChart(*p, pc);
  }
  ShutDown(*p, pc);
}
BENCHMARK(BM_FullChartRedraw)->Arg(3000)->Arg(25000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace caelorim
