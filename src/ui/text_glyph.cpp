#include "ui/text_glyph.hpp"

namespace caelorim {

namespace {

inline void PaintByte(Canvas& c, const ColourPen& pen, int offset, uint8_t cell, uint8_t ink) {
  const auto keep = static_cast<uint8_t>(~cell);
  for (uint8_t* plane : c.plane) plane[offset] &= keep;
  for (uint8_t k : pen.Set) c.plane[k][offset] |= ink;
}

}  // namespace

void PaintGlyph(Canvas& c, const ColourPen& pen, int row, int byteColumn, int pixelInByte,
                const uint8_t* glyph, int rows, uint8_t xorByte) {
  // The cell's 8 pixels shifted into a 16-bit pair: high byte first, low byte second.
  const int shift = (8 - pixelInByte) & 7;
  const bool firstInside = byteColumn >= 0 && byteColumn < kCanvasRowBytes;
  const bool secondInside = shift != 0 && byteColumn + 1 >= 0 && byteColumn + 1 < kCanvasRowBytes;
  const unsigned cellPair = 0xFFu << shift;
  for (int r = 0; r < rows; ++r) {
    const int y = row + r;
    if (y < 0 || y >= kCanvasHeight) continue;
    const unsigned inkPair = static_cast<unsigned>(glyph[r] ^ xorByte) << shift;
    const int offset = y * kCanvasRowBytes + byteColumn;
    if (shift == 0) {
      if (firstInside) PaintByte(c, pen, offset, 0xFF, static_cast<uint8_t>(inkPair));
      continue;
    }
    if (firstInside) {
      PaintByte(c, pen, offset, static_cast<uint8_t>(cellPair >> 8),
                static_cast<uint8_t>(inkPair >> 8));
    }
    if (secondInside) {
      PaintByte(c, pen, offset + 1, static_cast<uint8_t>(cellPair), static_cast<uint8_t>(inkPair));
    }
  }
}

}  // namespace caelorim
