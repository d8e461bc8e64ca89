#include "layers/constellation_names_layer.hpp"

#include <cstring>

#include "catalog/names.hpp"
#include "render/projection.hpp"
#include "ui/text.hpp"

namespace caelorim {

namespace {

constexpr int kLabelColour = 13;
constexpr int kLabelDrop = 4;  // the text starts this many rows below the label point

void DrawAbbreviation(Canvas& c, const ColourPen& pen, PenPoints& at, ScreenPoint s,
                      const char* abbreviation) {
  // No test on the left edge: a pen off the left wraps far to the right, where the small
  // font paints nothing.
  at.PenX = static_cast<uint16_t>(s.x - 8);
  at.PenY = static_cast<uint16_t>(s.y + kLabelDrop);
  for (int k = 0; k < 3; ++k) DrawSmallChar(c, pen, at, static_cast<uint8_t>(abbreviation[k]));
}

}  // namespace

void DrawConstellationNames(const DrawContext& d, int conLabels) {
  if (conLabels < 1 || conLabels > 3) return;
  Canvas& c = d.canvas;
  const ColourPen& pen = d.pen;
  PenPoints& at = d.at;
  const ScreenGeometry& g = d.geometry;
  SelectColour(d.pen, c, kLabelColour);
  for (const Constellation& con : ConstellationTable) {
    const ScreenPoint s = ProjectVector(con.LabelPoint, d.basis, g, d.inflate);
    if (!IsDrawable(s)) continue;
    if (conLabels == 1) {
      DrawAbbreviation(c, pen, at, s, con.Abbreviation);
      continue;
    }
    const int length = static_cast<int>(std::strlen(con.Name));
    // Half a character width per letter to the left: 3 pixels small, 4 large.
    const int x = s.x - (conLabels == 2 ? 3 : 4) * length;
    const int y = s.y + kLabelDrop;
    if (x <= 0 || y <= 0) continue;
    if (conLabels == 2) {
      DrawSmallString(c, pen, at, static_cast<uint16_t>(x), static_cast<uint16_t>(y), con.Name);
    } else {
      DrawStringAtCanvasPoint(c, pen, g, at, static_cast<int16_t>(x), static_cast<int16_t>(y),
                              con.Name);
    }
  }
}

}  // namespace caelorim
