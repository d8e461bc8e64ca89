#pragma once
// The one projection of a sky vector to a canvas point, in 16-bit fixed point on the view
// words, and its bare arithmetic shared with the star loop.
#include <cstdint>
#include <span>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"
#include "render/canvas.hpp"

namespace caelorim {

// A canvas point; both coordinates are -32768 (8000h) for a point that is not drawable.
struct ScreenPoint {
  int16_t x, y;
};
inline constexpr int16_t kHiddenCoordinate = -32768;
inline constexpr ScreenPoint kHiddenPoint{kHiddenCoordinate, kHiddenCoordinate};

inline bool IsDrawable(ScreenPoint p) {
  return p.x != kHiddenCoordinate;
}

namespace projection {

// The high word of a 32-bit product, taken as a signed word.
inline int16_t Hi(int32_t p) {
  return static_cast<int16_t>(p >> 16);
}

// Depth: each product reduced to its high word, the three added in 16 bits. About 16380
// times the cosine of the angle from the chart centre.
inline int16_t Depth(const ViewBasis& b, int16_t x, int16_t y, int16_t z) {
  return static_cast<int16_t>(Hi(int32_t{b.DepthX} * x) + Hi(int32_t{b.DepthY} * y) +
                              Hi(int32_t{b.DepthZ} * z));
}

// 16383 at the centre, about 24573 at 90 degrees from it.
inline int32_t InflationFactor(int16_t depth) {
  const int32_t u = 16383 - depth;
  return 16383 + 2 * ((u * u) >> 16);
}

// The 32-bit dot product of three words with a vector, wrapping as the 32-bit sum does,
// reduced to its high word.
inline int16_t HighOfDot(int16_t a, int16_t b, int16_t c, int16_t x, int16_t y, int16_t z) {
  const uint32_t s = static_cast<uint32_t>(int32_t{a} * x) + static_cast<uint32_t>(int32_t{b} * y) +
                     static_cast<uint32_t>(int32_t{c} * z);
  return Hi(static_cast<int32_t>(s));
}

// Pixels from the centre: h / 8 rounded half up (plain), or h * F / 2^17 rounded half up
// (inflated). Added to the centre as a 16-bit word.
inline int16_t Offset(int16_t centre, int16_t h, bool inflate, int32_t factor) {
  int32_t q;
  if (inflate) {
    q = (h * factor + 65536) >> 17;
  } else {
    q = (h >> 3) + ((h >> 2) & 1);
  }
  return static_cast<int16_t>(centre + q);
}

}  // namespace projection

// The projection every layer uses: not drawable behind the viewer, below MinDepth, or
// outside the clip bounds (drawable points have ClipLeft < x < ClipRight and
// ClipTop < y < ClipBottom).
inline ScreenPoint ProjectVector(const SkyVector& v, const ViewBasis& b, const ScreenGeometry& g,
                                 bool inflate) {
  using namespace projection;
  const int16_t d = Depth(b, v.X, v.Y, v.Z);
  if (d < 0 || static_cast<uint16_t>(d) < b.MinDepth) return kHiddenPoint;
  const int32_t f = inflate ? InflationFactor(d) : 0;
  const int16_t y =
      Offset(g.CentreY, HighOfDot(b.DownX, b.DownY, b.DownZ, v.X, v.Y, v.Z), inflate, f);
  const uint16_t uy = static_cast<uint16_t>(y);
  if (uy >= static_cast<uint16_t>(g.ClipBottom) || uy <= static_cast<uint16_t>(g.ClipTop)) {
    return kHiddenPoint;
  }
  const int16_t x =
      Offset(g.CentreX, HighOfDot(b.RightX, b.RightY, b.RightZ, v.X, v.Y, v.Z), inflate, f);
  const uint16_t ux = static_cast<uint16_t>(x);
  if (ux >= static_cast<uint16_t>(g.ClipRight) || ux <= static_cast<uint16_t>(g.ClipLeft)) {
    return kHiddenPoint;
  }
  return ScreenPoint{x, y};
}

// ProjectVector of each of the vectors, into out (as many points as vectors).
void ProjectVectors(std::span<const SkyVector> vectors, const ViewBasis& b, const ScreenGeometry& g,
                    bool inflate, ScreenPoint* out);

}  // namespace caelorim
