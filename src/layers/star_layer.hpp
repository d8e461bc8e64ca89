#pragma once
#include <cstdint>

#include "catalog/star_catalogue.hpp"
#include "render/draw_context.hpp"
#include "render/star_plot.hpp"

namespace caelorim {

// The stars of the chart: the brightest `starCount` of those the loaded files make
// available. The caller refreshes the mouse pointer first when it is shown.
void DrawStarLayer(const DrawContext& d, const StarCatalogue& stars, uint8_t catalogueLevel,
                   int starCount);
// The same from other sources (the precise sky's moved stars).
void DrawStarLayer(const DrawContext& d, const StarSources& sources, uint8_t catalogueLevel,
                   int starCount);

}  // namespace caelorim
