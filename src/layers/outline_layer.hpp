#pragma once
// The chart outline: the edge of the visible window and the circle around the visible
// hemisphere, drawn over the Sun, Moon and planets.
#include "render/draw_context.hpp"

namespace caelorim {

// outlines: bit 0 the window rectangle, bit 1 the hemisphere circle; in outlineColour.
void DrawOutline(const DrawContext& d, int outlines, int outlineColour);

}  // namespace caelorim
