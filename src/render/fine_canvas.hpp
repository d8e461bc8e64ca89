#pragma once
// The chart at K times the canvas's resolution (K from 2 to 8), drawn beside the canvas by
// the same drawing calls: each primitive that finds a fine canvas hung on the canvas draws
// there too, from positions projected K times finer, its lines, dots and glyph pixels K
// pixels wide. The canvas itself is drawn exactly as without it.
//
// A fine pixel is one byte whose bit s is the plane at slot s, so that the plane roles of
// pens, star pens and the fill carry over unchanged. VGA pixel (x, y) covers fine pixels
// K x .. K x + K - 1 across and likewise down.
#include <cstdint>
#include <vector>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"
#include "platform/large_buffer.hpp"
#include "render/canvas.hpp"

namespace caelorim {

inline constexpr int kLargestScale = 8;

struct FineCanvas {
  int scale = 1;
  int width = 0, height = 0;
  platform::LargeBuffer pixels;
  platform::LargeBuffer spare;  // the window's colours on their way to the screen

  // Sized for the scale and cleared.
  void Resize(int k);
  uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

// A pen as the bits it sets and clears in a fine pixel (applied clear first).
struct FineInk {
  uint8_t set = 0, clear = 0;
};
FineInk InkOf(const GroupWrite& w);
inline FineInk InkOf(const Canvas& c, const ColourPen& pen) {
  return InkOf(PenPlanes(c, pen).write);
}

// A fine pixel position: the fine pixel nearest the centre of the point's K x K block.
struct FinePoint {
  int x, y;
};
inline FinePoint FineOf(int x, int y, int k) {
  return {k * x + k / 2, k * y + k / 2};
}

// The fine position of a vector whose canvas projection is drawable: the same arithmetic
// with the offsets K times larger before rounding, so within K/2 of K times the canvas
// position.
FinePoint FineProject(const SkyVector& v, const ViewBasis& b, const ScreenGeometry& g, bool inflate,
                      int k);

// The K x K block around a fine point, cut at the edges.
void FineDot(FineCanvas& f, FinePoint p, FineInk ink);
// A rectangle of fine pixels, cut at the edges.
void FineRect(FineCanvas& f, int x, int y, int w, int h, FineInk ink);
// A line K pixels wide from a to b, both ends' blocks included.
void FineLine(FineCanvas& f, FinePoint a, FinePoint b, FineInk ink);
// The open region around a fine pixel: open when neither bit is set.
void FineFill(FineCanvas& f, int x, int y, uint8_t boundBit, uint8_t fillBit);
// The ellipse outline around canvas point (xc, yc), radii a and b canvas pixels, offsets
// held to maxX and maxY canvas pixels.
void FineEllipse(FineCanvas& f, int xc, int yc, int a, int b, int maxX, int maxY, FineInk ink);
// One canvas row of a glyph run from canvas pixel x: the pixels under `cells` (bit 63
// first) have the `planes` bits cleared, and those under `ink` get the `inked` bits.
void FineGlyphRow(FineCanvas& f, int x, int y, uint64_t cells, uint64_t ink, int width,
                  uint8_t planes, uint8_t inked);

// The canvas operations on the fine canvas, in canvas coordinates.
void FineClearWindowBits(FineCanvas& f, const ScreenGeometry& g, uint8_t bits);
void FineClearOutsideWindow(FineCanvas& f, const ScreenGeometry& g);
void FineClearStrip(FineCanvas& f);
void FineCopyStrip(FineCanvas& f, const ScreenGeometry& g, int x, int y, int widthBytes);
void FineFrame(FineCanvas& f, uint8_t bit);

// The window as colour numbers, one byte a fine pixel, row after row.
void FineWindowColours(const FineCanvas& f, const Canvas& c, const ScreenGeometry& g,
                       platform::LargeBuffer& out);

}  // namespace caelorim
