#pragma once
// The two-line messages and the printer question at the bottom centre of the window, written
// straight to the screen in the colour selected last.
#include <cstdint>
#include <functional>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

// The result of the last Find or click-centre: 1 "Object Not Visible" / "From This
// Latitude", 2 "It Was Necessary To " / "Change The Time"; any other status shows nothing.
void ShowFindMessage(platform::Pc& pc, Canvas& c, const ColourPen& pen, const ScreenGeometry& g,
                     PenPoints& at, DisplayKind kind, uint8_t findStatus);

// Asks for the printer and waits for one key: 1, 2 or 3 for the keys "1", "2", "3"; any
// other key gives (its character - 48) mod 256.
int AskPrinterType(platform::Pc& pc, Canvas& c, const ColourPen& pen, const ScreenGeometry& g,
                   PenPoints& at, DisplayKind kind, const std::function<uint16_t()>& readKey);

}  // namespace caelorim
