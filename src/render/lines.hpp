#pragma once
#include <cstdint>
#include <span>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"
#include "catalog/star_catalogue.hpp"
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

// Projects records 0..n of the table and draws the n segments between consecutive records
// (segments as DrawPolylineSegment). A table shorter than n + 1 records draws what it holds.
void DrawPolyline(Canvas& c, const ColourPen& pen, PenPoints& p, const ViewBasis& basis,
                  const ScreenGeometry& g, bool inflate, std::span<const SkyVector> table, int n);

// The lines between pairs of built-in stars for entries first up to, not including, end:
// pair i joins the stars of ranks pairs[1][i] and pairs[0][i]. A line with either star not
// drawable is left out entirely. The stars are read from `stars` (ranks 0..6999): the
// catalogue's, or the precise sky's moved ones.
void DrawStarLines(Canvas& c, const ColourPen& pen, PenPoints& p, const ViewBasis& basis,
                   const ScreenGeometry& g, bool inflate,
                   const uint16_t (&pairs)[2][kFigureLineCount], int first, int end,
                   const SkyVector* stars = BuiltInStars);

}  // namespace caelorim
