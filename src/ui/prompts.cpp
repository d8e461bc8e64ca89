/*
 * Writes one-line prompts by drawing them into the text strip and copying a fixed number of strip
 * cells to a chosen screen position.
 */
#include "ui/prompts.hpp"

#include "render/display_adapter.hpp"
#include "ui/text.hpp"

namespace caelorim {

void PutPrompt(platform::Pc& pc, Canvas& c, const ColourPen& pen, const ScreenGeometry& g,
               PenPoints& at, DisplayKind kind, int x, int y, std::string_view text, int width) {
  at.PenX = 0;
  // The pen goes to the strip's first row in window coordinates, so the text never lands on the
  // chart.
  at.PenY = static_cast<uint16_t>(kStripFirstRow - g.WindowTop);
  DrawString(c, pen, g, at, text);
  CopyStripToScreen(pc, c, g, kind, x, y, width);
}

void ShowPrefixPrompt(platform::Pc& pc, Canvas& c, ColourPen& pen, const ScreenGeometry& g,
                      PenPoints& at, DisplayKind kind, uint8_t prefixMode, uint8_t textColour) {
  if (prefixMode != 1 && prefixMode != 2) return;
  SelectColour(pen, c, textColour);
  // The 22 cells start 88 pixels (11 cells) left of centre, so each 21-character text sits
  // centred.
  PutPrompt(pc, c, pen, g, at, kind, g.HalfWidth - 88, g.BottomTextRow + 16,
            prefixMode == 1 ? "Please Enter Home Key" : "Please Enter End Key ", 22);
}

}  // namespace caelorim
