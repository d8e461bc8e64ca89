/*
 * Shows messages on the two text rows 8 and 16 pixels below BottomTextRow, starting left of the
 * window's half width. The same two rows are used for the Find result and for the printer
 * question, whose single key answer is then read.
 */
#include "ui/messages.hpp"

#include "ui/prompts.hpp"

namespace caelorim {

namespace {

struct TwoLines {
  const char* first;
  const char* second;
};

void PutTwoLines(platform::Pc& pc, Canvas& c, const ColourPen& pen, const ScreenGeometry& g,
                 PenPoints& at, DisplayKind kind, int x, int width, TwoLines lines) {
  PutPrompt(pc, c, pen, g, at, kind, x, g.BottomTextRow + 8, lines.first, width);
  PutPrompt(pc, c, pen, g, at, kind, x, g.BottomTextRow + 16, lines.second, width);
}

}  // namespace

void ShowFindMessage(platform::Pc& pc, Canvas& c, const ColourPen& pen, const ScreenGeometry& g,
                     PenPoints& at, DisplayKind kind, uint8_t findStatus) {
  TwoLines lines;
  if (findStatus == 1) {
    lines = {"Object Not Visible", "From This Latitude"};
  } else if (findStatus == 2) {
    lines = {"It Was Necessary To ", "Change The Time"};
  } else {
    return;
  }
  // 88 is half of 22 cells of 8 pixels. The printer question uses 104, half of 26 cells.
  PutTwoLines(pc, c, pen, g, at, kind, g.HalfWidth - 88, 22, lines);
}

int AskPrinterType(platform::Pc& pc, Canvas& c, const ColourPen& pen, const ScreenGeometry& g,
                   PenPoints& at, DisplayKind kind, const std::function<uint16_t()>& readKey) {
  PutTwoLines(pc, c, pen, g, at, kind, g.HalfWidth - 104, 26,
              {"Please Enter Printer Type", "1=9-Pin,2=24-Pin,3=Laser"});
  // Only the low byte of the key is used. Subtracting 48 and narrowing to a byte wraps, so '/'
  // (47) gives 255.
  return static_cast<uint8_t>((readKey() & 0xFF) - 48);
}

}  // namespace caelorim
