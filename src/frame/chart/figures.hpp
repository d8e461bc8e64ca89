#pragma once
// The figure, Messier and constellation-name layers of the chart redraw, on the program's
// records. Each decides from the settings whether it draws anything.

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

struct Program;

// Only while ConLinesOn is set. At a level of 1 or more the mouse pointer is refreshed first
// when shown, so that it follows the mouse during the long line layer.
void DrawFigures(Program& p, platform::Pc& pc);
// By MessierMode, just before the stars.
void DrawMessier(Program& p);
// By ConLabels, after the stars and their labels.
void DrawConstellationNames(Program& p);

}  // namespace caelorim
