/*
 * Finds the body drawn under a canvas point by scanning every entry; a squared distance under 8
 * counts, and later matches overwrite earlier ones.
 */
#include "astro/nearest_body.hpp"

namespace caelorim {

int NearestBody(int16_t x, int16_t y, std::span<const BodyXY> bodyScreen) {
  int found = kNoBody;
  for (size_t i = 0; i < bodyScreen.size(); ++i) {
    const int32_t ex = int32_t{x} - bodyScreen[i].x;
    const int32_t ey = int32_t{y} - bodyScreen[i].y;
    if (ex * ex + ey * ey < 8) found = static_cast<int>(i);
  }
  return found;
}

}  // namespace caelorim
