#include "ui/text_glyph.hpp"

namespace caelorim {

namespace {

// The canvas planes and the pen's set planes, taken once per glyph into locals that the
// byte writes cannot alias (see PenPlanes).
struct GlyphPen {
  uint8_t *plane0, *plane1, *plane2, *plane3, *set0, *set1, *set2, *set3;

  GlyphPen(const Canvas& c, const ColourPen& pen)
      : plane0(c.plane[0]),
        plane1(c.plane[1]),
        plane2(c.plane[2]),
        plane3(c.plane[3]),
        set0(c.plane[pen.Set[0]]),
        set1(c.plane[pen.Set[1]]),
        set2(c.plane[pen.Set[2]]),
        set3(c.plane[pen.Set[3]]) {}

  // The cell's pixels cleared in every plane, then the ink set in the pen's.
  void Paint(int offset, uint8_t cell, uint8_t ink) const {
    const auto keep = static_cast<uint8_t>(~cell);
    plane0[offset] &= keep;
    plane1[offset] &= keep;
    plane2[offset] &= keep;
    plane3[offset] &= keep;
    set0[offset] |= ink;
    set1[offset] |= ink;
    set2[offset] |= ink;
    set3[offset] |= ink;
  }
};

}  // namespace

void PaintGlyph(Canvas& c, const ColourPen& colour, int row, int byteColumn, int pixelInByte,
                const uint8_t* glyph, int rows, uint8_t xorByte) {
  // The cell's 8 pixels shifted into a 16-bit pair: high byte first, low byte second.
  const int shift = (8 - pixelInByte) & 7;
  const bool firstInside = byteColumn >= 0 && byteColumn < kCanvasRowBytes;
  const bool secondInside = shift != 0 && byteColumn + 1 >= 0 && byteColumn + 1 < kCanvasRowBytes;
  const unsigned cellPair = 0xFFu << shift;
  const GlyphPen pen(c, colour);
  for (int r = 0; r < rows; ++r) {
    const int y = row + r;
    if (y < 0 || y >= kCanvasHeight) continue;
    const unsigned inkPair = static_cast<unsigned>(glyph[r] ^ xorByte) << shift;
    const int offset = y * kCanvasRowBytes + byteColumn;
    if (shift == 0) {
      if (firstInside) pen.Paint(offset, 0xFF, static_cast<uint8_t>(inkPair));
      continue;
    }
    if (firstInside) {
      pen.Paint(offset, static_cast<uint8_t>(cellPair >> 8), static_cast<uint8_t>(inkPair >> 8));
    }
    if (secondInside) {
      pen.Paint(offset + 1, static_cast<uint8_t>(cellPair), static_cast<uint8_t>(inkPair));
    }
  }
}

}  // namespace caelorim
