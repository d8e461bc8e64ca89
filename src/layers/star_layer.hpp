#pragma once
#include <cstdint>

#include "astro/view.hpp"
#include "catalog/star_catalogue.hpp"
#include "render/canvas.hpp"

namespace caelorim {

// The stars of the chart: the brightest `starCount` of those the loaded files make
// available. The caller refreshes the mouse pointer first when it is shown.
void DrawStarLayer(Canvas& canvas, const StarCatalogue& stars, uint8_t catalogueLevel,
                   const ViewBasis& basis, const ScreenGeometry& geometry, bool inflate,
                   int starCount, DisplayKind kind);

}  // namespace caelorim
