#include "render/fine_canvas.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "render/ellipse_walk.hpp"
#include "render/projection.hpp"

namespace caelorim {

void FineCanvas::Resize(int k) {
  scale = std::clamp(k, 1, kLargestScale);
  width = kCanvasWidth * scale;
  height = kCanvasHeight * scale;
  pixels.assign(static_cast<size_t>(width) * height, 0);
}

FineInk InkOf(const GroupWrite& w) {
  FineInk ink;
  for (int s = 0; s < 4; ++s) {
    const uint32_t lane = SlotLane(s);
    if (w.sets & lane) ink.set = static_cast<uint8_t>(ink.set | (1u << s));
    if (w.clears & lane) ink.clear = static_cast<uint8_t>(ink.clear | (1u << s));
  }
  return ink;
}

FinePoint FineProject(const SkyVector& v, const ViewBasis& b, const ScreenGeometry& g, bool inflate,
                      int k) {
  using namespace projection;
  const int16_t d = Depth(b, v.X, v.Y, v.Z);
  const int32_t f = inflate ? InflationFactor(d) : 0;
  // Plain: h / 8 rounded half up is (h + 4) >> 3; K h / 8 likewise. Inflated: the product
  // no longer fits 32 bits once multiplied by K.
  auto offset = [&](int16_t h) {
    return inflate ? static_cast<int>((int64_t{h} * f * k + 65536) >> 17) : (h * k + 4) >> 3;
  };
  const int x = k * g.CentreX + offset(HighOfDot(b.RightX, b.RightY, b.RightZ, v.X, v.Y, v.Z));
  const int y = k * g.CentreY + offset(HighOfDot(b.DownX, b.DownY, b.DownZ, v.X, v.Y, v.Z));
  return {x + k / 2, y + k / 2};
}

void FineRect(FineCanvas& f, int x, int y, int w, int h, FineInk ink) {
  const int x0 = std::max(x, 0), x1 = std::min(x + w, f.width);
  const int y0 = std::max(y, 0), y1 = std::min(y + h, f.height);
  if (x0 >= x1) return;
  if (ink.clear == 0xFF) {
    for (int r = y0; r < y1; ++r) std::memset(f.Row(r) + x0, ink.set, static_cast<size_t>(x1 - x0));
    return;
  }
  const auto keep = static_cast<uint8_t>(~ink.clear);
  for (int r = y0; r < y1; ++r) {
    uint8_t* row = f.Row(r);
    for (int c = x0; c < x1; ++c) row[c] = static_cast<uint8_t>((row[c] & keep) | ink.set);
  }
}

void FineDot(FineCanvas& f, FinePoint p, FineInk ink) {
  const int k = f.scale;
  FineRect(f, p.x - k / 2, p.y - k / 2, k, k, ink);
}

void FineLine(FineCanvas& f, FinePoint a, FinePoint b, FineInk ink) {
  const int k = f.scale;
  FineDot(f, a, ink);
  FineDot(f, b, ink);
  const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
  const int sx = b.x > a.x ? 1 : -1, sy = b.y > a.y ? 1 : -1;
  // The brush's leading edge at each step is a column of K pixels for a line nearer the
  // horizontal, a row for one nearer the vertical; consecutive edges overlap in K - 1
  // pixels, so the line stays one piece. The steps along one row (or column) are one
  // rectangle, written row by row.
  const bool across = dx >= dy;
  const int steps = across ? dx : dy;
  int err = 0, x = a.x, y = a.y;
  int runFrom = across ? x : y;  // where the current run of steps began
  auto flush = [&](int last) {
    const int lo = std::min(runFrom, last), n = std::abs(last - runFrom) + 1;
    if (across) {
      FineRect(f, lo, y - k / 2, n, k, ink);
    } else {
      FineRect(f, x - k / 2, lo, k, n, ink);
    }
  };
  for (int i = 0; i < steps; ++i) {
    if (across) {
      err += 2 * dy;
      if (err > dx) {
        flush(x);
        y += sy;
        err -= 2 * dx;
        runFrom = x + sx;
      }
      x += sx;
    } else {
      err += 2 * dx;
      if (err > dy) {
        flush(y);
        x += sx;
        err -= 2 * dy;
        runFrom = y + sy;
      }
      y += sy;
    }
  }
  flush(across ? x : y);
}

namespace {

constexpr uint64_t kLowBits = 0x0101010101010101u;

// Bit 0 of each byte of the eight from `at` set where the byte has a closed bit.
uint64_t ClosedBytes(const uint8_t* at, uint64_t closed) {
  uint64_t w;
  std::memcpy(&w, at, 8);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  w &= closed;
  return (w | w >> 1 | w >> 2 | w >> 3) & kLowBits;
}

#if defined(__SSE2__)
// Bit i set where byte i of the sixteen from `at` has a closed bit.
int ClosedBytes16(const uint8_t* at, uint64_t closed) {
  const __m128i mask = _mm_set1_epi8(static_cast<char>(closed & 0xFF));
  const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), mask);
  return ~_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) & 0xFFFF;
}
#endif

// The first pixel from `from` on, before `limit`, that is closed (limit when none is).
int NextClosed(const uint8_t* row, int from, int limit, uint64_t closed) {
#if defined(__SSE2__)
  for (; from + 16 <= limit; from += 16) {
    const int hit = ClosedBytes16(row + from, closed);
    if (hit) return from + std::countr_zero(static_cast<unsigned>(hit));
  }
#endif
  for (; from + 8 <= limit; from += 8) {
    const uint64_t hit = ClosedBytes(row + from, closed);
    if (hit) return from + std::countr_zero(hit) / 8;
  }
  while (from < limit && (row[from] & closed) == 0) ++from;
  return from;
}

// The first pixel from `from` on, up to `last`, that is open (last + 1 when none is).
int NextOpen(const uint8_t* row, int from, int last, uint64_t closed) {
#if defined(__SSE2__)
  for (; from + 16 <= last + 1; from += 16) {
    const int open = ~ClosedBytes16(row + from, closed) & 0xFFFF;
    if (open) return from + std::countr_zero(static_cast<unsigned>(open));
  }
#endif
  for (; from + 8 <= last + 1; from += 8) {
    const uint64_t open = ~ClosedBytes(row + from, closed) & kLowBits;
    if (open) return from + std::countr_zero(open) / 8;
  }
  while (from <= last && (row[from] & closed) != 0) ++from;
  return from;
}

// The leftmost pixel of the open run that ends at `from` (from itself when its left
// neighbour is closed).
int RunStart(const uint8_t* row, int from, uint64_t closed) {
#if defined(__SSE2__)
  while (from >= 16) {
    const int hit = ClosedBytes16(row + from - 16, closed);
    if (hit) return from - 16 + std::bit_width(static_cast<unsigned>(hit));
    from -= 16;
  }
#endif
  while (from >= 8) {
    const uint64_t hit = ClosedBytes(row + from - 8, closed);
    if (hit) return from - std::countl_zero(hit) / 8;
    from -= 8;
  }
  while (from > 0 && (row[from - 1] & closed) == 0) --from;
  return from;
}

}  // namespace

void FineFill(FineCanvas& f, int x, int y, uint8_t boundBit, uint8_t fillBit) {
  const uint64_t closed = (boundBit | fillBit) * kLowBits;
  if (x < 0 || x >= f.width || y < 0 || y >= f.height || (f.Row(y)[x] & closed) != 0) return;
  std::vector<FinePoint> stack{{x, y}};
  while (!stack.empty()) {
    const FinePoint p = stack.back();
    stack.pop_back();
    uint8_t* row = f.Row(p.y);
    if ((row[p.x] & closed) != 0) continue;
    const int l = RunStart(row, p.x, closed);
    const int r = NextClosed(row, p.x, f.width, closed) - 1;
    for (int c = l; c <= r; ++c) row[c] |= fillBit;
    for (const int ny : {p.y - 1, p.y + 1}) {
      if (ny < 0 || ny >= f.height) continue;
      const uint8_t* next = f.Row(ny);
      // Each open run of the next row under the span, by its first pixel.
      for (int c = NextOpen(next, l, r, closed); c <= r;
           c = NextOpen(next, NextClosed(next, c, r + 1, closed), r, closed)) {
        stack.push_back({c, ny});
      }
    }
  }
}

void FineEllipse(FineCanvas& f, int xc, int yc, int a, int b, int maxX, int maxY, FineInk ink) {
  const int k = f.scale;
  const FinePoint centre = FineOf(xc, yc, k);
  const int64_t limX = int64_t{maxX} * k, limY = int64_t{maxY} * k;
  auto plot4 = [&](int64_t x, int64_t y) {
    const int px = static_cast<int>(std::min(x, limX)), py = static_cast<int>(std::min(y, limY));
    for (const int sx : {1, -1}) {
      for (const int sy : {1, -1}) FineDot(f, {centre.x + sx * px, centre.y + sy * py}, ink);
    }
  };
  // The midpoint recurrences of the canvas's ellipse, at K times the radii.
  const int64_t ra = int64_t{a} * k, rb = int64_t{b} * k;
  WalkEllipseQuarter(ra, rb, plot4);
}

void FineGlyphRow(FineCanvas& f, int x, int y, uint64_t cells, uint64_t ink, int width,
                  uint8_t planes, uint8_t inked) {
  const int k = f.scale;
  if (y < 0 || y >= kCanvasHeight) return;
  const auto keep = static_cast<uint8_t>(~planes);
  // A cell over all four planes leaves nothing of what was under it.
  const bool opaque = (planes & 0x0F) == 0x0F;
  // The first fine row made pixel by pixel, the other K - 1 from it.
  uint8_t* first = f.Row(k * y);
  int from = f.width, to = 0, painted = 0;
  for (int i = 0; i < width && i < 64; ++i) {
    const uint64_t bit = uint64_t{1} << (63 - i);
    if ((cells & bit) == 0) continue;
    const int px = x + i;
    if (px < 0 || px >= kCanvasWidth) continue;
    const uint8_t set = (ink & bit) ? inked : uint8_t{0};
    uint8_t* at = first + k * px;
    if (opaque) {
      std::memset(at, set, static_cast<size_t>(k));
    } else {
      for (int j = 0; j < k; ++j) at[j] = static_cast<uint8_t>((at[j] & keep) | set);
    }
    from = std::min(from, k * px);
    to = std::max(to, k * px + k);
    ++painted;
  }
  if (painted == 0) return;
  const bool solid = opaque && (to - from) == k * painted;
  for (int r = 1; r < k; ++r) {
    uint8_t* row = f.Row(k * y + r);
    if (solid) {
      std::memcpy(row + from, first + from, static_cast<size_t>(to - from));
      continue;
    }
    // What the cell sets is what the first row holds in the cleared planes (a pen's set
    // planes are among those its cell clears).
    for (int c = from; c < to; ++c) {
      if ((cells >> (63 - (c / k - x))) & 1) {
        row[c] = static_cast<uint8_t>((row[c] & keep) | (first[c] & ~keep));
      }
    }
  }
}

namespace {

// The window's columns as canvas pixels: its left edge rounded down to a byte, as the
// byte-wide copies and clears have it.
int WindowLeftPixel(const ScreenGeometry& g) {
  return g.WindowLeft / 8 * 8;
}

}  // namespace

void FineClearWindowBits(FineCanvas& f, const ScreenGeometry& g, uint8_t bits) {
  const int k = f.scale;
  FineRect(f, k * WindowLeftPixel(g), k * g.WindowTop, k * 8 * g.RowBytes, k * g.WindowHeight,
           {0, bits});
}

void FineClearOutsideWindow(FineCanvas& f, const ScreenGeometry& g) {
  const int k = f.scale;
  const int left = k * WindowLeftPixel(g), right = left + k * 8 * g.RowBytes;
  const int top = k * g.WindowTop, bottom = top + k * g.WindowHeight;
  const FineInk clear{0, 0xFF};
  FineRect(f, 0, 0, f.width, top, clear);
  FineRect(f, 0, bottom, f.width, f.height - bottom, clear);
  FineRect(f, 0, top, left, bottom - top, clear);
  FineRect(f, right, top, f.width - right, bottom - top, clear);
}

void FineClearStrip(FineCanvas& f) {
  const int k = f.scale;
  FineRect(f, 0, k * kStripFirstRow, f.width, 8 * k, {0, 0xFF});
}

void FineCopyStrip(FineCanvas& f, const ScreenGeometry& g, int x, int y, int widthBytes) {
  const int k = f.scale;
  const int fromX = k * WindowLeftPixel(g), toX = k * (WindowLeftPixel(g) + x / 8 * 8);
  const int toY = k * (g.WindowTop + y);
  const int width =
      std::min(k * 8 * std::max(widthBytes, 0), std::min(f.width - fromX, f.width - toX));
  if (width <= 0 || toX < 0) return;
  for (int i = 0; i < 8 * k; ++i) {
    const int row = toY + i;
    if (row < 0 || row >= f.height) continue;
    std::memmove(f.Row(row) + toX, f.Row(k * kStripFirstRow + i) + fromX,
                 static_cast<size_t>(width));
  }
}

void FineFrame(FineCanvas& f, uint8_t bit) {
  const int k = f.scale;
  const FineInk ink{bit, 0};
  FineRect(f, 0, 0, f.width, k, ink);
  FineRect(f, 0, f.height - k, f.width, k, ink);
  FineRect(f, 0, 0, k, f.height, ink);
  FineRect(f, f.width - k, 0, k, f.height, ink);
}

void FineWindowColours(const FineCanvas& f, const Canvas& c, const ScreenGeometry& g,
                       platform::LargeBuffer& out) {
  const int k = f.scale;
  const int left = k * WindowLeftPixel(g), top = k * g.WindowTop;
  const int width = k * g.WindowWidth, height = k * g.WindowHeight;
  // Colour bit p is the plane at slot[p].
  uint8_t colourOf[16];
  for (int bits = 0; bits < 16; ++bits) {
    int colour = 0;
    for (int p = 0; p < 4; ++p) colour |= ((bits >> c.slot[p]) & 1) << p;
    colourOf[bits] = static_cast<uint8_t>(colour);
  }
  out.resize(static_cast<size_t>(width) * height);
  bool same = true;
  for (int bits = 0; bits < 16; ++bits) same &= colourOf[bits] == bits;
  for (int r = 0; r < height; ++r) {
    if (same) {
      // Every fine pixel holds four bits at most: with the planes in their own slots its
      // byte is its colour.
      std::memcpy(out.data() + static_cast<size_t>(r) * width, f.Row(top + r) + left,
                  static_cast<size_t>(width));
      continue;
    }
    const uint8_t* from = f.Row(top + r) + left;
    uint8_t* to = out.data() + static_cast<size_t>(r) * width;
    for (int i = 0; i < width; ++i) to[i] = colourOf[from[i] & 15];
  }
}

}  // namespace caelorim
