#include "render/fill.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
// The packed row word is a 64-bit move out of the vector: x86-64 and wasm have one. Wasm
// has its own form: spelt in SSE2 there, the shifts by a count held in a register became
// four scalar shifts each and the byte swap a dozen instructions; byte lookups by indexes
// worked out once a fill do the shifts, the packing and the swap.
#if defined(__wasm_simd128__)
#define CAELORIM_FILL_VECTORS 0
#define CAELORIM_FILL_WASM 1
#include <wasm_simd128.h>
#elif defined(__SSE2__) && defined(__x86_64__)
#define CAELORIM_FILL_VECTORS 1
#define CAELORIM_FILL_WASM 0
#include <emmintrin.h>
#else
#define CAELORIM_FILL_VECTORS 0
#define CAELORIM_FILL_WASM 0
#endif
#include <vector>

#include "render/ellipse_walk.hpp"
#include "render/fine_canvas.hpp"
#include "render/projection.hpp"

namespace caelorim {

namespace {

// The two planes of a fill: the one it sets and the one that bounds it (they may be one
// plane in single-plane mode). Their bytes lie kPlaneStride apart, each plane in its own
// slot of the canvas's groups of four.
struct FillPlanes {
  uint8_t* fill;
  const uint8_t* bound;
  const uint8_t* groups;  // the canvas's bytes: the groups of four, offset 0 first
#if CAELORIM_FILL_VECTORS
  __m128i toFill, toBound;  // the shifts that bring each plane's byte of a group low
#elif CAELORIM_FILL_WASM
  // For each plane, the place of its byte of each of the eight groups, the first group's in
  // lane 7 (the top byte of the word read out): groups 0-3 in the first 16 bytes, 4-7 in
  // the second. Lanes that take nothing from those bytes point past them and read zero.
  v128_t fillLow, boundLow, fillHigh, boundHigh;
#endif

  FillPlanes(const Canvas& c, int fillPlane, int boundPlane)
      : fill(c.Plane(fillPlane)),
        bound(c.Plane(boundPlane)),
        groups(c.bytes)
#if CAELORIM_FILL_VECTORS
        ,
        toFill(_mm_cvtsi32_si128(8 * c.slot[fillPlane])),
        toBound(_mm_cvtsi32_si128(8 * c.slot[boundPlane]))
#elif CAELORIM_FILL_WASM
        ,
        fillLow(GroupBytes(c.slot[fillPlane], 0)),
        boundLow(GroupBytes(c.slot[boundPlane], 0)),
        fillHigh(GroupBytes(c.slot[fillPlane], 4)),
        boundHigh(GroupBytes(c.slot[boundPlane], 4))
#endif
  {
  }

#if CAELORIM_FILL_WASM
  static v128_t GroupBytes(int slot, int firstGroup) {
    uint8_t lanes[16];
    std::memset(lanes, 0xFF, sizeof lanes);
    for (int g = firstGroup; g < firstGroup + 4; ++g) {
      lanes[7 - g] = static_cast<uint8_t>(4 * (g - firstGroup) + slot);
    }
    return wasm_v128_load(lanes);
  }
#endif

  uint8_t Closed(int offset) const {
    return static_cast<uint8_t>(fill[kPlaneStride * offset] | bound[kPlaneStride * offset]);
  }

  bool IsOpen(int x, int y) const {
    if (x < 0 || x >= kCanvasWidth || y < 0 || y >= kCanvasHeight) return false;
    return (Closed(y * kCanvasRowBytes + (x >> 3)) & (0x80u >> (x & 7))) == 0;
  }

  // 64 pixels from byte `offset` on, the first in the top bit; the caller keeps the eight
  // bytes within the row. Rows are searched a word at a time: the Milky Way's regions span
  // most of the canvas.
  uint64_t Closed64(int offset) const {
#if CAELORIM_FILL_VECTORS
    // The eight groups' words: each shifted so that its fill byte and its bound byte land
    // low, ORed, and the low bytes packed into eight bytes, offset order.
    const uint8_t* at = groups + kPlaneStride * offset;
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
    const __m128i low = _mm_set1_epi32(0xFF);
    const __m128i a = _mm_and_si128(
        _mm_or_si128(_mm_srl_epi32(first, toFill), _mm_srl_epi32(first, toBound)), low);
    const __m128i b = _mm_and_si128(
        _mm_or_si128(_mm_srl_epi32(second, toFill), _mm_srl_epi32(second, toBound)), low);
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_setzero_si128());
    const auto bytes = static_cast<uint64_t>(_mm_cvtsi128_si64(packed));
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(bytes);
    return bytes;
#elif CAELORIM_FILL_WASM
    const uint8_t* at = groups + kPlaneStride * offset;
    const v128_t first = wasm_v128_load(at);
    const v128_t second = wasm_v128_load(at + 16);
    const v128_t packed = wasm_v128_or(
        wasm_v128_or(wasm_i8x16_swizzle(first, fillLow), wasm_i8x16_swizzle(first, boundLow)),
        wasm_v128_or(wasm_i8x16_swizzle(second, fillHigh), wasm_i8x16_swizzle(second, boundHigh)));
    return static_cast<uint64_t>(wasm_i64x2_extract_lane(packed, 0));
#else
    uint64_t word = 0;
    for (int i = 0; i < 8; ++i) word = (word << 8) | Closed(offset + i);
    return word;
#endif
  }

  // The leftmost pixel of the open run that ends at x - 1 (x itself when x - 1 is closed).
  int ScanLeft(int x, int y) const {
    const int row = y * kCanvasRowBytes;
    int px = x - 1;
    while (px >= 0) {
      const int b = px >> 3;
      if (b >= 7) {
        // Bytes b - 7 .. b; the pixels up to px.
        const uint64_t hit = Closed64(row + b - 7) & (~uint64_t{0} << (7 - (px & 7)));
        if (hit != 0) return (b - 7) * 8 + 63 - std::countr_zero(hit) + 1;
        px = (b - 7) * 8 - 1;
        continue;
      }
      // The pixels from the byte's start up to px.
      const auto m = static_cast<uint8_t>(0xFF00u >> ((px & 7) + 1));
      const auto hit = static_cast<uint8_t>(Closed(row + b) & m);
      if (hit != 0) return b * 8 + 7 - std::countr_zero(hit) + 1;
      px = b * 8 - 1;
    }
    return 0;
  }

  // The rightmost pixel of the open run that starts at x + 1 (x itself when x + 1 is closed).
  int ScanRight(int x, int y) const {
    const int row = y * kCanvasRowBytes;
    int px = x + 1;
    while (px < kCanvasWidth) {
      const int b = px >> 3;
      if (b + 8 <= kCanvasRowBytes) {
        const uint64_t hit = Closed64(row + b) & (~uint64_t{0} >> (px & 7));
        if (hit != 0) return b * 8 + std::countl_zero(hit) - 1;
        px = b * 8 + 64;
        continue;
      }
      // The pixels from px to the byte's end.
      const auto m = static_cast<uint8_t>(0xFFu >> (px & 7));
      const auto hit = static_cast<uint8_t>(Closed(row + b) & m);
      if (hit != 0) return b * 8 + std::countl_zero(hit) - 1;
      px = b * 8 + 8;
    }
    return kCanvasWidth - 1;
  }

  // The first open pixel p of row y in [from, last] and the right end r of its open run,
  // or false. The caller knows pixel from - 1 is closed, so p starts its run.
  bool NextRun(int y, int from, int last, int& p, int& r) const {
    from = std::max(from, 0);
    last = std::min(last, kCanvasWidth - 1);
    const int row = y * kCanvasRowBytes;
    while (from <= last) {
      const int b = from >> 3;
      const int base = b * 8;
      const bool wide = b + 8 <= kCanvasRowBytes;
      // 64 pixels from the byte on, or the last byte's 8 in the top bits.
      const uint64_t closed = wide ? Closed64(row + b) : uint64_t{Closed(row + b)} << 56;
      const uint64_t inWord = wide ? ~uint64_t{0} : ~uint64_t{0} << 56;
      uint64_t open = ~closed & inWord & (~uint64_t{0} >> (from & 7));
      if (last - base < 63) open &= ~uint64_t{0} << (63 - (last - base));
      if (open != 0) {
        const int at = std::countl_zero(open);
        p = base + at;
        const uint64_t after = at == 63 ? 0 : closed & (~uint64_t{0} >> (at + 1));
        r = after != 0 ? base + std::countl_zero(after) - 1 : ScanRight(base + (wide ? 63 : 7), y);
        return true;
      }
      from = base + (wide ? 64 : 8);
    }
    return false;
  }

  // Pixels l..r of row y in the fill plane: partial bytes at the ends, whole bytes between.
  void SetSpan(int l, int r, int y) {
    uint8_t* row = fill + kPlaneStride * y * kCanvasRowBytes;
    const int first = l >> 3, last = r >> 3;
    const auto head = static_cast<uint8_t>(0xFFu >> (l & 7));
    const auto tail = static_cast<uint8_t>(0xFF00u >> ((r & 7) + 1));
    if (first == last) {
      row[kPlaneStride * first] |= static_cast<uint8_t>(head & tail);
      return;
    }
    row[kPlaneStride * first] |= head;
    // Clang turns this loop into vectors of byte addresses that it takes apart again for
    // each store, four instructions a byte: slower than the bytes one by one.
#if defined(__clang__)
#pragma clang loop vectorize(disable)
#endif
    for (int b = first + 1; b < last; ++b) row[kPlaneStride * b] = 0xFF;
    row[kPlaneStride * last] |= tail;
  }
};

// One span of the fill in progress: the state a recursive step keeps across its calls. It
// looks for open pixels on three stretches in turn: ahead of it on row y + dir, then behind
// it on row y - dir left of its parent's span, then right of it.
struct SpanStep {
  int16_t y, dir, l, r;
  int16_t row, next, last;  // the stretch being searched: its row, where it resumes, its end
  int16_t leftEnd;          // the last position of the behind-left stretch
  int16_t rightFirst;       // the first position of the behind-right stretch
  int16_t rightEnd;         // its last position
  uint8_t stretch;          // 0 ahead, 1 behind left, 2 behind right
  bool test;                // the stretch's first position is still to be tested alone
};

}  // namespace

// The recursion of the scan-line fill, kept on an explicit stack that visits the spans in
// the order the recursive form would: a tall or winding region nests thousands of spans.
//
// The recursive step tests the first position of each stretch before it looks at the
// stretch's bound: behind a span it tests its left end and its parent's right end even
// where the stretch is empty. Below the first span those positions lie on the parent's
// span, which is filled, so the tests find nothing and only the first span keeps them.
//
// A stretch's first position is tested on its own, a byte read, before the word search:
// the word search reads 32 bytes, and where they take in bytes the fill has just written
// (a parent's span ends next to where its children look behind) the read waits for those
// writes to reach the cache. Testing the byte first keeps the fill as fast as it was while
// the word search does a quarter fewer instructions.
int FloodFill(Canvas& c, const ColourPen& pen, int x, int y, int dir, int pl, int pr) {
  if (x < 0 || x >= kCanvasWidth || y < 0 || y >= kCanvasHeight) return x;
  FillPlanes f(c, pen.Set[0], pen.Clear[0]);
  std::vector<SpanStep> stack;
  stack.reserve(512);

  // A stretch on a row off the canvas is empty.
  auto onCanvas = [](int row) { return row >= 0 && row < kCanvasHeight; };
  // The span [l, r] on row ey, entered from the parent's span [epl, epr]: filled, and its
  // step returned.
  auto enter = [&](int l, int r, int ey, int edir, int epl, int epr, bool first) {
    // The row two ahead is where this span's child will search, about one span's work
    // from now: asked for now, it is in cache by then.
    const int twoAhead = std::clamp(ey + 2 * edir, 0, kCanvasHeight - 1) * kCanvasRowBytes;
    __builtin_prefetch(c.bytes + kPlaneStride * (twoAhead + (l >> 3)));
    __builtin_prefetch(c.bytes + kPlaneStride * (twoAhead + (r >> 3)));
    f.SetSpan(l, r, ey);
    const int leftEnd = first ? std::max(epl - 1, l) : epl - 1;
    const int rightFirst = first ? epr : epr + 1;
    const int rightEnd = first ? std::max(r - 1, epr) : r - 1;
    const int ahead = ey + edir;
    return SpanStep{static_cast<int16_t>(ey),
                    static_cast<int16_t>(edir),
                    static_cast<int16_t>(l),
                    static_cast<int16_t>(r),
                    static_cast<int16_t>(ahead),
                    static_cast<int16_t>(l),
                    static_cast<int16_t>(onCanvas(ahead) ? r : -1),
                    static_cast<int16_t>(leftEnd),
                    static_cast<int16_t>(rightFirst),
                    static_cast<int16_t>(rightEnd),
                    0,
                    true};
  };

  // The step in progress is kept apart from the stack of those waiting for it, so that its
  // fields are not read back from memory just written.
  SpanStep s = enter(f.ScanLeft(x, y), f.ScanRight(x, y), y, dir, pl, pr, true);
  while (true) {
    if (s.next <= s.last) {
      int l = -1, r = -1;
      if (s.test) {
        s.test = false;
        if (f.IsOpen(s.next, s.row)) {
          l = f.ScanLeft(s.next, s.row);
          r = f.ScanRight(s.next, s.row);
        } else {
          ++s.next;
        }
      }
      // Past the first position, the pixel before the search's start is closed: the
      // tested one, or the end of the span just filled from this stretch.
      if (l >= 0 || f.NextRun(s.row, s.next, s.last, l, r)) {
        const int childDir = s.stretch == 0 ? s.dir : -s.dir;
        stack.push_back(s);
        s = enter(l, r, s.row, childDir, s.l, s.r, false);
        continue;
      }
    }
    if (s.stretch < 2) {
      const int behind = s.y - s.dir;
      s.row = static_cast<int16_t>(behind);
      s.test = true;
      if (s.stretch++ == 0) {
        s.next = s.l;
        s.last = static_cast<int16_t>(onCanvas(behind) ? s.leftEnd : -1);
      } else {
        s.next = s.rightFirst;
        s.last = static_cast<int16_t>(onCanvas(behind) ? s.rightEnd : -1);
      }
      continue;
    }
    const int result = s.r;
    if (stack.empty()) return result;
    s = stack.back();
    stack.pop_back();
    s.next = static_cast<int16_t>(result + 1);
  }
}

namespace {

// The fill of the fine canvas from a seed the canvas fills, at the seed's fine position. A
// fine bound that runs over that point leaves the seed out: a pixel beside it may lie on
// the bound's other side.
void FineFillFromSeed(const Canvas& c, const ColourPen& pen, FinePoint seed) {
  FineCanvas& f = *c.fine;
  if (seed.x < 0 || seed.x >= f.width || seed.y < 0 || seed.y >= f.height) return;
  if (f.Row(seed.y)[seed.x] != 0) return;
  const auto fillBit = static_cast<uint8_t>(1u << c.slot[pen.Set[0] & 3]);
  const auto boundBit = static_cast<uint8_t>(1u << c.slot[pen.Clear[0] & 3]);
  FineFill(f, seed.x, seed.y, boundBit, fillBit);
}

}  // namespace

void FillFromSeeds(Canvas& c, const ColourPen& pen, const ViewBasis& basis, const ScreenGeometry& g,
                   bool inflate, std::span<const SkyVector> seeds, int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, static_cast<int>(seeds.size()));
  for (int i = first; i < end; ++i) {
    const ScreenPoint s = ProjectVector(seeds[i], basis, g, inflate);
    // Unsigned, so that the hidden marker fails too.
    if (static_cast<uint16_t>(s.x) >= static_cast<uint16_t>(g.ClipRight)) continue;
    if (static_cast<uint16_t>(s.y) >= static_cast<uint16_t>(g.ClipBottom)) continue;
    if (TestPixel(c, s.x, s.y)) continue;
    if (c.fine) FineFillFromSeed(c, pen, FineProject(seeds[i], basis, g, inflate, c.fine->scale));
    FillAt(c, pen, s.x, s.y);
  }
}

void DrawEllipse(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, int xc, int yc, int a,
                 int b) {
  const int64_t maxX = g.ClipRight / 2, maxY = g.ClipBottom / 2;
  const PenPlanes planes(c, pen);
  if (c.fine) {
    FineEllipse(*c.fine, xc, yc, a, b, static_cast<int>(maxX), static_cast<int>(maxY),
                InkOf(planes.write));
  }
  auto plot4 = [&](int64_t x, int64_t y) {
    const int64_t px = std::min(x, maxX), py = std::min(y, maxY);
    const int64_t pts[4][2] = {
        {xc + px, yc + py}, {xc - px, yc + py}, {xc + px, yc - py}, {xc - px, yc - py}};
    for (const auto& p : pts) {
      if (p[0] >= 0 && p[0] < kCanvasWidth && p[1] >= 0 && p[1] < kCanvasHeight) {
        const int px = static_cast<int>(p[0]), py = static_cast<int>(p[1]);
        planes.Write(PixelOffset(px, py), PixelBit(px));
      }
    }
  };
  WalkEllipseQuarter(a, b, plot4);
}

}  // namespace caelorim
