#pragma once
// Eight stars projected at once with SSE2, to the bit of the one-star projection, for the
// star plot's hot loops. Included only where __SSE2__ is defined.
#include <emmintrin.h>

#include <array>
#include <cstdint>

#include "astro/view.hpp"
#include "render/canvas.hpp"
#include "render/projection.hpp"

namespace caelorim::eight_stars {

// Eight stars projected at once, in 16-bit lanes, with the arithmetic of the one-star
// projection to the bit: the depth as three high words added with 16-bit wrap, the across
// and down sums as 32-bit dot products (pmaddwd wraps where the 32-bit sum does) reduced to
// their high words, and the inflation and rounding as projection.hpp has them. Which lanes
// count is the caller's: the star runs take those in front and on the canvas, the dots
// those the one-star projection would draw.
struct EightProjected {
  __m128i depth, row, column;
};

// For each set of the eight stars that land (a bit each), their lanes in order, and how many.
struct ShownLanes {
  uint8_t lane[8];
  uint8_t count;
};
inline constexpr auto kShownLanes = [] {
  std::array<ShownLanes, 256> table{};
  for (int bits = 0; bits < 256; ++bits) {
    ShownLanes& t = table[bits];
    for (int k = 0; k < 8; ++k) {
      if ((bits >> k) & 1) t.lane[t.count++] = static_cast<uint8_t>(k);
    }
  }
  return table;
}();

struct LaneBasis {
  __m128i depthX, depthY, depthZ;
  __m128i downXY, downZ, rightXY, rightZ;  // word pairs for pmaddwd
  __m128i cx, cy;
};

inline __m128i WordPair(int16_t low, int16_t high) {
  return _mm_set1_epi32(
      static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(low)) |
                           (static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16)));
}

inline LaneBasis LanesOf(const ViewBasis& b, const ScreenGeometry& g) {
  return {_mm_set1_epi16(b.DepthX),   _mm_set1_epi16(b.DepthY),  _mm_set1_epi16(b.DepthZ),
          WordPair(b.DownX, b.DownY), WordPair(b.DownZ, 0),      WordPair(b.RightX, b.RightY),
          WordPair(b.RightZ, 0),      _mm_set1_epi16(g.CentreX), _mm_set1_epi16(g.CentreY)};
}

// The high words of eight 32-bit dot products, from the (x, y) pairs and (z, 0) pairs.
inline __m128i HighsOfDots(__m128i xyLow, __m128i xyHigh, __m128i zLow, __m128i zHigh,
                           __m128i pairXY, __m128i pairZ) {
  const __m128i low = _mm_add_epi32(_mm_madd_epi16(xyLow, pairXY), _mm_madd_epi16(zLow, pairZ));
  const __m128i high = _mm_add_epi32(_mm_madd_epi16(xyHigh, pairXY), _mm_madd_epi16(zHigh, pairZ));
  return _mm_packs_epi32(_mm_srai_epi32(low, 16), _mm_srai_epi32(high, 16));
}

// Pixels from the centre, added to it as 16-bit words. Inflated, (h * F + 2^16) >> 17 is
// (H + 1) >> 1 with H the high word of h * F: adding 2^16 carries one into H, and the
// low word is below 2^16, so it cannot carry into bit 17 on its own. |H| stays below 12,289.
template <bool Inflate>
inline __m128i Placed(__m128i centre, __m128i h, __m128i factor) {
  if constexpr (Inflate) {
    const __m128i high = _mm_mulhi_epi16(h, factor);
    return _mm_add_epi16(centre, _mm_srai_epi16(_mm_add_epi16(high, _mm_set1_epi16(1)), 1));
  } else {
    const __m128i round = _mm_and_si128(_mm_srai_epi16(h, 2), _mm_set1_epi16(1));
    return _mm_add_epi16(centre, _mm_add_epi16(_mm_srai_epi16(h, 3), round));
  }
}

// Unsigned words compared as signed ones: both sides with their top bit flipped.
inline __m128i FlipTop(__m128i v) {
  return _mm_xor_si128(v, _mm_set1_epi16(static_cast<int16_t>(0x8000)));
}
inline __m128i FlippedBound(int bound) {
  return _mm_set1_epi16(static_cast<int16_t>(bound ^ 0x8000));
}

// Unsigned word below a bound (both taken as 0..65535).
inline __m128i BelowUnsigned(__m128i v, int bound) {
  return _mm_cmplt_epi16(FlipTop(v), FlippedBound(bound));
}

// Unsigned word above a bound.
inline __m128i AboveUnsigned(__m128i v, int bound) {
  return _mm_cmpgt_epi16(FlipTop(v), FlippedBound(bound));
}

// Stars `records` .. + 7; each record is read as eight bytes, so a ninth must follow.
template <bool Inflate>
inline EightProjected ProjectEight(const uint8_t* records, const LaneBasis& l) {
  __m128i s[8];
  for (int k = 0; k < 8; ++k) {
    s[k] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(records + 6 * k));
  }
  const __m128i t01 = _mm_unpacklo_epi16(s[0], s[1]), t23 = _mm_unpacklo_epi16(s[2], s[3]);
  const __m128i t45 = _mm_unpacklo_epi16(s[4], s[5]), t67 = _mm_unpacklo_epi16(s[6], s[7]);
  const __m128i xy03 = _mm_unpacklo_epi32(t01, t23), xy47 = _mm_unpacklo_epi32(t45, t67);
  const __m128i z03 = _mm_unpackhi_epi32(t01, t23), z47 = _mm_unpackhi_epi32(t45, t67);
  const __m128i x = _mm_unpacklo_epi64(xy03, xy47), y = _mm_unpackhi_epi64(xy03, xy47);
  const __m128i z = _mm_unpacklo_epi64(z03, z47);

  const __m128i depth =
      _mm_add_epi16(_mm_add_epi16(_mm_mulhi_epi16(l.depthX, x), _mm_mulhi_epi16(l.depthY, y)),
                    _mm_mulhi_epi16(l.depthZ, z));
  __m128i factor = _mm_setzero_si128();
  if constexpr (Inflate) {
    const __m128i u = _mm_sub_epi16(_mm_set1_epi16(16383), depth);
    factor = _mm_add_epi16(_mm_set1_epi16(16383), _mm_slli_epi16(_mm_mulhi_epi16(u, u), 1));
  }
  const __m128i zero = _mm_setzero_si128();
  const __m128i xyLow = _mm_unpacklo_epi16(x, y), xyHigh = _mm_unpackhi_epi16(x, y);
  const __m128i zLow = _mm_unpacklo_epi16(z, zero), zHigh = _mm_unpackhi_epi16(z, zero);
  const __m128i row =
      Placed<Inflate>(l.cy, HighsOfDots(xyLow, xyHigh, zLow, zHigh, l.downXY, l.downZ), factor);
  const __m128i column =
      Placed<Inflate>(l.cx, HighsOfDots(xyLow, xyHigh, zLow, zHigh, l.rightXY, l.rightZ), factor);
  return {depth, row, column};
}

// A bit for each of the eight lanes set in `lanes` (all ones or all zeros each).
inline int LaneBits(__m128i lanes) {
  return _mm_movemask_epi8(_mm_packs_epi16(lanes, _mm_setzero_si128()));
}

// Eight stars for the star runs: each as its byte offset with its column above it, and a
// bit for each that is in front and on the canvas.
template <bool Inflate>
inline int PlaceEight(const uint8_t* records, const LaneBasis& l, uint32_t (&placed)[8]) {
  const EightProjected e = ProjectEight<Inflate>(records, l);
  const __m128i shown = _mm_and_si128(
      _mm_cmpgt_epi16(e.depth, _mm_set1_epi16(-1)),
      _mm_and_si128(BelowUnsigned(e.row, kCanvasHeight), BelowUnsigned(e.column, kCanvasWidth)));
  const __m128i byte = _mm_add_epi16(_mm_mullo_epi16(e.row, _mm_set1_epi16(kCanvasRowBytes)),
                                     _mm_srli_epi16(e.column, 3));
  _mm_store_si128(reinterpret_cast<__m128i*>(placed), _mm_unpacklo_epi16(byte, e.column));
  _mm_store_si128(reinterpret_cast<__m128i*>(placed + 4), _mm_unpackhi_epi16(byte, e.column));
  return LaneBits(shown);
}

// Eight stars as ProjectVector places them, into out[0] .. out[7]: a star behind, above
// MinDepth or not strictly inside the clip bounds is the hidden point.
template <bool Inflate>
inline void PointEight(const uint8_t* records, const LaneBasis& l, const ViewBasis& b,
                       const ScreenGeometry& g, ScreenPoint* out) {
  const EightProjected e = ProjectEight<Inflate>(records, l);
  const __m128i deep = _mm_andnot_si128(BelowUnsigned(e.depth, b.MinDepth),
                                        _mm_cmpgt_epi16(e.depth, _mm_set1_epi16(-1)));
  const __m128i rows = _mm_and_si128(BelowUnsigned(e.row, static_cast<uint16_t>(g.ClipBottom)),
                                     AboveUnsigned(e.row, static_cast<uint16_t>(g.ClipTop)));
  const __m128i columns = _mm_and_si128(BelowUnsigned(e.column, static_cast<uint16_t>(g.ClipRight)),
                                        AboveUnsigned(e.column, static_cast<uint16_t>(g.ClipLeft)));
  const __m128i drawable = _mm_and_si128(deep, _mm_and_si128(rows, columns));
  const __m128i hidden = _mm_andnot_si128(drawable, _mm_set1_epi16(kHiddenCoordinate));
  const __m128i x = _mm_or_si128(_mm_and_si128(drawable, e.column), hidden);
  const __m128i y = _mm_or_si128(_mm_and_si128(drawable, e.row), hidden);
  static_assert(sizeof(ScreenPoint) == 4);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(x, y));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi16(x, y));
}

}  // namespace caelorim::eight_stars
