#pragma once
#include <cstdint>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

// While start-up draws its charts with one plane for lack of memory, the chart says so:
// "Insufficient memory for" above "Color Display", in inverse when the panel text is.
void DrawStartupNotice(Canvas& canvas, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                       bool inverseText);

}  // namespace caelorim
