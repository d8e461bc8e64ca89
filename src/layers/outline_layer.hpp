#pragma once
// The chart outline: the edge of the visible window and the circle around the visible
// hemisphere, drawn over the Sun, Moon and planets.
#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

struct OutlineOptions {
  int Outlines = 0;  // bit 0 the window rectangle, bit 1 the hemisphere circle
  int OutlineColour = 15;
  bool Inflate = false;
  float ZoomFactor = 1.0f;
  float AspectFactor = 1.0f;
  DisplayKind Kind = DisplayKind::Vga;
};

void DrawOutline(Canvas& c, ColourPen& pen, PenPoints& points, const ScreenGeometry& g,
                 const OutlineOptions& o);

}  // namespace caelorim
