#include "layers/milkyway_layer.hpp"

#include <span>

#include "catalog/sky_tables.hpp"
#include "layers/hemisphere.hpp"
#include "render/fill.hpp"
#include "render/lines.hpp"

namespace caelorim {

namespace {

// Seeds this far in depth (about 83 degrees from the chart centre) are the last that count:
// further out a seed may project inside the canvas yet lie outside the region it marks.
constexpr uint16_t kSeedMinDepth = 2000;

void DrawContour(Canvas& c, const ColourPen& pen, PenPoints& points, const ViewBasis& basis,
                 const ScreenGeometry& g, bool inflate, const SkyPolyline& line) {
  DrawPolyline(c, pen, points, basis, g, inflate, std::span(line.Points, line.Count),
               line.Count - 1);
}

}  // namespace

void DrawMilkyWay(const DrawContext& d, int milkyWay) {
  if (milkyWay == 0) return;
  Canvas& c = d.canvas;
  ColourPen& pen = d.pen;
  PenPoints& points = d.at;
  ViewBasis& basis = d.basis;
  const ScreenGeometry& g = d.geometry;
  const bool filled = milkyWay != 1;
  // The fill runs over the whole canvas, and only the window is cleared between charts: what
  // earlier charts left around it would bound or block the fill and make this chart depend
  // on them.
  if (filled) ClearOutsideWindow(c, g);

  // Filled: the contours bound the fill, so a contour leaving the visible side runs to the
  // canvas edge to keep its region closed. Outline only: two shades, ends left open.
  points.EdgeExtend = filled ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    SelectColour(pen, c, filled ? 1 : (i < 2 ? 9 : 10));
    DrawContour(c, pen, points, basis, g, d.inflate, MilkyWayContours[i]);
  }
  points.EdgeExtend = 0;
  if (!filled) return;

  const float r = HemisphereRadius(d.ZoomFactor, d.inflate);
  SelectColour(pen, c, 1);
  float ry = r * d.AspectFactor;
  if (d.kind == DisplayKind::Ega) ry *= 0.7291667f;
  if (r < kLargestHemisphere) {
    DrawEllipse(c, pen, g, g.CentreX, g.CentreY, static_cast<int>(r), static_cast<int>(ry));
  }
  DrawCanvasFrame(c);

  // Bright regions into plane 2 (colour 4), then faint ones into plane 1 (colour 2); both
  // bounded by plane 0 only, so a faint region running into a bright one makes colour 6.
  pen.Set[0] = 2;
  pen.Clear[0] = 0;
  pen.Clear[1] = 0;
  basis.MinDepth = kSeedMinDepth;
  const std::span<const SkyVector> seeds(MilkyWaySeeds);
  FillFromSeeds(c, pen, basis, g, d.inflate, seeds, kBrightSeedFirst, kBrightSeedEnd);
  pen.Set[0] = 1;
  FillFromSeeds(c, pen, basis, g, d.inflate, seeds, kFaintSeedFirst, kFaintSeedEnd);
  basis.MinDepth = 0;
  ClearWindowPlane(c, 0, g);

  // The pen no longer holds the roles of the colour it names: make the next selection set
  // them afresh, whatever colour it asks for.
  pen.Current = 17;
}

}  // namespace caelorim
