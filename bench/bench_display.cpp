// The screen copy runs after every redraw and the scan-out whenever the host presents.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/pc.hpp"
#include "render/canvas.hpp"
#include "render/display_adapter.hpp"

namespace caelorim {
namespace {

void BM_CopyCanvasToScreenVga(benchmark::State& state) {
  std::vector<uint8_t> planes[4];
  Canvas canvas;
  for (int k = 0; k < 4; ++k) {
    planes[k].assign(kPlaneBytes, static_cast<uint8_t>(0x11 * k));
    canvas.plane[k] = planes[k].data();
  }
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

void BM_ScanOutIndexedVga(benchmark::State& state) {
  platform::Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  for (auto _ : state) benchmark::DoNotOptimize(platform::ScanOutIndexed(pc));
}
BENCHMARK(BM_ScanOutIndexedVga);

}  // namespace
}  // namespace caelorim
