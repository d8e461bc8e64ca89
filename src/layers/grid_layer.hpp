#pragma once
// The RA-Dec grid of 2000 and the ecliptic.
#include "render/draw_context.hpp"

namespace caelorim {

// raDecGrid: 0 off, 1 the coarse circles (0h, 3h, ... and 0, +-45 degrees) in colour 9,
// 2 the coarse ones in colour 10 and the fine ones in colour 9. The ecliptic in colour 8.
void DrawGrid(const DrawContext& d, int raDecGrid, bool eclipticOn);

}  // namespace caelorim
