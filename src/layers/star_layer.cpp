#include "layers/star_layer.hpp"

#include <algorithm>

#include "render/star_plot.hpp"

namespace caelorim {

void DrawStarLayer(Canvas& canvas, const StarCatalogue& stars, uint8_t catalogueLevel,
                   const ViewBasis& basis, const ScreenGeometry& geometry, bool inflate,
                   int starCount, DisplayKind kind) {
  const StarSources sources{BuiltInStars, stars.block8000, stars.block10000};
  const StarView view{basis, geometry, inflate};
  PlotStars(canvas, sources, view, std::min(starCount, AvailableStars(catalogueLevel)), kind);
}

}  // namespace caelorim
