/*
 * Draws the chosen grid circles and the ecliptic from fixed sky tables, each table drawn as one
 * polyline in its own colour.
 */
#include "layers/grid_layer.hpp"

#include <span>

#include "catalog/sky_tables.hpp"
#include "render/lines.hpp"

namespace caelorim {

namespace {

// The point count comes from the array's type, so N points give N - 1 segments.
template <size_t N>
void Draw(const DrawContext& d, const SkyVector (&line)[N]) {
  DrawPolyline(d.canvas, d.pen, d.at, d.basis, d.geometry, d.inflate,
               std::span<const SkyVector>(line), static_cast<int>(N) - 1);
}

}  // namespace

void DrawGrid(const DrawContext& d, int raDecGrid, bool eclipticOn) {
  if (raDecGrid >= 1) {
    // With the fine circles on, the coarse ones stand out one shade brighter.
    SelectColour(d.pen, d.canvas, raDecGrid == 1 ? 9 : 10);
    Draw(d, CoarseHourCircles);
    for (int i = 0; i < kCoarseDeclinationCircles; ++i) {
      Draw(d, DeclinationCircles[i]);
    }
  }
  if (raDecGrid == 2) {
    SelectColour(d.pen, d.canvas, 9);
    Draw(d, FineHourCircles);
    // The declination circles after the coarse ones in the table are the fine ones.
    for (int i = kCoarseDeclinationCircles; i < kDeclinationCircleCount; ++i) {
      Draw(d, DeclinationCircles[i]);
    }
  }
  if (eclipticOn) {
    // The ecliptic is drawn last, so it lies over the grid where they cross.
    SelectColour(d.pen, d.canvas, 8);
    Draw(d, Ecliptic);
  }
}

}  // namespace caelorim
