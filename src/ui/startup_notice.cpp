/*
 * Draws two centred lines of large-font text in colour 15, optionally inverted through TextXor.
 */
#include "ui/startup_notice.hpp"

#include "ui/text.hpp"

namespace caelorim {

void DrawStartupNotice(Canvas& canvas, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                       bool inverseText) {
  at.TextXor = inverseText ? 0x00FF : 0;
  SelectColour(pen, canvas, 15);
  const int16_t x = static_cast<int16_t>(g.CentreX - 128);
  DrawStringAtCanvasPoint(canvas, pen, g, at, x, static_cast<int16_t>(g.WindowTop + 152),
                          "Insufficient memory for");
  DrawStringAtCanvasPoint(canvas, pen, g, at, x, static_cast<int16_t>(g.WindowTop + 160),
                          "Color Display");
  // Clears the inversion so that later text draws normally.
  at.TextXor = 0;
}

}  // namespace caelorim
