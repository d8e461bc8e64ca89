#pragma once
// The horizon layer on the program's records.
namespace caelorim {

struct Program;

// Rebuilds the horizon circle from the current north and east points.
void BuildHorizon(Program& p);

// The horizon layer of the chart redraw: after the Milky Way, grid and ecliptic, before the
// constellation figures.
void DrawChartHorizon(Program& p);

}  // namespace caelorim
