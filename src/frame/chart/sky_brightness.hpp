#pragma once
// The sky brightness step of the chart redraw on the program's records.
namespace caelorim {

struct Program;
namespace platform {
struct Pc;
}

// Sets the sky's grey level from the Sun's and the Moon's vectors of the current instant
// and reloads the palette, so that the background colour becomes that grey. Draws nothing.
void UpdateSkyGrey(Program& p, platform::Pc& pc);

// The redraw step right after the Sun, Moon and planet layer, called only when that layer
// ran (its body vectors are then those of the current instant): UpdateSkyGrey when
// Twilight is set, else nothing, so the background keeps the last grey level.
void DrawChartSkyBrightness(Program& p, platform::Pc& pc);

}  // namespace caelorim
