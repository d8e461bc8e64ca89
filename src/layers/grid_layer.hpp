#pragma once
// The RA-Dec grid of 2000 and the ecliptic.
#include "astro/view.hpp"
#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

// raDecGrid: 0 off, 1 the coarse circles (0h, 3h, ... and 0, +-45 degrees) in colour 9,
// 2 the coarse ones in colour 10 and the fine ones in colour 9. The ecliptic in colour 8.
void DrawGrid(Canvas& c, ColourPen& pen, PenPoints& points, const ViewBasis& basis,
              const ScreenGeometry& g, bool inflate, int raDecGrid, bool eclipticOn);

}  // namespace caelorim
