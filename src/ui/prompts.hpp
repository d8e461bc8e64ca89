#pragma once
// One-line prompts at the bottom of the screen: composed in the text strip and copied
// straight to video memory, on top of the chart, without touching the canvas window.
#include <cstdint>
#include <string_view>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

// Draws the text from the strip's left edge and copies `width` cells of the strip to the
// screen at window pixel (x, y), in the colour selected last.
void PutPrompt(platform::Pc& pc, Canvas& c, const ColourPen& pen, const ScreenGeometry& g,
               PenPoints& at, DisplayKind kind, int x, int y, std::string_view text, int width);

// While a Home (prefixMode 1) or End (2) prefix waits for its second key, asks for it.
void ShowPrefixPrompt(platform::Pc& pc, Canvas& c, ColourPen& pen, const ScreenGeometry& g,
                      PenPoints& at, DisplayKind kind, uint8_t prefixMode, uint8_t textColour);

}  // namespace caelorim
