#include "layers/messier_layer.hpp"

#include "catalog/names.hpp"
#include "render/projection.hpp"
#include "ui/text.hpp"

namespace caelorim {

namespace {

constexpr int kMessierColour = 13;

// The 8 x 8 symbol centred on the object. Returns whether it was drawn: a symbol whose cell
// would start at or left of the window's edge, or at or above its top, is left out.
bool DrawSymbol(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                ScreenPoint s, int messierNumber) {
  const int x = s.x - 4 - g.WindowLeft;
  const int y = s.y - 4 - g.WindowTop;
  if (x <= 0 || y <= 0) return false;
  at.PenX = static_cast<uint16_t>(x);
  at.PenY = static_cast<uint16_t>(y);
  DrawChar(c, pen, g, at, MessierSymbol(messierNumber));
  return true;
}

// "M" and the number, roughly centred under the symbol: 3 pixels further left per digit
// beyond the first.
void DrawNumberLabel(Canvas& c, const ColourPen& pen, PenPoints& at, ScreenPoint s,
                     int messierNumber) {
  int x = s.x - 7;
  if (messierNumber >= 10) x -= 3;
  if (messierNumber >= 100) x -= 3;
  at.PenX = static_cast<uint16_t>(x);
  at.PenY = static_cast<uint16_t>(s.y + 4);
  DrawSmallChar(c, pen, at, 'M');
  DrawSmallNumber(c, pen, at, static_cast<uint16_t>(messierNumber));
}

}  // namespace

void DrawMessier(const DrawContext& d, int messierMode) {
  Canvas& c = d.canvas;
  const ColourPen& pen = d.pen;
  PenPoints& at = d.at;
  const ScreenGeometry& g = d.geometry;
  SelectColour(d.pen, c, kMessierColour);
  if (messierMode == 1) {
    for (const uint8_t number : BrightMessiers) {
      const int record = MessierRecordOfNumber(number);
      if (record < 0) continue;
      const ScreenPoint s = ProjectVector(MessierTable[record].Position, d.basis, g, d.inflate);
      if (IsDrawable(s)) DrawSymbol(c, pen, g, at, s, number);
    }
  } else if (messierMode == 2 || messierMode == 3) {
    // From the last record down, so that where symbols overlap the lower numbers lie on top.
    for (int record = kMessierRecordCount - 1; record >= 0; --record) {
      const ScreenPoint s = ProjectVector(MessierTable[record].Position, d.basis, g, d.inflate);
      if (!IsDrawable(s)) continue;
      const int number = MessierNumberOfRecord(record);
      if (DrawSymbol(c, pen, g, at, s, number) && messierMode == 3) {
        DrawNumberLabel(c, pen, at, s, number);
      }
    }
  }
}

}  // namespace caelorim
