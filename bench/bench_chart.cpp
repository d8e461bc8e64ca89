// A whole chart: the view, every layer of the default chart and the copy to the screen, as
// one pass of the main loop does after a command that turns the view.
#include <benchmark/benchmark.h>

#include "catalog/star_catalogue.hpp"
#include "frame/compute_view.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "platform/pc.hpp"
#include "started_program.hpp"

namespace caelorim {
namespace {

// The view turned ten degrees and the whole chart drawn and shown again.
void TurnAndRedraw(Program& p, platform::Pc& pc, float& dir) {
  dir = dir >= 350 ? 0 : dir + 10;
  p.live.Dir = dir;
  p.flags.ViewUpdateLevel = 2;
  ComputeView(p);
  DrawChart(p, pc);
  ShowChart(p, pc);
}

void BM_FullChartRedraw(benchmark::State& state) {
  StartedProgram run;
  Program* p = run.program.get();
  platform::Pc& pc = run.pc;
  p->settings.StarCount = static_cast<int16_t>(state.range(0));
  // The star files are found from where the benchmark lies in the build tree: a copy run
  // from elsewhere would draw the built-in stars alone and time a smaller chart.
  if (AvailableStars(p->flags.CatalogueLevel) < state.range(0)) {
    state.SkipWithError("the star files were not found: fewer stars than asked for");
    return;
  }
  float dir = 180;
  for (auto _ : state) TurnAndRedraw(*p, pc, dir);
}
BENCHMARK(BM_FullChartRedraw)->Arg(3000)->Arg(25000)->Unit(benchmark::kMicrosecond);

// The same at K times the resolution (the default 3000 stars): the canvas, the fine chart
// beside it, and both copied to the screen.
void BM_FullChartRedrawScaled(benchmark::State& state) {
  StartedProgram run(false, static_cast<int>(state.range(0)));
  Program* p = run.program.get();
  float dir = 180;
  for (auto _ : state) TurnAndRedraw(*p, run.pc, dir);
}
BENCHMARK(BM_FullChartRedrawScaled)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace caelorim
