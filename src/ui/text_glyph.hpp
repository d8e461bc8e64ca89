#pragma once
#include <cstdint>

#include "render/canvas.hpp"

namespace caelorim {

// Paints the first `rows` rows of an 8-pixel-wide glyph as an opaque cell: the cell's
// pixels are cleared in all four planes, then the glyph (XORed with xorByte) is set in the
// pen's set planes. The cell's left pixel is pixel `pixelInByte` (0..7) of the byte at
// canvas (row, byteColumn); an unaligned cell spans two bytes per row. Rows and bytes that
// fall outside the canvas are left out, so a cell near an edge is cut, never wrapped.
void PaintGlyph(Canvas& c, const ColourPen& pen, int row, int byteColumn, int pixelInByte,
                const uint8_t* glyph, int rows, uint8_t xorByte);

}  // namespace caelorim
