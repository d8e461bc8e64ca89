/*
 * Paints the key-help column. HelpLineCount turns a help level into how many leading entries of
 * HelpLines are shown, ColumnX picks the column's left edge for the display kind, and
 * DrawHelpColumn sets the text XOR and colour, then writes each shown line on its own 8-pixel row
 * from the top.
 */
#include "ui/help_column.hpp"

#include "ui/text.hpp"

namespace caelorim {

const char HelpLines[kHelpLineCount][kHelpLineLength + 1] = {
    "F1     Help", "F2   Params", "ESC    Quit", "SPACE TURBO",

    "A      Auto", "B    Bright", "C Con Lines", "D       Day", "E      East", "F      Find",
    "H      Hour", "I   Inflate", "J Jump Cent", "K     MilKy", "L  Location", "M     Month",
    "N     North", "O   Outline", "P     Print", "Q      Quit", "R   Real Tm", "S     South",
    "T      Time", "U MilleniUm", "W      West", "Y      Year", "Z      Zoom",

    "F3  Planets", "F4  Messier", "F5  Horizon", "F6 Ecliptic", "F7   RA-Dec", "F8  SLabels",
    "F9  CLabels", "F10   Lines", "F11   Mouse", "F12 SLabels",

    "AF1 Reduce1", "AF2 Reduce2", "AF3 BackGrd", "AF4 Twilite", "AF5   Mouse", "AF6 Precess",
    "AF7 PrtPort", "AF8 LinFeed", "AF10 Aspect",
};

namespace {

// Running totals per level: 4 function keys, then 23 letter keys (27), then 10 F-key toggles (37),
// then 9 Alt keys (46).
constexpr int kLinesAtLevel[5] = {0, 4, 27, 37, 46};

// The column's left edge: its 11 cells end at the right edge of the window.
uint16_t ColumnX(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Svga:
      return 712;
    case DisplayKind::Hercules:
      return 632;
    default:
      return 552;
  }
}

}  // namespace

int HelpLineCount(int helpLevel) {
  if (helpLevel <= 0) return 0;
  if (helpLevel >= 4) return kHelpLineCount;
  return kLinesAtLevel[helpLevel];
}

void DrawHelpColumn(Canvas& canvas, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                    DisplayKind kind, int helpLevel, bool inverseText, int textColour) {
  // Level 0 returns before TextXor or the colour is touched. A negative level gets past here and
  // still selects the colour, but HelpLineCount gives 0, so nothing is drawn.
  if (helpLevel == 0) return;
  at.TextXor = inverseText ? 0x00FF : 0;
  SelectColour(pen, canvas, textColour);
  const uint16_t x = ColumnX(kind);
  const int count = HelpLineCount(helpLevel);
  for (int i = 0; i < count; ++i) {
    at.PenX = x;
    at.PenY = static_cast<uint16_t>(8 * i);
    DrawString(canvas, pen, g, at, HelpLines[i]);
  }
  // Cleared so text drawn later is not inverted.
  at.TextXor = 0;
}

}  // namespace caelorim
