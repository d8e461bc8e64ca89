#pragma once
// The circle one pixel per unit zoom outside the projected edge of the visible hemisphere,
// shared by the Milky Way's fill bound and the chart outline.
#include "render/canvas.hpp"

namespace caelorim {

// 301 x ZoomFactor, half as large again when inflated. Beyond kLargestHemisphere the circle
// would not fit the canvas and is not drawn.
inline float HemisphereRadius(float zoomFactor, bool inflate) {
  float r = 301.0f * zoomFactor;
  if (inflate) r *= 1.5f;
  return r;
}
inline constexpr float kLargestHemisphere = 400.0f;

// Rows per column of each display, as the chart outline scales the circle's height.
inline float HemisphereRowScale(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Ega:
      return 0.7291667f;
    case DisplayKind::Cga:
      return 0.4166667f;
    case DisplayKind::Hercules:
      return 0.6444f;
    default:
      return 1.0f;
  }
}

}  // namespace caelorim
