#include "render/canvas.hpp"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "render/fine_canvas.hpp"

namespace caelorim {

namespace {

struct GeometryRow {
  int16_t width, height, left, top, centreX, centreY;
};

constexpr GeometryRow kGeometry[5] = {
    {640, 480, 96, 72, 416, 312},   // VGA
    {800, 600, 16, 12, 416, 312},   // SVGA
    {640, 350, 96, 137, 416, 312},  // EGA
    {640, 200, 96, 72, 416, 172},   // CGA
    {720, 348, 56, 72, 416, 244},   // Hercules: centre row 244, not the middle 246
};

// Plane roles per colour 1..15: Set0..Set3, Clear0..Clear2.
constexpr uint8_t kRoles[16][7] = {
    {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 3, 2, 1}, {1, 1, 1, 1, 3, 2, 0}, {1, 0, 0, 0, 3, 2, 2},
    {2, 2, 2, 2, 3, 1, 0}, {2, 0, 0, 0, 3, 1, 1}, {2, 1, 1, 1, 3, 0, 0}, {2, 1, 0, 0, 3, 3, 3},
    {3, 3, 3, 3, 2, 1, 0}, {3, 0, 0, 0, 2, 2, 1}, {3, 1, 1, 1, 2, 2, 0}, {3, 1, 0, 0, 2, 2, 2},
    {3, 2, 2, 2, 1, 1, 0}, {3, 2, 0, 0, 1, 1, 1}, {3, 2, 1, 1, 0, 0, 0}, {3, 2, 1, 0, 3, 3, 3},
};

}  // namespace

ScreenGeometry SetScreenGeometry(DisplayKind kind) {
  const GeometryRow& r = kGeometry[static_cast<int>(kind) % 5];
  ScreenGeometry g;
  g.WindowLeft = r.left;
  g.WindowTop = r.top;
  g.WindowWidth = r.width;
  g.WindowHeight = r.height;
  g.RowBytes = static_cast<int16_t>(r.width / 8);
  g.RowSkip = static_cast<int16_t>(kCanvasRowBytes - g.RowBytes);
  g.WindowOrigin = static_cast<uint16_t>(r.top * kCanvasRowBytes + r.left / 8);
  g.StripOrigin = static_cast<uint16_t>(kStripFirstRow * kCanvasRowBytes + r.left / 8);
  g.CentreX = r.centreX;
  g.CentreY = r.centreY;
  g.HalfWidth = static_cast<int16_t>(r.width / 2);
  g.HalfHeight = static_cast<int16_t>(r.height / 2);
  g.BottomTextRow = static_cast<int16_t>(r.height - 24);
  return g;
}

namespace {

constexpr int kInterleavedRowBytes = kPlaneStride * kCanvasRowBytes;

// `rows` runs of Width bytes, one interleaved canvas row apart. A length known when
// compiling becomes a few wide stores in place of a call.
template <size_t Width>
void ClearRuns(uint8_t* run, int rows) {
  // In pieces of at most 64 bytes, which the compiler writes in place; a longer length
  // known when compiling still became a call.
  for (int y = 0; y < rows; ++y, run += kInterleavedRowBytes) {
    size_t done = 0;
    for (; done + 64 <= Width; done += 64) std::memset(run + done, 0, 64);
    if constexpr (Width % 64 != 0) std::memset(run + done, 0, Width % 64);
  }
}

// Runs of `width` bytes of every plane, that is kPlaneStride * width interleaved bytes.
void ClearRuns(uint8_t* run, int rows, size_t width) {
  switch (width) {
    case 80:  // the VGA, EGA and CGA window
      return ClearRuns<kPlaneStride * 80>(run, rows);
    case 100:  // the SVGA window
      return ClearRuns<kPlaneStride * 100>(run, rows);
    case 90:  // the Hercules window
      return ClearRuns<kPlaneStride * 90>(run, rows);
    case 24:  // the margins beside the window, by the same kinds
      return ClearRuns<kPlaneStride * 24>(run, rows);
    case 4:
      return ClearRuns<kPlaneStride * 4>(run, rows);
    case 14:
      return ClearRuns<kPlaneStride * 14>(run, rows);
    default:
      for (int y = 0; y < rows; ++y, run += kInterleavedRowBytes) {
        std::memset(run, 0, kPlaneStride * width);
      }
  }
}

// Every plane's bytes from offset `from` up to, not including, `to`.
void ClearSpan(Canvas& c, int from, int to) {
  std::memset(c.bytes + kPlaneStride * from, 0, static_cast<size_t>(kPlaneStride) * (to - from));
}

}  // namespace

void FinePutPixel(const Canvas& c, const ColourPen& pen, int x, int y) {
  const int k = c.fine->scale;
  FineRect(*c.fine, k * x, k * y, k, k, InkOf(c, pen));
}

void ClearWindowPlane(Canvas& c, int plane, const ScreenGeometry& g) {
  if (c.fine) FineClearWindowBits(*c.fine, g, static_cast<uint8_t>(1u << c.slot[plane]));
  // One byte in each group of four: the groups' words ANDed with a mask that clears it.
  const uint32_t keep = ~SlotLane(c.slot[plane]);
  const int rowLength = kPlaneStride * g.RowBytes;
  uint8_t* row = c.bytes + kPlaneStride * g.WindowOrigin;
  for (int y = 0; y < g.WindowHeight; ++y, row += kInterleavedRowBytes) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i keep4 = _mm_set1_epi32(static_cast<int>(keep));
    for (; i + 16 <= rowLength; i += 16) {
      auto* at = reinterpret_cast<__m128i*>(row + i);
      _mm_storeu_si128(at, _mm_and_si128(_mm_loadu_si128(at), keep4));
    }
#endif
    for (; i < rowLength; i += 4) {
      uint32_t w;
      std::memcpy(&w, row + i, 4);
      w &= keep;
      std::memcpy(row + i, &w, 4);
    }
  }
}

void ClearCanvas(Canvas& c, const ScreenGeometry& g) {
  if (c.fine && !c.SinglePlane) FineClearWindowBits(*c.fine, g, 0xFF);
  if (c.SinglePlane) {
    ClearWindowPlane(c, 3, g);
    return;
  }
  ClearRuns(c.bytes + kPlaneStride * g.WindowOrigin, g.WindowHeight,
            static_cast<size_t>(g.RowBytes));
}

void ClearOutsideWindow(Canvas& c, const ScreenGeometry& g) {
  if (c.fine) FineClearOutsideWindow(*c.fine, g);
  const int top = g.WindowTop, bottom = g.WindowTop + g.WindowHeight;
  const int left = g.WindowLeft / 8, right = left + g.RowBytes;
  // The right margin of one window row and the left margin of the next are one run of bytes.
  const auto gap = static_cast<size_t>(kCanvasRowBytes - right + left);
  ClearSpan(c, 0, top * kCanvasRowBytes + left);
  ClearRuns(c.bytes + kPlaneStride * (top * kCanvasRowBytes + right), bottom - 1 - top, gap);
  ClearSpan(c, (bottom - 1) * kCanvasRowBytes + right, kPlaneBytes);
}

void ClearStrip(Canvas& c) {
  if (c.fine) FineClearStrip(*c.fine);
  ClearSpan(c, kStripFirstRow * kCanvasRowBytes, (kStripFirstRow + 8) * kCanvasRowBytes);
}

void CopyStripToCanvas(Canvas& c, const ScreenGeometry& g, int x, int y, int widthBytes) {
  // The fine strip is cleared with the canvas's, by ClearStrip below.
  if (c.fine) FineCopyStrip(*c.fine, g, x, y, widthBytes);
  for (int i = 0; i < 8; ++i) {
    const int to = g.WindowOrigin + x / 8 + (y + i) * kCanvasRowBytes;
    const int from = g.StripOrigin + i * kCanvasRowBytes;
    std::memmove(c.bytes + kPlaneStride * to, c.bytes + kPlaneStride * from,
                 static_cast<size_t>(kPlaneStride) * widthBytes);
  }
  ClearStrip(c);
}

void DrawCanvasFrame(Canvas& c) {
  if (c.fine) FineFrame(*c.fine, static_cast<uint8_t>(1u << c.slot[0]));
  for (int b = 0; b < kCanvasRowBytes; ++b) {
    c.At(0, b) = 0xFF;
    c.At(0, (kCanvasHeight - 1) * kCanvasRowBytes + b) = 0xFF;
  }
  for (int y = 1; y < kCanvasHeight - 1; ++y) {
    c.At(0, y * kCanvasRowBytes) |= 0x80;
    c.At(0, y * kCanvasRowBytes + kCanvasRowBytes - 1) |= 0x01;
  }
}

void CopyPlaneRows(const Canvas& c, int plane, int origin, int width, int rows, uint8_t* out) {
  const uint8_t* row = c.Plane(plane) + kPlaneStride * origin;
  for (int y = 0; y < rows; ++y, row += kInterleavedRowBytes) {
    for (int b = 0; b < width; ++b) *out++ = row[kPlaneStride * b];
  }
}

void CopyPlanesRows(const Canvas& c, int origin, int width, int rows, uint8_t* const out[4]) {
  uint8_t* to[4];
  for (int k = 0; k < 4; ++k) to[k] = out[k];
  [[maybe_unused]] const bool identity =
      c.slot[0] == 0 && c.slot[1] == 1 && c.slot[2] == 2 && c.slot[3] == 3;
  const uint8_t* row = c.bytes + kPlaneStride * origin;
  for (int y = 0; y < rows; ++y, row += kInterleavedRowBytes) {
    int b = 0;
#if defined(__SSE2__)
    // Sixteen groups of four at a time, turned into sixteen bytes of each slot by three
    // rounds of byte interleaving and one of halves.
    for (; b + 16 <= width; b += 16) {
      const auto* in = reinterpret_cast<const __m128i*>(row + kPlaneStride * b);
      const __m128i g0 = _mm_loadu_si128(in), g1 = _mm_loadu_si128(in + 1);
      const __m128i g2 = _mm_loadu_si128(in + 2), g3 = _mm_loadu_si128(in + 3);
      const __m128i t0 = _mm_unpacklo_epi8(g0, g1), t1 = _mm_unpackhi_epi8(g0, g1);
      const __m128i t2 = _mm_unpacklo_epi8(g2, g3), t3 = _mm_unpackhi_epi8(g2, g3);
      const __m128i u0 = _mm_unpacklo_epi8(t0, t1), u1 = _mm_unpackhi_epi8(t0, t1);
      const __m128i u2 = _mm_unpacklo_epi8(t2, t3), u3 = _mm_unpackhi_epi8(t2, t3);
      const __m128i v0 = _mm_unpacklo_epi8(u0, u1), v1 = _mm_unpackhi_epi8(u0, u1);
      const __m128i v2 = _mm_unpacklo_epi8(u2, u3), v3 = _mm_unpackhi_epi8(u2, u3);
      const __m128i slots[4] = {_mm_unpacklo_epi64(v0, v2), _mm_unpackhi_epi64(v0, v2),
                                _mm_unpacklo_epi64(v1, v3), _mm_unpackhi_epi64(v1, v3)};
      if (identity) {
        for (int k = 0; k < 4; ++k) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(to[k] + b), slots[k]);
        }
      } else {
        for (int k = 0; k < 4; ++k) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(to[k] + b), slots[c.slot[k]]);
        }
      }
    }
#endif
    for (; b < width; ++b) {
      for (int k = 0; k < 4; ++k) to[k][b] = c.At(k, origin + y * kCanvasRowBytes + b);
    }
    for (int k = 0; k < 4; ++k) to[k] += width;
  }
}

void SelectColour(ColourPen& pen, const Canvas& c, int colour) {
  if (c.SinglePlane) colour = 8;
  if (colour == pen.Current) return;
  if (colour >= 1 && colour <= 15) {
    const uint8_t* r = kRoles[colour];
    for (int i = 0; i < 4; ++i) pen.Set[i] = r[i];
    for (int i = 0; i < 3; ++i) pen.Clear[i] = r[4 + i];
  }
  pen.Current = static_cast<uint8_t>(colour);
}

int PixelColour(const Canvas& c, int x, int y) {
  const int b = y * kCanvasRowBytes + (x >> 3);
  const int shift = 7 - (x & 7);
  int colour = 0;
  for (int k = 0; k < 4; ++k) colour |= ((c.At(k, b) >> shift) & 1) << k;
  return colour;
}

}  // namespace caelorim
