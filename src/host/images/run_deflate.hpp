#pragma once
// A zlib stream made for screens: one deflate block, with codes made for it, whose only
// matches are runs of the byte before and stretches of the row above. A chart's rows are
// long runs of one colour-number pair with a few bytes between, which this packs about as
// tightly as a general compressor at its fastest level, in a fraction of the time.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace caelorim::host {

// Matches reach back one byte (runs) or one row (the row above, when rowBytes is given).
std::vector<uint8_t> RunLengthZlib(std::span<const uint8_t> data, size_t rowBytes = 0);

}  // namespace caelorim::host
