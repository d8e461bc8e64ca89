#pragma once
#include <cstdint>

namespace caelorim {

// 8 x 8 glyphs indexed by the unsigned character code: byte 0 is the top row, bit 7 the
// leftmost pixel. The small font uses only the first five rows, bits 6 to 2.
extern const uint8_t LargeFont[256][8];
extern const uint8_t SmallFont[256][8];

}  // namespace caelorim
