// Each layer of the default chart on its own, drawn over a cleared window as the redraw
// draws it, so that a change to one layer's drawing shows in its own figure. The counter
// "pixels" is how many window pixels the layer leaves lit.
#include <benchmark/benchmark.h>

#include "frame/chart/context.hpp"
#include "frame/chart/figures.hpp"
#include "frame/chart/horizon.hpp"
#include "frame/chart/panel.hpp"
#include "frame/chart/sky.hpp"
#include "frame/chart/star_labels.hpp"
#include "frame/compute_view.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "layers/star_layer.hpp"
#include "platform/pc.hpp"
#include "started_program.hpp"

namespace caelorim {
namespace {

using LayerDraw = void (*)(Program&, platform::Pc&);

// Each entry pairs the label shown in the results with a draw call. Wrappers that do not need the
// Pc ignore it, so all ten entries share one pointer type. An entry's index is the benchmark
// argument that selects it.
constexpr struct {
  const char* name;
  LayerDraw draw;
} kLayers[] = {
    {"MilkyWay", [](Program& p, platform::Pc& pc) { DrawMilkyWay(p, pc); }},
    {"Grid", [](Program& p, platform::Pc& pc) { DrawGrid(p, pc); }},
    {"Horizon", [](Program& p, platform::Pc&) { DrawChartHorizon(p); }},
    {"Figures", [](Program& p, platform::Pc& pc) { DrawFigures(p, pc); }},
    {"Messier", [](Program& p, platform::Pc&) { DrawMessier(p); }},
    {"Stars",
     [](Program& p, platform::Pc&) {
       // The star layer is drawn through a context built from the program, limited to the
       // StarCount that BM_ChartLayer sets to 3000.
       DrawStarLayer(ChartContext(p), p.stars, p.flags.CatalogueLevel, p.settings.StarCount);
     }},
    {"StarLabels", [](Program& p, platform::Pc&) { DrawChartStarLabels(p); }},
    {"ConstellationNames", [](Program& p, platform::Pc&) { DrawConstellationNames(p); }},
    {"Outline", [](Program& p, platform::Pc& pc) { DrawOutline(p, pc); }},
    {"Panel", [](Program& p, platform::Pc& pc) { DrawPanel(p, pc); }},
};

// Counts only the non-zero pixels inside the window rectangle, so whatever a layer draws outside
// it adds nothing to the counter.
int LitPixels(const Program& p) {
  int lit = 0;
  const ScreenGeometry& g = p.geometry;
  for (int y = g.WindowTop; y < g.WindowTop + g.WindowHeight; ++y) {
    for (int x = g.WindowLeft; x < g.WindowLeft + g.WindowWidth; ++x) {
      lit += PixelColour(p.canvas, x, y) != 0 ? 1 : 0;
    }
  }
  return lit;
}

// The view is computed once before timing. A first untimed draw fills the pixel counter, and each
// timed pass clears and then draws, so every figure includes a clear, which BM_ClearCanvas times
// alone.
void BM_ChartLayer(benchmark::State& state) {
  StartedProgram run;
  Program& p = *run.program;
  const auto& layer = kLayers[state.range(0)];
  state.SetLabel(layer.name);
  p.settings.StarCount = 3000;
  p.flags.ViewUpdateLevel = 2;
  ComputeView(p);
  ClearCanvas(p.canvas, p.geometry);
  layer.draw(p, run.pc);
  state.counters["pixels"] = LitPixels(p);
  for (auto _ : state) {
    ClearCanvas(p.canvas, p.geometry);
    layer.draw(p, run.pc);
  }
}
// One run per table entry: ten entries give arguments 0 to 9, and a new entry gets its own run
// with no other change.
BENCHMARK(BM_ChartLayer)->DenseRange(0, std::size(kLayers) - 1)->Unit(benchmark::kMicrosecond);

void BM_ClearCanvas(benchmark::State& state) {
  StartedProgram run;
  Program& p = *run.program;
  for (auto _ : state) ClearCanvas(p.canvas, p.geometry);
}
BENCHMARK(BM_ClearCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace caelorim
