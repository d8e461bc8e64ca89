#pragma once
// The program's chart as the layers draw on it: its canvas, pen and pen points, the
// display's geometry, and the view with its projection settings.
#include "frame/program.hpp"
#include "render/draw_context.hpp"
#include "render/star_plot.hpp"

namespace caelorim {

DrawContext ChartContext(Program& p);

// The stars the chart draws: the catalogue's, or in the precise mode the moved ones (laid
// out as the catalogue is, each block present when the catalogue's is).
StarSources ChartStars(const Program& p);

}  // namespace caelorim
