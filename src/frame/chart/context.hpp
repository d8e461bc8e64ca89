#pragma once
// The program's chart as the layers draw on it: its canvas, pen and pen points, the
// display's geometry, and the view with its projection settings.
#include "frame/program.hpp"
#include "render/draw_context.hpp"

namespace caelorim {

DrawContext ChartContext(Program& p);

}  // namespace caelorim
