#pragma once
#include <cstdint>

namespace caelorim {

// A direction in the equatorial frame of 2000: x toward 0h, y toward 6h, z toward the
// north pole. Catalogue vectors have length 32767; vectors computed at run time 32760.
// Six bytes, little-endian X, Y, Z, in memory and in the star extension files.
struct SkyVector {
  int16_t X;
  int16_t Y;
  int16_t Z;
};
static_assert(sizeof(SkyVector) == 6);

}  // namespace caelorim
