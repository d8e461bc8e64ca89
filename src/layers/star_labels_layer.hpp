#pragma once
// Labels of the brightest stars, as numbers or names, and the name of the star Find has
// just centred. Stars are named by catalogue rank; the number shown is rank + 1.
#include <cstdint>

#include "render/draw_context.hpp"
#include "render/star_plot.hpp"

namespace caelorim {

// How many stars are labelled at each label level 0..9; 0 for a level outside.
int StarLabelCount(int level);

// The bright stars whose labels stand out in colour 6.
bool IsHighlighted(int rank);

// starLabels: 0 none, 1 numbers, 2 names in the small font, 3 names in the large font;
// stars without a name get their number.
// The stars are projected from the built-in source of `sources`.
void DrawStarLabels(const DrawContext& d, const StarSources& sources, int starLabels,
                    int starLabelLevel, int textColour);

// The name of star number markedStar (rank + 1) centred under it, when it is on the chart;
// nothing for 0 or a star without a name.
void DrawFindLabel(const DrawContext& d, const StarSources& sources, int markedStar);

}  // namespace caelorim
