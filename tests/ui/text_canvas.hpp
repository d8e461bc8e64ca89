#pragma once
// An exactly-sized canvas for the text tests: any write outside it trips the address
// sanitizer.
#include <cstdint>
#include <vector>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim::testing {

struct TextCanvas {
  std::vector<uint8_t> store = std::vector<uint8_t>(kCanvasBytes, 0);
  Canvas canvas;
  ColourPen pen;
  ScreenGeometry geometry;
  PenPoints at;

  explicit TextCanvas(DisplayKind kind = DisplayKind::Vga) : geometry(SetScreenGeometry(kind)) {
    canvas.bytes = store.data();
  }
  // Plane k's byte at an offset, read from this canvas's own buffer (a copy's canvas still
  // points at the original's).
  uint8_t& At(int plane, int offset) { return store[kPlaneStride * offset + canvas.slot[plane]]; }
  uint8_t At(int plane, int offset) const {
    return store[kPlaneStride * offset + canvas.slot[plane]];
  }
  // The bytes of one slot of the buffer, offset by offset: plane s while every plane has its
  // own slot.
  std::vector<uint8_t> SlotBytes(int s) const {
    std::vector<uint8_t> bytes(kPlaneBytes);
    for (int i = 0; i < kPlaneBytes; ++i) bytes[i] = store[kPlaneStride * i + s];
    return bytes;
  }
  // Every pixel of the canvas gets a colour that depends on its position.
  void Pattern() {
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < kPlaneBytes; ++i) At(k, i) = static_cast<uint8_t>(i * (k + 3) + k);
  }
  bool SamePlanes(const TextCanvas& other) const { return store == other.store; }
};

}  // namespace caelorim::testing
