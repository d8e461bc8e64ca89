#include "ui/text_glyph.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#include "render/fine_canvas.hpp"

namespace caelorim {

namespace {

// A glyph cell on the four plane bytes of each group it covers, which lie side by side: the
// cell's pixels cleared in every plane, then the glyph's ink set in the pen's set planes.
// Worked out per slot once per glyph, a cell byte is one read-modify-write of the group's
// word. With all planes one slot (single plane), that slot is cleared and then inked, as
// the steps do one by one.
struct GlyphPen {
  uint8_t* bytes;
  uint32_t planes = 0;  // FFh in the byte of each slot a plane names
  uint32_t inked = 0;   // FFh in the byte of each slot a set plane names

  GlyphPen(const Canvas& c, const ColourPen& pen) : bytes(c.bytes) {
    for (int k = 0; k < 4; ++k) planes |= SlotLane(c.slot[k]);
    for (const uint8_t set : pen.Set) inked |= SlotLane(c.slot[set & 3]);
  }

  // A cell wholly on the canvas, a row at a time: an aligned cell's row is one group, an
  // unaligned one's two groups side by side, painted in one read-modify-write of their
  // eight bytes, each half worked out as Paint would. False, and nothing painted, for a
  // cell the canvas's edges cut.
  bool PaintWhole(int row, int byteColumn, int shift, const uint8_t* glyph, int rows,
                  uint8_t xorByte) const {
    if constexpr (std::endian::native != std::endian::little) return false;
    const int groups = shift == 0 ? 1 : 2;
    if (byteColumn < 0 || byteColumn + groups > kCanvasRowBytes || row < 0 ||
        row + rows > kCanvasHeight) {
      return false;
    }
    uint8_t* at = bytes + kPlaneStride * (row * kCanvasRowBytes + byteColumn);
    constexpr int kRowStride = kPlaneStride * kCanvasRowBytes;
    if (shift == 0 && planes == ~uint32_t{0}) {
      // Every byte of each group is the cell's: nothing of the old word stays.
      for (int r = 0; r < rows; ++r, at += kRowStride) {
        const uint32_t w = (static_cast<uint8_t>(glyph[r] ^ xorByte) * 0x01010101u) & inked;
        std::memcpy(at, &w, 4);
      }
      return true;
    }
    if (shift == 0) {
      for (int r = 0; r < rows; ++r, at += kRowStride) {
        uint32_t w;
        std::memcpy(&w, at, 4);
        w = (w & ~planes) | ((static_cast<uint8_t>(glyph[r] ^ xorByte) * 0x01010101u) & inked);
        std::memcpy(at, &w, 4);
      }
      return true;
    }
    const uint64_t keep = ~(SpreadPair(0xFFu << shift) & ((uint64_t{planes} << 32) | planes));
    const uint64_t ink = (uint64_t{inked} << 32) | inked;
    for (int r = 0; r < rows; ++r, at += kRowStride) {
      uint64_t w;
      std::memcpy(&w, at, 8);
      w = (w & keep) | (SpreadPair(static_cast<unsigned>(glyph[r] ^ xorByte) << shift) & ink);
      std::memcpy(at, &w, 8);
    }
    return true;
  }

  // The cells of `glyphs` side by side, wholly on the canvas, a canvas row at a time.
  void PaintRun(int row, int byteColumn, int shift, std::span<const uint8_t* const> glyphs,
                int rows, uint8_t xorByte) const {
    const int count = static_cast<int>(glyphs.size());
    const unsigned cellPair = 0xFFu << shift;
    for (int r = 0; r < rows; ++r) {
      const int offset = (row + r) * kCanvasRowBytes + byteColumn;
      if (shift == 0) {
        for (int i = 0; i < count; ++i) {
          const auto ink = static_cast<uint8_t>(glyphs[i][r] ^ xorByte);
          if (planes == ~uint32_t{0}) {
            const uint32_t w = (ink * 0x01010101u) & inked;
            std::memcpy(bytes + kPlaneStride * (offset + i), &w, 4);
          } else {
            Paint(offset + i, 0xFF, ink);
          }
        }
        continue;
      }
      // Byte i holds the right part of cell i - 1 and the left part of cell i; the run's
      // first and last bytes hold one part each.
      unsigned before = 0;  // cell i - 1's pair
      for (int i = 0; i <= count; ++i) {
        const unsigned pair =
            i < count ? static_cast<unsigned>(glyphs[i][r] ^ xorByte) << shift : 0;
        const auto ink = static_cast<uint8_t>((pair >> 8) | (before & 0xFF));
        const auto cell = static_cast<uint8_t>(i == 0       ? cellPair >> 8
                                               : i == count ? cellPair & 0xFF
                                                            : 0xFF);
        Paint(offset + i, cell, ink);
        before = pair;
      }
    }
  }

  void Paint(int offset, uint8_t cell, uint8_t ink) const {
    uint8_t* at = bytes + kPlaneStride * offset;
    uint32_t w;
    std::memcpy(&w, at, 4);
    w = (w & ~((cell * 0x01010101u) & planes)) | ((ink * 0x01010101u) & inked);
    std::memcpy(at, &w, 4);
  }
};

// The glyph pen as fine-pixel bits: those the cell clears and those its ink sets.
struct FineGlyphPen {
  FineCanvas& f;
  uint8_t planes = 0, inked = 0;

  FineGlyphPen(const Canvas& c, const GlyphPen& pen) : f(*c.fine) {
    for (int s = 0; s < 4; ++s) {
      if (pen.planes & SlotLane(s)) planes = static_cast<uint8_t>(planes | (1u << s));
      if (pen.inked & SlotLane(s)) inked = static_cast<uint8_t>(inked | (1u << s));
    }
  }

  // One whole cell from canvas pixel (x, row).
  void Cell(int row, int x, const uint8_t* glyph, int rows, uint8_t xorByte) const {
    for (int r = 0; r < rows; ++r) {
      const uint64_t ink = uint64_t{static_cast<uint8_t>(glyph[r] ^ xorByte)} << 56;
      FineGlyphRow(f, x, row + r, uint64_t{0xFF} << 56, ink, 8, planes, inked);
    }
  }
};

}  // namespace

bool PaintOverlappedGlyphs(Canvas& c, const ColourPen& colour, int row, int x,
                           std::span<const uint8_t* const> glyphs, int rows, uint8_t xorByte) {
  constexpr int kAdvance = 6;
  const int count = static_cast<int>(glyphs.size());
  if (count == 0) return true;
  if (count > kMostOverlappedGlyphs || x < 0 || row < 0 || row + rows > kCanvasHeight) {
    return false;
  }
  // The run's pixels as the top bits of a word that starts at x's byte.
  const int lead = x & 7;
  const int width = kAdvance * (count - 1) + 8;
  const int bytesCovered = (lead + width + 7) / 8;
  const int byteColumn = x >> 3;
  if (byteColumn + bytesCovered > kCanvasRowBytes) return false;
  const uint64_t cells = (~uint64_t{0} << (64 - width)) >> lead;
  // A cell shows its first six columns; the last cell, nothing after it, all eight.
  auto rowInk = [&](int r) {
    uint64_t ink = 0;
    for (int i = 0; i < count; ++i) {
      const unsigned shown = i + 1 < count ? 0xFCu : 0xFFu;
      const unsigned bits = static_cast<uint8_t>(glyphs[i][r] ^ xorByte) & shown;
      ink |= uint64_t{bits} << (56 - lead - kAdvance * i);
    }
    return ink;
  };
  const GlyphPen pen(c, colour);
  if (c.fine) {
    const FineGlyphPen fine(c, pen);
    for (int r = 0; r < rows; ++r) {
      FineGlyphRow(fine.f, 8 * byteColumn, row + r, cells, rowInk(r), 64, fine.planes, fine.inked);
    }
  }
  for (int r = 0; r < rows; ++r) {
    const uint64_t ink = rowInk(r);
    const int offset = (row + r) * kCanvasRowBytes + byteColumn;
    for (int b = 0; b < bytesCovered; ++b) {
      const int shift = 56 - 8 * b;
      pen.Paint(offset + b, static_cast<uint8_t>(cells >> shift),
                static_cast<uint8_t>(ink >> shift));
    }
  }
  return true;
}

bool PaintGlyphRun(Canvas& c, const ColourPen& colour, int row, int byteColumn, int pixelInByte,
                   std::span<const uint8_t* const> glyphs, int rows, uint8_t xorByte) {
  if (glyphs.empty()) return true;
  const int shift = (8 - pixelInByte) & 7;
  const int bytesCovered = static_cast<int>(glyphs.size()) + (shift == 0 ? 0 : 1);
  if (byteColumn < 0 || byteColumn + bytesCovered > kCanvasRowBytes || row < 0 ||
      row + rows > kCanvasHeight) {
    return false;
  }
  const GlyphPen pen(c, colour);
  if (c.fine) {
    const FineGlyphPen fine(c, pen);
    for (size_t i = 0; i < glyphs.size(); ++i) {
      fine.Cell(row, 8 * byteColumn + pixelInByte + 8 * static_cast<int>(i), glyphs[i], rows,
                xorByte);
    }
  }
  pen.PaintRun(row, byteColumn, shift, glyphs, rows, xorByte);
  return true;
}

void PaintGlyph(Canvas& c, const ColourPen& colour, int row, int byteColumn, int pixelInByte,
                const uint8_t* glyph, int rows, uint8_t xorByte) {
  // The cell's 8 pixels shifted into a 16-bit pair: high byte first, low byte second.
  const int shift = (8 - pixelInByte) & 7;
  const bool firstInside = byteColumn >= 0 && byteColumn < kCanvasRowBytes;
  const bool secondInside = shift != 0 && byteColumn + 1 >= 0 && byteColumn + 1 < kCanvasRowBytes;
  const unsigned cellPair = 0xFFu << shift;
  const GlyphPen pen(c, colour);
  if (c.fine) FineGlyphPen(c, pen).Cell(row, 8 * byteColumn + pixelInByte, glyph, rows, xorByte);
  if (pen.PaintWhole(row, byteColumn, shift, glyph, rows, xorByte)) return;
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
