#pragma once
// The chart's background and frame layers on the program's records: the Milky Way, the
// RA-Dec grid with the ecliptic, and the chart outline. Each refreshes the mouse pointer
// first when it is shown, so that the pointer follows the mouse during a long redraw.
namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

struct Program;

void DrawMilkyWay(Program& p, platform::Pc& pc);
void DrawGrid(Program& p, platform::Pc& pc);
void DrawOutline(Program& p, platform::Pc& pc);

}  // namespace caelorim
