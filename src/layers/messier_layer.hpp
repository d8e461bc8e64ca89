#pragma once
// The Messier objects as large-font symbols centred on their positions, optionally with
// their numbers underneath.
#include "astro/view.hpp"
#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

// messierMode 0 draws nothing; 1 the thirteen bright objects; 2 all 109; 3 all 109, each
// with "M" and its number under the symbol.
void DrawMessier(Canvas& c, ColourPen& pen, PenPoints& at, const ViewBasis& basis,
                 const ScreenGeometry& g, bool inflate, int messierMode);

}  // namespace caelorim
