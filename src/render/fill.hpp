#pragma once
// Solid regions and ellipses. The fill works on single planes: its bounds are drawn in one
// plane (the pen's Clear0) and it sets another (the pen's Set0), so that the bounds can be
// wiped afterwards by clearing their plane without touching what was filled.
#include <span>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"
#include "render/canvas.hpp"

namespace caelorim {

// One step of the scan-line fill at (x, y): fills the open span through x on row y, then
// the open pixels ahead (row y + dir) and behind (row y - dir) outside the parent's span
// [pl, pr]. Returns the right end of the span filled. A pixel is open when it is clear in
// both the fill plane and the boundary plane. Rows and columns off the canvas count as
// closed; a start point off the canvas fills nothing and is returned as is.
int FloodFill(Canvas& c, const ColourPen& pen, int x, int y, int dir, int pl, int pr);

// Fills the open region around (x, y), which the caller has found open.
inline void FillAt(Canvas& c, const ColourPen& pen, int x, int y) {
  FloodFill(c, pen, x, y, -1, x, x);
}

// FillAt for every seed from first up to end - 1 that projects inside the clip bounds onto
// a pixel that is black in all four planes.
void FillFromSeeds(Canvas& c, const ColourPen& pen, const ViewBasis& basis, const ScreenGeometry& g,
                   bool inflate, std::span<const SkyVector> seeds, int first, int end);

// The outline of the ellipse with radii a (across) and b (down) around (xc, yc), in the
// pen's colour. Offsets from the centre are held to half the clip bounds (411 across, 307
// down); pixels off the canvas are left out.
void DrawEllipse(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, int xc, int yc, int a,
                 int b);

}  // namespace caelorim
