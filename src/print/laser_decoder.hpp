#pragma once
// The laser printer's side of the stream: the raster-graphics commands our charts use
// (resolution, presentation, start, row transfer, end), the reset and the form feed. Each
// form feed ejects the Letter page printed since the last, at the raster resolution (a sheet
// left blank is no page); the raster starts at the left edge of the printable area (1/4 inch
// in) and at the top margin (1/2 inch down).
#include <cstddef>
#include <cstdint>
#include <span>

#include "print/page_sink.hpp"

namespace caelorim {

inline constexpr int kLaserLeftMils = 250;
inline constexpr int kLaserTopMils = 500;

// Decodes the laser charts that begin at `pos` up to the end of the stream or the start of
// a dot-matrix chart (an ESC @ after a form feed), and ejects each page into `sink` at its form
// feed or reset. Returns where it stopped. Throws PrintStreamError.
size_t DecodeLaser(std::span<const uint8_t> stream, size_t pos, PageSink& sink);

}  // namespace caelorim
