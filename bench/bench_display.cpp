// The screen copy runs after every redraw and the scan-out whenever the host presents.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/pc.hpp"
#include "render/canvas.hpp"
#include "render/display_adapter.hpp"

namespace caelorim {
namespace {

void BM_CopyCanvasToScreenVga(benchmark::State& state) {
  std::vector<uint8_t> bytes(kCanvasBytes);
  Canvas canvas;
  canvas.bytes = bytes.data();
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < kPlaneBytes; ++i) canvas.At(k, i) = static_cast<uint8_t>(0x11 * k);
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  platform::Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  for (auto _ : state) {
    CopyCanvasToScreen(pc, canvas, g);
    benchmark::DoNotOptimize(pc.video.planes.data());
  }
}
BENCHMARK(BM_CopyCanvasToScreenVga);

void BM_ScanOutVga(benchmark::State& state) {
  platform::Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  for (auto _ : state) benchmark::DoNotOptimize(platform::ScanOut(pc));
}
BENCHMARK(BM_ScanOutVga);

// What a window does each frame: the image is kept, so no memory is allocated or cleared.
void BM_ScanOutIntoKeptImageVga(benchmark::State& state) {
  platform::Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  platform::Image image;
  for (auto _ : state) {
    platform::ScanOutInto(pc, image);
    benchmark::DoNotOptimize(image.rgba.data());
  }
}
BENCHMARK(BM_ScanOutIntoKeptImageVga);

// A window after a redraw that changed every part of the screen: two screens of random
// bytes, one after the other, so that no run of pixels can be kept.
void BM_ScanOutIntoKeptImageVgaChanged(benchmark::State& state) {
  platform::Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  std::vector<uint8_t> screens[2];
  std::mt19937 random(12);
  for (auto& screen : screens) {
    screen.resize(pc.video.planes.size());
    for (uint8_t& b : screen) b = static_cast<uint8_t>(random());
  }
  platform::Image image;
  size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(screens[next].begin(), screens[next].end(), pc.video.planes.begin());
    next ^= 1;
    state.ResumeTiming();
    platform::ScanOutInto(pc, image);
    benchmark::DoNotOptimize(image.rgba.data());
  }
}
BENCHMARK(BM_ScanOutIntoKeptImageVgaChanged);

void BM_ScanOutIndexedVga(benchmark::State& state) {
  platform::Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  for (auto _ : state) benchmark::DoNotOptimize(platform::ScanOutIndexed(pc));
}
BENCHMARK(BM_ScanOutIndexedVga);

}  // namespace
}  // namespace caelorim
