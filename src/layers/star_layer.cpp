/*
 * Plots the stars: the catalogue overload bundles the built-in stars and the two loaded blocks
 * into sources, and both cap the count at what the catalogue level makes available.
 */
#include "layers/star_layer.hpp"

#include <algorithm>

#include "render/star_plot.hpp"

namespace caelorim {

void DrawStarLayer(const DrawContext& d, const StarCatalogue& stars, uint8_t catalogueLevel,
                   int starCount) {
  DrawStarLayer(d, StarSources{BuiltInStars, stars.block8000, stars.block10000}, catalogueLevel,
                starCount);
}

void DrawStarLayer(const DrawContext& d, const StarSources& sources, uint8_t catalogueLevel,
                   int starCount) {
  PlotStars(d, sources, std::min(starCount, AvailableStars(catalogueLevel)));
}

}  // namespace caelorim
