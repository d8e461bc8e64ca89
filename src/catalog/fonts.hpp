#pragma once
#include <cstdint>

namespace caelorim {

// 8 x 8 glyphs indexed by the unsigned character code: byte 0 is the top row, bit 7 the
// leftmost pixel. The small font uses only the first five rows, bits 6 to 2.
extern const uint8_t LargeFont[256][8];
extern const uint8_t SmallFont[256][8];

// Large-font codes of the Sun and Moon figures, by size (6..13, index size - 6) and phase
// (0 full, 1 left half lit, 2 ring, 3 right half lit). Sizes 6..8 are one glyph, entry 0
// (the rest 0); sizes 9..13 are four glyphs making a 16 x 16 figure: top-left, top-right,
// bottom-left, bottom-right.
inline constexpr int kFirstFigureSize = 6;
inline constexpr int kFirstQuarteredSize = 9;
inline constexpr int kFigureSizeCount = 8;
extern const uint8_t SunMoonFigures[kFigureSizeCount][4][4];

}  // namespace caelorim
