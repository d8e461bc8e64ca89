#pragma once
// What the commands ask of the rest of the program, gathered in one place: the palette, the
// sky shade, applying a place, the horizon circle, the location pick list and prompts.
#include <cstdint>
#include <string_view>

#include "render/display_adapter.hpp"

namespace caelorim {

struct Program;

// The palette inputs as the settings and the sky shade hold them now.
// value + 1, back to `to` once it reaches `wrapAt`: the display options that step round.
inline void Cycle(int8_t& value, int wrapAt, int to = 0) {
  ++value;
  if (value >= wrapAt) value = static_cast<int8_t>(to);
}

inline void Toggle(int8_t& value) {
  value = value ? 0 : 1;
}

PaletteOptions PaletteOptionsFrom(const Program& p);

// Reloads the palette from the current settings (VGA and SVGA with four planes only).
void UpdatePalette(Program& p, platform::Pc& pc);

void SetSkyGrey(Program& p, uint8_t grey);

void ApplyPlace(Program& p, int index);

// Rebuilds the horizon circle before its mode changes: while the horizon was off the circle
// was not kept up with the time and place.
void RebuildHorizon(Program& p);

// Runs the location pick list; the chosen index, or -1 when it was left with Esc.
int PickLocationFromList(Program& p, platform::Pc& pc);

// One line of prompt text at window pixel (x, y), `width` cells, in the colour selected last.
void ShowPrompt(Program& p, platform::Pc& pc, int x, int y, std::string_view text, int width);

}  // namespace caelorim
