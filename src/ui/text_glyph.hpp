#pragma once
#include <cstdint>
#include <span>

#include "render/canvas.hpp"

namespace caelorim {

// Paints the first `rows` rows of an 8-pixel-wide glyph as an opaque cell: the cell's
// pixels are cleared in all four planes, then the glyph (XORed with xorByte) is set in the
// pen's set planes. The cell's left pixel is pixel `pixelInByte` (0..7) of the byte at
// canvas (row, byteColumn); an unaligned cell spans two bytes per row. Rows and bytes that
// fall outside the canvas are left out, so a cell near an edge is cut, never wrapped.
void PaintGlyph(Canvas& c, const ColourPen& pen, int row, int byteColumn, int pixelInByte,
                const uint8_t* glyph, int rows, uint8_t xorByte);

// PaintGlyph for each of `glyphs` in turn, the cells side by side from the one at (row,
// byteColumn, pixelInByte), when every cell lies wholly on the canvas; false, and nothing
// painted, when one would be cut. A row of text is painted a canvas row at a time, each
// byte once: where two cells share a byte, their halves are one write.
bool PaintGlyphRun(Canvas& c, const ColourPen& pen, int row, int byteColumn, int pixelInByte,
                   std::span<const uint8_t* const> glyphs, int rows, uint8_t xorByte);

// The most cells PaintOverlappedGlyphs takes at once: their pixels fit in one 64-bit word
// whatever the first cell's place in its byte.
inline constexpr int kMostOverlappedGlyphs = 9;

// PaintGlyph for each of `glyphs` in turn, the cells 6 pixels apart from canvas pixel (x,
// row), so that each cell covers its predecessor's last two columns. False, and nothing
// painted, when one would be cut or there are more than kMostOverlappedGlyphs.
bool PaintOverlappedGlyphs(Canvas& c, const ColourPen& pen, int row, int x,
                           std::span<const uint8_t* const> glyphs, int rows, uint8_t xorByte);

}  // namespace caelorim
