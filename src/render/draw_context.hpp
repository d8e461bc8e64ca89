#pragma once
// What every layer of the chart draws with: the canvas and the pen, the pen points, the
// window's geometry, and the view's projection words with the flags that shape the
// projection. A layer takes one of these and, beside it, only its own options.
#include "astro/view.hpp"
#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

struct DrawContext {
  Canvas& canvas;
  ColourPen& pen;
  PenPoints& at;
  const ScreenGeometry& geometry;
  // The Milky Way raises MinDepth while it places its fill seeds and leaves it at 0.
  ViewBasis& basis;
  bool inflate = false;  // the inflated projection, the outer sky drawn larger
  // What sizes the visible hemisphere on the canvas.
  float ZoomFactor = 1.0f;
  float AspectFactor = 1.0f;
  DisplayKind kind = DisplayKind::Vga;
};

}  // namespace caelorim
