#pragma once
// A canvas that sits between guard bytes, for the horizon and label tests: a write outside
// the canvas shows up in the guards even without the address sanitizer.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "catalog/fonts.hpp"
#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim::testing {

struct GuardedCanvas {
  static constexpr int kGuard = 512;
  static constexpr uint8_t kGuardByte = 0xA5;
  std::vector<uint8_t> store = std::vector<uint8_t>(kCanvasBytes + 2 * kGuard, kGuardByte);
  Canvas canvas;
  ColourPen pen;
  PenPoints at;
  ScreenGeometry geometry;

  explicit GuardedCanvas(DisplayKind kind = DisplayKind::Vga) : geometry(SetScreenGeometry(kind)) {
    std::fill(store.begin() + kGuard, store.end() - kGuard, 0);
    canvas.bytes = store.data() + kGuard;
  }
  bool GuardsIntact() const {
    for (int i = 0; i < kGuard; ++i) {
      if (store[i] != kGuardByte || store[store.size() - 1 - i] != kGuardByte) return false;
    }
    return true;
  }
  void Clear() { std::fill(store.begin() + kGuard, store.end() - kGuard, 0); }
  int Colour(int x, int y) const { return PixelColour(canvas, x, y); }
  int LitCount() const {
    int n = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) n += TestPixel(canvas, x, y) ? 1 : 0;
    return n;
  }
  int CountColour(int colour) const {
    int n = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) n += Colour(x, y) == colour ? 1 : 0;
    return n;
  }
  // True when the first `columns` columns and `rows` rows of the glyph stand at canvas
  // (x, y): glyph pixels in `colour`, the others of the cell black.
  bool GlyphAt(const uint8_t (&glyph)[8], int x, int y, int colour, int columns = 8,
               int rows = 8) const {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const bool ink = (glyph[r] & (0x80u >> c)) != 0;
        if (Colour(x + c, y + r) != (ink ? colour : 0)) return false;
      }
    }
    return true;
  }
  bool LargeGlyphAt(uint8_t code, int x, int y, int colour) const {
    return GlyphAt(LargeFont[code], x, y, colour);
  }
  // A small glyph is 5 rows; its last two columns are overpainted by the next letter.
  bool SmallGlyphAt(uint8_t code, int x, int y, int colour) const {
    return GlyphAt(SmallFont[code], x, y, colour, 6, 5);
  }
  bool Blank(int x, int y, int w, int h) const {
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c)
        if (TestPixel(canvas, x + c, y + r)) return false;
    return true;
  }
};

}  // namespace caelorim::testing
