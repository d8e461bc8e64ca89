#pragma once
#include <cstdint>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

// Draws the line from (PenX, PenY) to (PenX2, PenY2), both ends included, in the pen's
// colour. The pixels do not depend on which end is given first. A line with an end off
// the canvas is not drawn at all.
void DrawLine(Canvas& c, const ColourPen& pen, const PenPoints& p);

// Bit 15 of a projected coordinate marks a point that is not drawable.
inline constexpr uint16_t kNotDrawable = 0x8000;

// One polyline segment between the pen points, either of which may be hidden: drawn when
// both ends are drawable; with EdgeExtend set, a segment with one hidden end runs from the
// visible end to the nearest canvas edge instead (the hidden end is replaced in the pen).
void DrawPolylineSegment(Canvas& c, const ColourPen& pen, PenPoints& p);

}  // namespace caelorim
