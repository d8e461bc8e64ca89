/*
 * Draws the chart's outline layer in one selected colour: the window's edge as four lines through
 * a helper that loads the pen points, and the ellipse around the visible hemisphere. Each bit of
 * `outlines` switches one part on independently, so 3 draws both.
 */
#include "layers/outline_layer.hpp"

#include "layers/hemisphere.hpp"
#include "render/fill.hpp"
#include "render/lines.hpp"

namespace caelorim {

namespace {

// DrawLine is handed only the pen points, so both ends are written there before each call.
void Line(Canvas& c, const ColourPen& pen, PenPoints& points, int x0, int y0, int x1, int y1) {
  points.PenX = static_cast<uint16_t>(x0);
  points.PenY = static_cast<uint16_t>(y0);
  points.PenX2 = static_cast<uint16_t>(x1);
  points.PenY2 = static_cast<uint16_t>(y1);
  DrawLine(c, pen, points);
}

}  // namespace

void DrawOutline(const DrawContext& d, int outlines, int outlineColour) {
  Canvas& c = d.canvas;
  ColourPen& pen = d.pen;
  PenPoints& points = d.at;
  const ScreenGeometry& g = d.geometry;
  SelectColour(pen, c, outlineColour);
  if (outlines & 1) {
    // The outermost pixels of the window, whatever the display shows.
    const int l = g.WindowLeft, t = g.WindowTop;
    // Right and bottom are inclusive pixel coordinates, hence the minus one.
    const int r = l + g.WindowWidth - 1, b = t + g.WindowHeight - 1;
    Line(c, pen, points, l, t, r, t);
    Line(c, pen, points, l, t, l, b);
    Line(c, pen, points, r, b, l, b);
    Line(c, pen, points, r, b, r, t);
  }
  if (outlines & 2) {
    const float r = HemisphereRadius(d.ZoomFactor, d.inflate);
    // The row radius is scaled by display kind and pixel aspect, so the circle is an ellipse on
    // screen.
    const float ry = r * HemisphereRowScale(d.kind) * d.AspectFactor;
    if (r < kLargestHemisphere) {
      DrawEllipse(c, pen, g, g.CentreX, g.CentreY, static_cast<int>(r), static_cast<int>(ry));
    }
  }
}

}  // namespace caelorim
