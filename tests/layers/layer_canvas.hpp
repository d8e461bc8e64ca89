/*
 * Builds a zero-filled canvas for the layer tests, aims a view basis at a sky direction, and
 * bundles both into a DrawContext for the layer code. Look sets the basis that Context hands on,
 * so it runs before drawing. After drawing, the tests read the result by plane bit, by interleaved
 * slot, by colour histogram or by row.
 */
#pragma once
// A canvas, a pen and a view for the layer tests. The view looks at a right ascension and
// declination with north up, at a zoom factor (1.0 is Zoom 10).
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"
#include "render/canvas.hpp"
#include "render/draw_context.hpp"
#include "render/pen_points.hpp"

namespace caelorim::testing {

// Hours turn into radians by π/12; for example, 6h at declination 0 gives a = π/2 and the vector
// (0, 1, 0).
inline Vec3f Direction(double raHours, double decDegrees) {
  const double a = raHours * M_PI / 12, d = decDegrees * M_PI / 180;
  return Vec3f{static_cast<float>(std::cos(d) * std::cos(a)),
               static_cast<float>(std::cos(d) * std::sin(a)), static_cast<float>(std::sin(d))};
}

// Each unit component is scaled by 32767 and rounded, so 1.0 becomes 32767 and −1.0 becomes
// −32767.
inline SkyVector Sky(const Vec3f& v) {
  return SkyVector{static_cast<int16_t>(std::lround(32767 * v.x)),
                   static_cast<int16_t>(std::lround(32767 * v.y)),
                   static_cast<int16_t>(std::lround(32767 * v.z))};
}

struct LayerCanvas {
  std::vector<uint8_t> store = std::vector<uint8_t>(kCanvasBytes, 0);
  Canvas canvas;
  ColourPen pen;
  ScreenGeometry geometry;
  PenPoints points;
  ViewBasis basis;
  DisplayKind kind;
  bool inflate = false;
  float zoomFactor = 1.0f, aspectFactor = 1.0f;

  explicit LayerCanvas(DisplayKind kind = DisplayKind::Vga, bool singlePlane = false)
      : geometry(SetScreenGeometry(kind)), kind(kind) {
    canvas.bytes = store.data();
    // Single-plane mode sets every slot entry to 3.
    if (singlePlane)
      for (uint8_t& s : canvas.slot) s = 3;
    canvas.SinglePlane = singlePlane;
  }

  void Look(double raHours, double decDegrees, float zoomFactor = 1.0f,
            double displayAspect = 1.0) {
    const double a = raHours * M_PI / 12, d = decDegrees * M_PI / 180;
    const Vec3f dir = Direction(raHours, decDegrees);
    // Up and east are the derivatives of the direction by declination and by right ascension,
    // which puts north up on the chart.
    const Vec3f up{static_cast<float>(-std::sin(d) * std::cos(a)),
                   static_cast<float>(-std::sin(d) * std::sin(a)), static_cast<float>(std::cos(d))};
    const Vec3f east{static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a)), 0.0f};
    // The zoom given here goes only into the basis; the zoomFactor member that Context passes on
    // keeps its own value.
    MakeViewBasis(basis, east, up, dir, {zoomFactor, 1.0f, displayAspect});
  }

  DrawContext Context() {
    return DrawContext{canvas,  pen,        points,       geometry, basis,
                       inflate, zoomFactor, aspectFactor, kind};
  }

  bool Bit(int plane, int x, int y) const {
    // Rows are kCanvasRowBytes long and bit 7 is the leftmost pixel; x = 10 reads byte 1 with mask
    // 0x20.
    return (canvas.At(plane, y * kCanvasRowBytes + (x >> 3)) & (0x80u >> (x & 7))) != 0;
  }
  // The bytes of one slot of the buffer, offset by offset: plane s while every plane has its
  // own slot.
  std::vector<uint8_t> SlotBytes(int s) const {
    std::vector<uint8_t> bytes(kPlaneBytes);
    // The planes are interleaved, so byte i of slot s sits kPlaneStride·i + s into the store.
    for (int i = 0; i < kPlaneBytes; ++i) bytes[i] = store[kPlaneStride * i + s];
    return bytes;
  }
  bool InWindow(int x, int y) const {
    // The bounds are half-open: WindowLeft + WindowWidth lies outside the window.
    return x >= geometry.WindowLeft && x < geometry.WindowLeft + geometry.WindowWidth &&
           y >= geometry.WindowTop && y < geometry.WindowTop + geometry.WindowHeight;
  }
  // Pixel counts per colour, over the window or the whole canvas.
  std::array<int, 16> Histogram(bool windowOnly) const {
    std::array<int, 16> h{};
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x)
        if (!windowOnly || InWindow(x, y)) ++h[PixelColour(canvas, x, y)];
    return h;
  }
  std::set<int> Colours(bool windowOnly = false) const {
    std::set<int> s;
    const auto h = Histogram(windowOnly);
    // Colour 0 is left out, so the set lists only drawn colours.
    for (int c = 1; c < 16; ++c)
      if (h[c]) s.insert(c);
    return s;
  }
  int RowCount(int plane, int y) const {
    int n = 0;
    for (int x = 0; x < kCanvasWidth; ++x) n += Bit(plane, x, y);
    return n;
  }
};

}  // namespace caelorim::testing
