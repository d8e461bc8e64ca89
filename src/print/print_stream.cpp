/*
 * Splits the stream into charts by their first bytes: ESC @ goes to the dot-matrix decoder, ESC *
 * or ESC E to the laser decoder. Each decoder returns where it stopped, so charts of both kinds
 * can alternate until the end. Any PrintStreamError becomes "byte N: why". The second overload
 * collects pages through PageList and drops them all when the stream is refused.
 */
#include "print/print_stream.hpp"

#include "print/dot_matrix_decoder.hpp"
#include "print/laser_decoder.hpp"
#include "print/print_stream_error.hpp"

namespace caelorim {

namespace {

class PageList final : public PageSink {
 public:
  explicit PageList(std::vector<PrintedPage>& pages) : pages_(pages) {}

 private:
  void Take(PrintedPage&& page) override { pages_.push_back(std::move(page)); }
  std::vector<PrintedPage>& pages_;
};

}  // namespace

std::string DecodePrintStream(std::span<const uint8_t> s, PageSink& sink) {
  try {
    if (s.empty()) throw PrintStreamError{0, "the stream is empty"};
    size_t pos = 0;
    while (pos < s.size()) {
      // A lone ESC as the last byte fails this test and is refused below.
      const bool escape = s[pos] == 0x1B && pos + 1 < s.size();
      if (escape && s[pos + 1] == '@') {
        pos = DecodeDotMatrix(s, pos, sink);
      } else if (escape && (s[pos + 1] == '*' || s[pos + 1] == 'E')) {
        pos = DecodeLaser(s, pos, sink);
      } else {
        throw PrintStreamError{pos,
                               "a chart begins with a printer reset (ESC @) or a laser "
                               "command (ESC *); found " +
                                   HexByte(s[pos])};
      }
    }
    // A stream whose sheets were all blank handed no page on and is refused.
    if (sink.Pages() == 0) throw PrintStreamError{s.size(), "the stream prints nothing"};
  } catch (const PrintStreamError& e) {
    return "byte " + std::to_string(e.offset) + ": " + e.message;
  }
  return "";
}

DecodedPrint DecodePrintStream(std::span<const uint8_t> s) {
  DecodedPrint out;
  PageList list(out.pages);
  out.error = DecodePrintStream(s, list);
  // Pages taken before the error are discarded.
  if (!out.error.empty()) out.pages.clear();
  return out;
}

}  // namespace caelorim
