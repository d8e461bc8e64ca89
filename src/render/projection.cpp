#include "render/projection.hpp"

#if defined(__SSE2__)
#include "render/eight_stars.hpp"
#endif

namespace caelorim {

namespace {

#if defined(__SSE2__)
// The vectors eight at a time while a ninth follows (each record is read as eight bytes);
// returns where the rest begins.
template <bool Inflate>
size_t ProjectEights(std::span<const SkyVector> vectors, const ViewBasis& b,
                     const ScreenGeometry& g, ScreenPoint* out) {
  const eight_stars::LaneBasis lanes = eight_stars::LanesOf(b, g);
  const auto* records = reinterpret_cast<const uint8_t*>(vectors.data());
  size_t i = 0;
  for (; i + 8 < vectors.size(); i += 8) {
    eight_stars::PointEight<Inflate>(records + sizeof(SkyVector) * i, lanes, b, g, out + i);
  }
  return i;
}
#endif

}  // namespace

void ProjectVectors(std::span<const SkyVector> vectors, const ViewBasis& b, const ScreenGeometry& g,
                    bool inflate, ScreenPoint* out) {
  size_t i = 0;
#if defined(__SSE2__)
  i = inflate ? ProjectEights<true>(vectors, b, g, out) : ProjectEights<false>(vectors, b, g, out);
#endif
  for (; i < vectors.size(); ++i) out[i] = ProjectVector(vectors[i], b, g, inflate);
}

}  // namespace caelorim
