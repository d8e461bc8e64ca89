#include "print/print_stream.hpp"

#include "print/dot_matrix_decoder.hpp"
#include "print/laser_decoder.hpp"
#include "print/print_stream_error.hpp"

namespace caelorim {

DecodedPrint DecodePrintStream(std::span<const uint8_t> s) {
  DecodedPrint out;
  try {
    if (s.empty()) throw PrintStreamError{0, "the stream is empty"};
    size_t pos = 0;
    while (pos < s.size()) {
      const bool escape = s[pos] == 0x1B && pos + 1 < s.size();
      if (escape && s[pos + 1] == '@') {
        pos = DecodeDotMatrix(s, pos, out.pages);
      } else if (escape && (s[pos + 1] == '*' || s[pos + 1] == 'E')) {
        pos = DecodeLaser(s, pos, out.pages);
      } else {
        throw PrintStreamError{pos,
                               "a chart begins with a printer reset (ESC @) or a laser "
                               "command (ESC *); found " +
                                   HexByte(s[pos])};
      }
    }
    if (out.pages.empty()) throw PrintStreamError{s.size(), "the stream prints nothing"};
  } catch (const PrintStreamError& e) {
    out.pages.clear();
    out.error = "byte " + std::to_string(e.offset) + ": " + e.message;
  }
  return out;
}

}  // namespace caelorim
