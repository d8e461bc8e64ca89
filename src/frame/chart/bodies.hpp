#pragma once
// The Sun, Moon and planet layer on the program's records.
namespace caelorim {

struct Program;
namespace platform {
struct Pc;
}

// Start-up: the astronomical constants, and the Earth's chart position off every screen so
// that the pointer read-out never finds it.
void InitBodies(Program& p);

// The Sun, Moon and planet layer of the chart redraw: after the star labels and the
// constellation names, before the chart outline. Returns whether it ran (PlanetsMode not
// 0); the sky brightness step follows it then when Twilight is set.
bool DrawChartBodies(Program& p, platform::Pc& pc);

// Recomputes the Earth, the Sun and then the given body for the current instant and
// projects them, without touching the layer's last-recompute days (for Find).
void PlaceBodyNow(Program& p, int body);

}  // namespace caelorim
