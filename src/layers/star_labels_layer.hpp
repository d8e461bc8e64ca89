#pragma once
// Labels of the brightest stars, as numbers or names, and the name of the star Find has
// just centred. Stars are named by catalogue rank; the number shown is rank + 1.
#include <cstdint>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"
#include "render/star_plot.hpp"

namespace caelorim {

// How many stars are labelled at each label level 0..9; 0 for a level outside.
int StarLabelCount(int level);

// The bright stars whose labels stand out in colour 6.
bool IsHighlighted(int rank);

// What the label layers draw with; the stars are projected from the built-in source.
struct StarLabelDraw {
  Canvas& canvas;
  ColourPen& pen;
  PenPoints& at;
  const StarSources& sources;
  const StarView& view;
};

// starLabels: 0 none, 1 numbers, 2 names in the small font, 3 names in the large font;
// stars without a name get their number.
void DrawStarLabels(const StarLabelDraw& d, int starLabels, int starLabelLevel, int textColour);

// The name of star number markedStar (rank + 1) centred under it, when it is on the chart;
// nothing for 0 or a star without a name.
void DrawFindLabel(const StarLabelDraw& d, int markedStar);

}  // namespace caelorim
