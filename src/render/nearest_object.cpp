#include "render/nearest_object.hpp"

#include <algorithm>
#include <cstdlib>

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

int NearestStar(const PointingState& pointed, bool pointerOnDot, int starCount,
                const ChartPlacement& chart) {
  if (!pointerOnDot) return 0;
  const int n = std::min(starCount, kBuiltInStars);
  for (int rank = 0; rank < n; ++rank) {
    if (DrawnAtPointer(BuiltInStars[rank], pointed, chart)) return rank + 1;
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
