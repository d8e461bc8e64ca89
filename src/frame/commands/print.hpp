#pragma once
// The Print command: the chart redrawn once in one plane with the printer's window and
// scale, sent to the printer port, and every setting it borrowed put back.
namespace caelorim {

struct Program;
struct CommandCall;
namespace platform {
struct Pc;
}

// Asks for the printer type (1 9-pin, 2 24-pin, 3 laser; any other answer prints nothing)
// and prints on port PrintPort. The printer's status is not looked at. Leaves the canvas
// cleared and FrameDirty set, so that the next redraw puts the chart back on the screen.
void PrintChart(Program& p, platform::Pc& pc);
void PrintChart(Program& p, platform::Pc& pc, CommandCall& call);

}  // namespace caelorim
