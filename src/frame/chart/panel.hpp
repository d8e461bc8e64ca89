#pragma once
// The information panel and the pointer read-out on the program's records.
#include "frame/program.hpp"
#include "ui/panel.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

// The object under the pointed canvas point: with PlanetsMode on a body drawn there first,
// then a star on a lit pixel, then a Messier object (record 0: none).
PointedObject IdentifyPointedObject(const Program& p);

// Last step but one of the chart redraw: the panel, the TURBO notice, the help column, the
// start-up notice and the read-out into the canvas.
void DrawPanel(Program& p, platform::Pc& pc);

// Polls the mouse, points at the sky under it and shows what is there: into the canvas or,
// with StripToScreen set (between redraws), straight onto the screen with the pointer
// hidden meanwhile.
void DrawReadout(Program& p, platform::Pc& pc);

}  // namespace caelorim
