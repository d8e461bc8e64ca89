#pragma once
// The Milky Way: its four contours, and in the filled modes the bright band and the faint
// envelope as solid regions of colours 4 and 2.
#include "render/draw_context.hpp"

namespace caelorim {

// milkyWay: 0 off, 1 contours, 2 and 3 filled (they differ only in the palette). The first
// layer of the chart. The filled modes borrow plane 0 for the contours, the
// hemisphere bound and the canvas frame, fill planes 2 and 1 from the seeds, and clear
// plane 0 inside the window again; MinDepth is 2000 while the seeds are placed and 0 after.
void DrawMilkyWay(const DrawContext& d, int milkyWay);

}  // namespace caelorim
