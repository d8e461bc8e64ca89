#include "render/nearest_object.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/names.hpp"
#include "catalog/star_catalogue.hpp"
#include "render/projection.hpp"

namespace caelorim {

namespace {

// Near the pointed direction, and drawn within 2 pixels (city-block) of the pointed point.
bool DrawnAtPointer(const SkyVector& object, const PointingState& pointed,
                    const ChartPlacement& chart) {
  using projection::Hi;
  const SkyVector& t = pointed.TargetVector;
  const auto d = static_cast<int16_t>(Hi(int32_t{t.X} * object.X) + Hi(int32_t{t.Y} * object.Y) +
                                      Hi(int32_t{t.Z} * object.Z));
  if (d < kNearDirection) return false;
  const ScreenPoint p = ProjectVector(object, chart.basis, chart.geometry, chart.inflate);
  if (!IsDrawable(p)) return false;
  return std::abs(p.x - pointed.PointedX) + std::abs(p.y - pointed.PointedY) < 3;
}

}  // namespace

namespace {

#if defined(__SSE2__)
// Whether any of the eight stars from `stars` on may be near the pointed direction: their
// direction tests, eight at a time. The records are three words each, so the three loads
// hold 24 words; each is multiplied by the pointed vector's word for its axis, and the
// sums of three neighbouring high words land on the first word of each star. Each sum
// wraps in 16 bits as the test's own does.
bool AnyNear(const SkyVector* stars, const SkyVector& t) {
  static_assert(sizeof(SkyVector) == 6);
  __m128i words[3];
  std::memcpy(words, stars, sizeof words);
  const __m128i a =
      _mm_mulhi_epi16(words[0], _mm_setr_epi16(t.X, t.Y, t.Z, t.X, t.Y, t.Z, t.X, t.Y));
  const __m128i b =
      _mm_mulhi_epi16(words[1], _mm_setr_epi16(t.Z, t.X, t.Y, t.Z, t.X, t.Y, t.Z, t.X));
  const __m128i c =
      _mm_mulhi_epi16(words[2], _mm_setr_epi16(t.Y, t.Z, t.X, t.Y, t.Z, t.X, t.Y, t.Z));
  // Word i plus words i + 1 and i + 2, across the three registers.
  const __m128i sumA =
      _mm_add_epi16(a, _mm_add_epi16(_mm_or_si128(_mm_srli_si128(a, 2), _mm_slli_si128(b, 14)),
                                     _mm_or_si128(_mm_srli_si128(a, 4), _mm_slli_si128(b, 12))));
  const __m128i sumB =
      _mm_add_epi16(b, _mm_add_epi16(_mm_or_si128(_mm_srli_si128(b, 2), _mm_slli_si128(c, 14)),
                                     _mm_or_si128(_mm_srli_si128(b, 4), _mm_slli_si128(c, 12))));
  const __m128i sumC = _mm_add_epi16(c, _mm_add_epi16(_mm_srli_si128(c, 2), _mm_srli_si128(c, 4)));
  const __m128i below = _mm_set1_epi16(kNearDirection - 1);
  // The stars' first words: 0, 3, 6 of the first register, 1, 4, 7 of the second, 2, 5 of
  // the third; two mask bits a word.
  const int near = (_mm_movemask_epi8(_mm_cmpgt_epi16(sumA, below)) & 0x1041) |
                   (_mm_movemask_epi8(_mm_cmpgt_epi16(sumB, below)) & 0x4104) |
                   (_mm_movemask_epi8(_mm_cmpgt_epi16(sumC, below)) & 0x0410);
  return near != 0;
}
#endif

}  // namespace

int NearestStar(const PointingState& pointed, bool pointerOnDot, int starCount,
                const ChartPlacement& chart, const SkyVector* stars) {
  if (!pointerOnDot) return 0;
  const int n = std::min(starCount, kBuiltInStars);
  int rank = 0;
#if defined(__SSE2__)
  // The pointer lies near few stars: eight at a time, only a group with a star near its
  // direction is looked at star by star.
  for (; rank + 8 <= n; rank += 8) {
    if (!AnyNear(&stars[rank], pointed.TargetVector)) continue;
    for (int i = rank; i < rank + 8; ++i) {
      if (DrawnAtPointer(stars[i], pointed, chart)) return i + 1;
    }
  }
#endif
  for (; rank < n; ++rank) {
    if (DrawnAtPointer(stars[rank], pointed, chart)) return rank + 1;
  }
  return 0;
}

int NearestMessier(const PointingState& pointed, const ChartPlacement& chart) {
  for (int r = 0; r < kMessierRecordCount; ++r) {
    if (DrawnAtPointer(MessierTable[r].Position, pointed, chart)) return r + 1;
  }
  return 0;
}

}  // namespace caelorim
