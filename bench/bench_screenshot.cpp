// A chart screenshot: the first chart of a headless run, scanned out and written as a PNG,
// indexed from the palette (what the program writes) and as 24-bit RGB for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/images/png_writer.hpp"
#include "platform/pc.hpp"
#include "started_program.hpp"

namespace caelorim {
namespace {

// The first chart of a headless run, on the screen.
using FirstChart = StartedProgram;

std::string BenchFile() {
  return "/tmp/caelorim-bench-" + std::to_string(::getpid()) + ".png";
}

void BM_ChartPngIndexed(benchmark::State& state) {
  FirstChart chart;
  const std::string file = BenchFile();
  std::string error;
  for (auto _ : state) {
    if (!host::WritePackedPng(file, platform::ScanOutPacked(chart.pc, 1), error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  std::remove(file.c_str());
}
BENCHMARK(BM_ChartPngIndexed)->Unit(benchmark::kMicrosecond);

void BM_ChartPngRgb(benchmark::State& state) {
  FirstChart chart;
  const std::string file = BenchFile();
  std::string error;
  for (auto _ : state) {
    const platform::Image image = platform::ScanOut(chart.pc);
    if (!host::WritePng(file, image.width, image.height, image.rgba, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  std::remove(file.c_str());
}
BENCHMARK(BM_ChartPngRgb)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace caelorim
