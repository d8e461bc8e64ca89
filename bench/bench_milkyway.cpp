// The Milky Way layer, the first of every redraw: four contours, two seeded fills of up to
// a few hundred thousand pixels, and the clear of the contour plane.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "astro/view.hpp"
#include "layers/milkyway_layer.hpp"
#include "render/canvas.hpp"

namespace caelorim {
namespace {

struct Chart {
  std::vector<uint8_t> planes = std::vector<uint8_t>(kCanvasBytes);
  Canvas canvas;
  ColourPen pen;
  PenPoints points;
  ViewBasis basis;
  ScreenGeometry geometry = SetScreenGeometry(DisplayKind::Vga);

  // Looking at (ra, dec) with north up.
  Chart(double raHours, double decDegrees, float zoomFactor) {
    canvas.bytes = planes.data();
    const double a = raHours * M_PI / 12, d = decDegrees * M_PI / 180;
    const auto f = [](double v) { return static_cast<float>(v); };
    const Vec3f dir{f(std::cos(d) * std::cos(a)), f(std::cos(d) * std::sin(a)), f(std::sin(d))};
    const Vec3f up{f(-std::sin(d) * std::cos(a)), f(-std::sin(d) * std::sin(a)), f(std::cos(d))};
    const Vec3f east{f(-std::sin(a)), f(std::cos(a)), 0.0f};
    MakeViewBasis(basis, east, up, dir, {zoomFactor, 1.0f, 1.0});
  }
};

// Arguments: the view (0 Sagittarius, 1 Cygnus, 2 Orion, away from the band) and the zoom
// in tenths. Each pass draws and then clears the window, as the main loop does.
void BM_DrawMilkyWayFilled(benchmark::State& state) {
  constexpr double kViews[3][2] = {{17.76, -28.9}, {20.5, 40.0}, {5.6, -5.0}};
  const auto& v = kViews[state.range(0)];
  const float zoomFactor = static_cast<float>(state.range(1)) / 10.0f;
  Chart c(v[0], v[1], zoomFactor);
  const DrawContext d{.canvas = c.canvas,
                      .pen = c.pen,
                      .at = c.points,
                      .geometry = c.geometry,
                      .basis = c.basis,
                      .ZoomFactor = zoomFactor};
  for (auto _ : state) {
    DrawMilkyWay(d, 2);
    benchmark::DoNotOptimize(c.planes.data());
    ClearCanvas(c.canvas, c.geometry);
  }
}
BENCHMARK(BM_DrawMilkyWayFilled)
    ->Args({0, 10})
    ->Args({1, 10})
    ->Args({2, 10})
    ->Args({0, 30})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace caelorim
