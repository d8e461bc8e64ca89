#include "layers/grid_layer.hpp"

#include <span>

#include "catalog/sky_tables.hpp"
#include "render/lines.hpp"

namespace caelorim {

namespace {

template <size_t N>
void Draw(Canvas& c, const ColourPen& pen, PenPoints& points, const ViewBasis& basis,
          const ScreenGeometry& g, bool inflate, const SkyVector (&line)[N]) {
  DrawPolyline(c, pen, points, basis, g, inflate, std::span<const SkyVector>(line),
               static_cast<int>(N) - 1);
}

}  // namespace

void DrawGrid(Canvas& c, ColourPen& pen, PenPoints& points, const ViewBasis& basis,
              const ScreenGeometry& g, bool inflate, int raDecGrid, bool eclipticOn) {
  if (raDecGrid >= 1) {
    // With the fine circles on, the coarse ones stand out one shade brighter.
    SelectColour(pen, c, raDecGrid == 1 ? 9 : 10);
    Draw(c, pen, points, basis, g, inflate, CoarseHourCircles);
    for (int i = 0; i < kCoarseDeclinationCircles; ++i) {
      Draw(c, pen, points, basis, g, inflate, DeclinationCircles[i]);
    }
  }
  if (raDecGrid == 2) {
    SelectColour(pen, c, 9);
    Draw(c, pen, points, basis, g, inflate, FineHourCircles);
    for (int i = kCoarseDeclinationCircles; i < kDeclinationCircleCount; ++i) {
      Draw(c, pen, points, basis, g, inflate, DeclinationCircles[i]);
    }
  }
  if (eclipticOn) {
    SelectColour(pen, c, 8);
    Draw(c, pen, points, basis, g, inflate, Ecliptic);
  }
}

}  // namespace caelorim
