#pragma once
// A canvas that sits between guard bands, so that a write outside the canvas is seen
// without the sanitizer, and a view aimed at a point of the sky.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"
#include "render/canvas.hpp"
#include "render/draw_context.hpp"
#include "render/pen_points.hpp"
#include "render/projection.hpp"

namespace caelorim::testing {

inline constexpr float kLargestZoom = 32767.0f / 4800.0f;  // the scale no longer grows beyond

// North up and east to the left, as the sky is seen from inside.
inline ViewBasis Toward(double raHours, double decDegrees, float zoom) {
  const double a = raHours * M_PI / 12.0, d = decDegrees * M_PI / 180.0;
  const Vec3f dir{static_cast<float>(std::cos(d) * std::cos(a)),
                  static_cast<float>(std::cos(d) * std::sin(a)), static_cast<float>(std::sin(d))};
  const Vec3f up{static_cast<float>(-std::sin(d) * std::cos(a)),
                 static_cast<float>(-std::sin(d) * std::sin(a)), static_cast<float>(std::cos(d))};
  const Vec3f east{static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a)), 0.0f};
  ViewBasis b;
  MakeViewBasis(b, east, up, dir, {zoom, 1.0f, 1.0});
  return b;
}

struct LayerSky {
  static constexpr int kGuard = 2048;
  static constexpr uint8_t kGuardByte = 0xA5;
  std::vector<uint8_t> store = std::vector<uint8_t>(kCanvasBytes + 2 * kGuard, kGuardByte);
  Canvas canvas;
  ColourPen pen;
  PenPoints at;
  ScreenGeometry geometry;
  ViewBasis basis;
  bool inflate = false;

  explicit LayerSky(DisplayKind kind = DisplayKind::Vga) : geometry(SetScreenGeometry(kind)) {
    canvas.bytes = store.data() + kGuard;
    Clear();
  }
  LayerSky(const LayerSky&) = delete;
  LayerSky& operator=(const LayerSky&) = delete;

  // The same view and centre on another, empty canvas.
  void CopyViewFrom(const LayerSky& other) {
    geometry = other.geometry;
    basis = other.basis;
    inflate = other.inflate;
  }

  void Clear() { std::fill(canvas.bytes, canvas.bytes + kCanvasBytes, uint8_t{0}); }

  DrawContext Context() { return DrawContext{canvas, pen, at, geometry, basis, inflate}; }

  ScreenPoint Project(const SkyVector& v) const {
    return ProjectVector(v, basis, geometry, inflate);
  }

  // Moves the projection centre so that v lands exactly on (x, y).
  void PlaceAt(const SkyVector& v, int x, int y) {
    const ScreenPoint s = Project(v);
    geometry.CentreX = static_cast<int16_t>(geometry.CentreX + x - s.x);
    geometry.CentreY = static_cast<int16_t>(geometry.CentreY + y - s.y);
  }

  bool GuardsIntact() const {
    const uint8_t* p = canvas.bytes;
    for (int i = 1; i <= kGuard; ++i) {
      if (p[-i] != kGuardByte || p[kCanvasBytes - 1 + i] != kGuardByte) return false;
    }
    return true;
  }

  bool SamePixels(const LayerSky& other) const {
    return std::equal(canvas.bytes, canvas.bytes + kCanvasBytes, other.canvas.bytes);
  }

  // Same colours in the box x0..x1, y0..y1 (inclusive, cut to the canvas).
  bool SameRegion(const LayerSky& other, int x0, int y0, int x1, int y1) const {
    for (int y = std::max(y0, 0); y <= std::min(y1, kCanvasHeight - 1); ++y)
      for (int x = std::max(x0, 0); x <= std::min(x1, kCanvasWidth - 1); ++x)
        if (PixelColour(canvas, x, y) != PixelColour(other.canvas, x, y)) return false;
    return true;
  }

  bool AnyLit() const {
    return std::any_of(canvas.bytes, canvas.bytes + kCanvasBytes, [](uint8_t b) { return b != 0; });
  }

  int LitCount() const {
    int n = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) n += TestPixel(canvas, x, y) ? 1 : 0;
    return n;
  }
};

}  // namespace caelorim::testing
