#pragma once
// The virtual printer: a port's byte stream, as this program prints it for the 9-pin, the
// 24-pin and the laser printer, turned into the pages the paper would show. Only what the
// program sends is understood; anything else is refused with the offset of the byte where
// the stream stops making sense, and then no page at all is given, so that nothing passes
// for a complete page that is not one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "print/printed_page.hpp"

namespace caelorim {

struct DecodedPrint {
  std::vector<PrintedPage> pages;  // empty when the stream was refused
  std::string error;               // "byte N: ..." when it was
};

// Charts follow one another as a port file collects them; each printer's charts go on its
// own paper.
DecodedPrint DecodePrintStream(std::span<const uint8_t> stream);

}  // namespace caelorim
