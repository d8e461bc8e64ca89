// A chart screenshot: the first chart of a headless run, scanned out and written as a PNG,
// indexed from the palette (what the program writes) and as 24-bit RGB for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "build_paths.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/png_writer.hpp"
#include "platform/pc.hpp"

namespace caelorim {
namespace {

struct FirstChart {
  FirstChart() : pc(Options()) { StartUp(*program, pc, {"N", "V"}); }
  ~FirstChart() { ShutDown(*program, pc); }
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

std::string BenchFile() {
  return "/tmp/caelorim-bench-" + std::to_string(::getpid()) + ".png";
}

void BM_ChartPngIndexed(benchmark::State& state) {
  FirstChart chart;
  const std::string file = BenchFile();
  std::string error;
  for (auto _ : state) {
    if (!host::WriteIndexedPng(file, platform::ScanOutIndexed(chart.pc), error)) {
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
