#pragma once
// The constellation names at their label points: the abbreviation, the full name in the
// small font, or the full name in the large font.
#include "render/draw_context.hpp"

namespace caelorim {

// conLabels 0 draws nothing; 1 abbreviations; 2 full names, small font; 3 full names,
// large font. The names are roughly centred under their label points.
void DrawConstellationNames(const DrawContext& d, int conLabels);

}  // namespace caelorim
