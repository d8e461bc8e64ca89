#pragma once
// The constellation names at their label points: the abbreviation, the full name in the
// small font, or the full name in the large font.
#include "astro/view.hpp"
#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

// conLabels 0 draws nothing; 1 abbreviations; 2 full names, small font; 3 full names,
// large font. The names are roughly centred under their label points.
void DrawConstellationNames(Canvas& c, ColourPen& pen, PenPoints& at, const ViewBasis& basis,
                            const ScreenGeometry& g, bool inflate, int conLabels);

}  // namespace caelorim
