#pragma once
// A four-plane canvas for the fill tests, with a pen that fills plane 2 bounded by plane 0
// (the Milky Way's bright pass) unless a test changes the roles.
#include <cstdint>
#include <vector>

#include "render/canvas.hpp"

namespace caelorim::testing {

struct FillCanvas {
  std::vector<uint8_t> store = std::vector<uint8_t>(kCanvasBytes, 0);
  Canvas canvas;
  ColourPen pen;

  FillCanvas() {
    canvas.bytes = store.data();
    UseFillPlanes(2, 0);
  }
  void UseFillPlanes(uint8_t fill, uint8_t bound) {
    SelectColour(pen, canvas, 1);
    pen.Set[0] = fill;
    pen.Clear[0] = bound;
    pen.Clear[1] = bound;
    pen.Current = 17;  // the roles are no colour's: the next selection sets them afresh
  }
  bool Bit(int plane, int x, int y) const {
    return (canvas.At(plane, y * kCanvasRowBytes + (x >> 3)) & (0x80u >> (x & 7))) != 0;
  }
  void SetBit(int plane, int x, int y) {
    canvas.At(plane, y * kCanvasRowBytes + (x >> 3)) |= static_cast<uint8_t>(0x80u >> (x & 7));
  }
  // Boundary walls in plane 0: the rectangle's outline, both corners included.
  void Box(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x) SetBit(0, x, y0), SetBit(0, x, y1);
    for (int y = y0; y <= y1; ++y) SetBit(0, x0, y), SetBit(0, x1, y);
  }
  int Count(int plane) const {
    int n = 0;
    for (int i = 0; i < kPlaneBytes; ++i) n += __builtin_popcount(canvas.At(plane, i));
    return n;
  }
  std::vector<uint8_t> PlaneBytes(int plane) const {
    std::vector<uint8_t> bytes(kPlaneBytes);
    for (int i = 0; i < kPlaneBytes; ++i) bytes[i] = canvas.At(plane, i);
    return bytes;
  }
};

}  // namespace caelorim::testing
