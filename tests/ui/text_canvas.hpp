#pragma once
// A canvas of four exactly-sized planes for the text tests: any write outside the planes
// trips the address sanitizer.
#include <array>
#include <cstdint>
#include <vector>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim::testing {

struct TextCanvas {
  std::array<std::vector<uint8_t>, 4> store;
  Canvas canvas;
  ColourPen pen;
  ScreenGeometry geometry;
  PenPoints at;

  explicit TextCanvas(DisplayKind kind = DisplayKind::Vga) : geometry(SetScreenGeometry(kind)) {
    for (int k = 0; k < 4; ++k) {
      store[k].assign(kPlaneBytes, 0);
      canvas.plane[k] = store[k].data();
    }
  }
  // Every pixel of the canvas gets a colour that depends on its position.
  void Pattern() {
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < kPlaneBytes; ++i) store[k][i] = static_cast<uint8_t>(i * (k + 3) + k);
  }
  bool SamePlanes(const TextCanvas& other) const { return store == other.store; }
};

}  // namespace caelorim::testing
