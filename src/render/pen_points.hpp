#pragma once
#include <cstdint>

namespace caelorim {

// The two ends of a line, in canvas coordinates. The first point doubles as the text
// position: window coordinates for the large font, canvas coordinates for the small one.
// The line and text routines share it, so every caller places the pen before drawing.
struct PenPoints {
  uint16_t PenX = 0, PenY = 0;
  uint16_t PenX2 = 0, PenY2 = 0;
  // Low byte XORed into every glyph row: 0 for normal text, 0x00FF for inverse text.
  uint16_t TextXor = 0;
  // When set, a polyline segment with one hidden end runs to the nearest canvas edge.
  uint8_t EdgeExtend = 0;
};

}  // namespace caelorim
