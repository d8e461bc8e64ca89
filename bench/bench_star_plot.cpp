// The star layer, the hot path of every redraw: 25,000 stars projected and plotted.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "catalog/star_catalogue.hpp"
#include "frame/compute_view.hpp"
#include "frame/program.hpp"
#include "render/star_plot.hpp"

namespace caelorim {
namespace {

// A program looking south, 45 degrees up, at zoom 10 on VGA, with all 25,000 stars: the
// star files when they are found, else random directions in their place.
struct Chart {
  // The two blocks are sized to the two star files and hold either what is read from them or the
  // random records written below; planes backs the canvas.
  Program p;
  std::vector<uint8_t> planes = std::vector<uint8_t>(kCanvasBytes);
  std::vector<uint8_t> block8000 = std::vector<uint8_t>(kFirstFileBytes);
  std::vector<uint8_t> block10000 = std::vector<uint8_t>(kSecondFileBytes);
  StarCatalogue catalogue;

  // With singlePlane, every canvas slot is set to 3 and the canvas is marked single-plane, which
  // is the case BM_PlotStars_VgaOnePlane times.
  explicit Chart(bool singlePlane) {
    p.canvas.bytes = planes.data();
    if (singlePlane)
      for (uint8_t& s : p.canvas.slot) s = 3;
    p.canvas.SinglePlane = singlePlane;
    p.geometry = SetScreenGeometry(DisplayKind::Vga);
    p.time = SkyTime{2024, 2, 20, 21, 0.0f};
    p.live.Latitude = 42.0f;
    p.live.Longitude = 83.7f;
    p.live.TimeZone = 5.0f;
    catalogue.CatalogueLevel =
        LoadStarFiles(catalogue, block8000.data(), block10000.data(), StarFileDirectories());
    // A level below 3 is taken as the files not all read, and the random fill then supplies every
    // star.
    if (catalogue.CatalogueLevel < 3) {
      std::mt19937 rng(7);
      std::normal_distribution<double> n;
      // Normalising three normal samples gives a direction uniform over the sphere. Each 6-byte
      // record is three little-endian int16 components scaled by 32767, so (1,0,0) gives FF 7F 00
      // 00 00 00. Seed 7 keeps the stars the same from run to run.
      for (int i = 0; i < kFirstFileStars + kSecondFileStars; ++i) {
        double v[3] = {n(rng), n(rng), n(rng)};
        const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        uint8_t* rec =
            i < kFirstFileStars ? &block8000[6 * i] : &block10000[6 * (i - kFirstFileStars)];
        for (int k = 0; k < 3; ++k) {
          const int16_t w = static_cast<int16_t>(std::lround(32767 * v[k] / len));
          rec[2 * k] = static_cast<uint8_t>(w & 0xFF);
          rec[2 * k + 1] = static_cast<uint8_t>((w >> 8) & 0xFF);
        }
      }
      // The catalogue is pointed at the filled buffers and set to level 3, the level the check
      // above requires.
      catalogue.block8000 = block8000.data();
      catalogue.block10000 = block10000.data();
      catalogue.CatalogueLevel = 3;
    }
    // ComputeView runs here with both flags set, so the view basis is ready before the first Plot.
    p.flags.FrameDirty = 1;
    p.flags.ViewUpdateLevel = 2;
    ComputeView(p);
  }
  // Nothing is cleared between calls, so each pass plots over the stars of the earlier ones.
  void Plot() {
    const DrawContext d{.canvas = p.canvas,
                        .pen = p.pen,
                        .at = p.penPoints,
                        .geometry = p.geometry,
                        .basis = p.viewBasis,
                        .inflate = p.settings.Inflate != 0,
                        .kind = DisplayKind::Vga};
    PlotStars(d, SourcesOf(catalogue), 25000);
  }
};

void BM_PlotStars_Vga4Planes(benchmark::State& state) {
  Chart chart(false);
  for (auto _ : state) {
    chart.Plot();
    benchmark::DoNotOptimize(chart.planes.data());
  }
  state.SetItemsProcessed(state.iterations() * 25000);
}
BENCHMARK(BM_PlotStars_Vga4Planes);

void BM_PlotStars_VgaOnePlane(benchmark::State& state) {
  Chart chart(true);
  for (auto _ : state) {
    chart.Plot();
    benchmark::DoNotOptimize(chart.planes.data());
  }
  state.SetItemsProcessed(state.iterations() * 25000);
}
BENCHMARK(BM_PlotStars_VgaOnePlane);

// A time step: the whole view recomputed (time, frame, axes, words), then the stars.
void BM_ComputeViewAndStars(benchmark::State& state) {
  Chart chart(false);
  for (auto _ : state) {
    // The clock moves one minute each pass and NormaliseMinutes carries it over. Setting both
    // flags again makes ComputeView redo the whole view every pass.
    chart.p.time.Minutes += 1.0f;
    NormaliseMinutes(chart.p.time);
    chart.p.flags.FrameDirty = 1;
    chart.p.flags.ViewUpdateLevel = 2;
    ComputeView(chart.p);
    chart.Plot();
    benchmark::DoNotOptimize(chart.planes.data());
  }
}
BENCHMARK(BM_ComputeViewAndStars);

// A date far from 2000: the frame goes through 250 century steps of precession.
void BM_ComputeViewYear27000(benchmark::State& state) {
  // The year is set after the constructor's ComputeView at 2024, so the timed passes are the first
  // computed at 27000. Each pass sets only FrameDirty.
  Chart chart(false);
  chart.p.time.Year = 27000;
  for (auto _ : state) {
    chart.p.flags.FrameDirty = 1;
    ComputeView(chart.p);
    benchmark::DoNotOptimize(chart.p.viewBasis);
  }
}
BENCHMARK(BM_ComputeViewYear27000);

}  // namespace
}  // namespace caelorim
