#pragma once
// The key-help column at the top right of the chart window (F1): a growing prefix of one
// list of 11-character lines, longer at each help level.
#include <cstdint>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

inline constexpr int kHelpLineCount = 46;
inline constexpr int kHelpLineLength = 11;

extern const char HelpLines[kHelpLineCount][kHelpLineLength + 1];

// Lines shown at a help level: 0, 4, 27, 37 or 46 for levels 0..4. A level below 0 shows
// none and one above 4 (only a damaged slot file holds one) shows all of them.
int HelpLineCount(int helpLevel);

// Paints the lines of the level in the text colour (inverse when inverseText is set), each
// ending at the window's right edge, one per text row from the window's top. Selects
// textColour; leaves TextXor at 0. Level 0 paints nothing and selects nothing.
void DrawHelpColumn(Canvas& canvas, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                    DisplayKind kind, int helpLevel, bool inverseText, int textColour);

}  // namespace caelorim
