#pragma once
// The dot-matrix printers' side of the stream: the escape codes our charts use (reset, page
// length, line spacing, 8-dot single-density bit image) and the carriage controls, printed
// on continuous Letter fanfold at 360 dots per inch.
//
// The printer is known by the line spacing a chart sets: 24/216 inch is the 9-pin printer
// (bit-image pins 1/72 inch apart, so that eight of them fill the line), 20/180 inch the
// 24-pin printer (in 8-dot mode its dots are 1/60 inch apart, so that each line's last dots
// overlap the next line's first). Both print 60 columns to the inch. A chart whose lines
// end with a carriage return alone was made for a printer that adds a line feed to each.
#include <cstddef>
#include <cstdint>
#include <span>

#include "print/page_sink.hpp"

namespace caelorim {

inline constexpr int kDotMatrixDpi = 360;
inline constexpr int kDotMatrixMarginDots = 90;   // 1/4 inch: left margin and top of form
inline constexpr int kDotMatrixColumnDots = 6;    // 1/60 inch
inline constexpr int kDotMatrixMaxColumns = 480;  // the 8-inch line

// Decodes the dot-matrix charts that begin at `pos` (at an ESC @) up to the end of the
// stream or the start of a laser chart, and ejects their sheets into `sink` as the head
// leaves them. Returns where it stopped. Throws PrintStreamError, before any sheet is fed
// when the commands themselves are faulty.
size_t DecodeDotMatrix(std::span<const uint8_t> stream, size_t pos, PageSink& sink);

}  // namespace caelorim
