#pragma once
#include <cstdint>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

// Draws the line from (PenX, PenY) to (PenX2, PenY2), both ends included, in the pen's
// colour. The pixels do not depend on which end is given first. A line with an end off
// the canvas is not drawn at all.
void DrawLine(Canvas& c, const ColourPen& pen, const PenPoints& p);

}  // namespace caelorim
