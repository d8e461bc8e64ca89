#pragma once
// The star or Messier object drawn at the pointed canvas point, found by projecting the
// candidates near the pointed direction exactly as the chart drew them.
#include "astro/pointing.hpp"
#include "astro/view.hpp"
#include "catalog/star_catalogue.hpp"
#include "render/canvas.hpp"

namespace caelorim {

// What the searches need to place an object on the chart.
struct ChartPlacement {
  const ViewBasis& basis;
  const ScreenGeometry& geometry;
  bool inflate;
};

// Nearer than about 4.9 degrees to the pointed direction (the depth-like dot product of the
// two vectors, about 16380 cos angle); only those are projected.
inline constexpr int16_t kNearDirection = 16320;

// The star number (rank + 1) of the built-in star drawn at the pointed point, 0 for none.
// Searches only when the pointer sits on a lit pixel (pointerOnDot), brightest first, among
// the first min(starCount, 7000) stars.
int NearestStar(const PointingState& pointed, bool pointerOnDot, int starCount,
                const ChartPlacement& chart, const SkyVector* stars = BuiltInStars);

// The Messier record number (1..109, catalogue order) drawn at the pointed point, 0 for none.
int NearestMessier(const PointingState& pointed, const ChartPlacement& chart);

}  // namespace caelorim
