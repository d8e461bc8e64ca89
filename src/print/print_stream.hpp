#pragma once
// The virtual printer: a port's byte stream, as this program prints it for the 9-pin, the
// 24-pin and the laser printer, turned into the pages the paper would show. Only what the
// program sends is understood; anything else is refused with the offset of the byte where
// the stream stops making sense, and then no page at all is to be taken for the print, so
// that nothing passes for a complete page that is not one. A sheet that nothing was printed
// on is not a page.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "print/page_sink.hpp"
#include "print/printed_page.hpp"

namespace caelorim {

// Charts follow one another as a port file collects them; each printer's charts go on its
// own paper. Each page goes to `sink` as soon as it is finished, so that memory holds at most
// the sheets under a print head whatever the stream's length. Returns "" or, when the stream
// is refused, "byte N: why" (pages handed on before that belong to no print). What the sink
// throws goes through.
std::string DecodePrintStream(std::span<const uint8_t> stream, PageSink& sink);

struct DecodedPrint {
  std::vector<PrintedPage> pages;  // empty when the stream was refused
  std::string error;               // "byte N: ..." when it was
};

// All the pages at once, for a stream known to be short.
DecodedPrint DecodePrintStream(std::span<const uint8_t> stream);

}  // namespace caelorim
