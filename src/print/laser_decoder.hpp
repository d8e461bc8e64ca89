#pragma once
// The laser printer's side of the stream: the raster-graphics commands our charts use
// (resolution, presentation, start, row transfer, end), the reset and the form feed. Each
// form feed ejects one Letter page, rendered at the raster resolution; the raster starts at
// the left edge of the printable area (1/4 inch in) and at the top margin (1/2 inch down).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "print/printed_page.hpp"

namespace caelorim {

inline constexpr int kLaserLeftMils = 250;
inline constexpr int kLaserTopMils = 500;

// Decodes the laser charts that begin at `pos` up to the end of the stream or the start of
// a dot-matrix chart (an ESC @ after a form feed), and appends their pages. Returns where it
// stopped. Throws PrintStreamError.
size_t DecodeLaser(std::span<const uint8_t> stream, size_t pos, std::vector<PrintedPage>& pages);

}  // namespace caelorim
