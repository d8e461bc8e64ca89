// The precise sky against the original: a whole chart after the clock moved (the frame, the
// bodies and the stars recomputed, every layer drawn and shown), and the cost of moving all
// 25,000 stars to a new instant.
#include <benchmark/benchmark.h>

#include "astro/precise_sky.hpp"
#include "astro/star_motion.hpp"
#include "catalog/star_catalogue.hpp"
#include "frame/compute_view.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "platform/pc.hpp"
#include "started_program.hpp"

namespace caelorim {
namespace {

// Arguments: precise (0 or 1), stars, and the step of the clock in days (a tenth of a day
// moves the bodies only; 400 days move the stars as well).
void BM_ChartAfterTheClockMoved(benchmark::State& state) {
  StartedProgram run(state.range(0) != 0);
  Program* p = run.program.get();
  platform::Pc& pc = run.pc;
  p->settings.StarCount = static_cast<int16_t>(state.range(1));
  if (AvailableStars(p->flags.CatalogueLevel) < state.range(1)) {
    state.SkipWithError("the star files were not found: fewer stars than asked for");
    return;
  }
  const int days = static_cast<int>(state.range(2));
  int step = 0;
  for (auto _ : state) {
    // Back and forth, so that the chart stays near 2024.
    const int sign = (step++ / 8) % 2 == 0 ? 1 : -1;
    if (days > 0) {
      StepDays(p->time, sign * days);
    } else {
      p->time.Hour = static_cast<int16_t>((p->time.Hour + 1) % 24);
    }
    p->flags.FrameDirty = 1;
    p->flags.ViewUpdateLevel = 2;
    ComputeView(*p);
    DrawChart(*p, pc);
    ShowChart(*p, pc);
  }
}
BENCHMARK(BM_ChartAfterTheClockMoved)
    ->ArgNames({"precise", "stars", "days"})
    ->Args({0, 3000, 0})
    ->Args({1, 3000, 0})
    ->Args({0, 25000, 0})
    ->Args({1, 25000, 0})
    ->Args({0, 25000, 400})
    ->Args({1, 25000, 400})
    ->Unit(benchmark::kMicrosecond);

// What the precise sky adds to a chart whose instant moved: the Earth's orientation, the
// observer and the Earth's ephemeris (bodies 0), then every body as well (bodies 1).
void BM_PreciseSkyAndBodies(benchmark::State& state) {
  double centuries = 0.24;
  for (auto _ : state) {
    centuries += 1.0 / 876600.0;  // an hour
    const PreciseSky sky = ComputePreciseSky(centuries, 51.5, 0.1);
    benchmark::DoNotOptimize(sky.zenith);
    if (state.range(0) == 0) continue;
    for (int body = 0; body < kBodyCount; ++body) {
      benchmark::DoNotOptimize(PreciseBodyVector(sky, body));
    }
  }
}
BENCHMARK(BM_PreciseSkyAndBodies)->ArgName("bodies")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MoveAllStars(benchmark::State& state) {
  StartedProgram run(true);
  const Program& p = *run.program;
  if (AvailableStars(p.flags.CatalogueLevel) < kAllStars || p.precise.motions.Rate.empty()) {
    state.SkipWithError("the star files or SKYMOVE.DAT were not found");
    return;
  }
  MovedStars moved;
  double years = 1000.0;
  for (auto _ : state) {
    years = -years;
    benchmark::DoNotOptimize(MoveStars(p.stars, p.precise.motions, years, moved));
  }
  state.SetItemsProcessed(state.iterations() * kAllStars);
}
BENCHMARK(BM_MoveAllStars)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace caelorim
