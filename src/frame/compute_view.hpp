#pragma once
// The view computation on the program's records: gathers the settings the view reads and
// runs ComputeView with the pass flags.
#include "astro/pointing.hpp"
#include "astro/view.hpp"
#include "frame/program.hpp"

namespace caelorim {

// Rows are divided by it: the pixel shape of each display.
double DisplayAspectFor(DisplayKind kind);

TimePlace TimePlaceFrom(const SettingsBlock& settings, const LiveSettings& live);
// The zoom, aspect and display scaling, one source for the view and for pointing back.
ViewScaling ViewScalingFrom(const Program& p);
ViewInputs ViewInputsFrom(const Program& p);
// What PointToSky reads: the same view and scale, seen from the chart back to the sky.
PointingView PointingViewFrom(const Program& p);

// Recomputes the time values, the frame, the axes and the words as FrameDirty and
// ViewUpdateLevel ask. When the frame was rebuilt and HorizonMode is not 0, the horizon
// circle is rebuilt from the new north and east points.
ViewUpdate ComputeView(Program& p);

}  // namespace caelorim
