// Any bytes as the laser side of a printer stream: the decoder refuses what it does not
// understand with an offset inside the stream, holds no more than the page being printed
// whatever the stream asks for, and hands on no blank sheet as a page.
// libFuzzer options: -rss_limit_mb=1024 -malloc_limit_mb=16
#include <span>

#include "fuzz_input.hpp"
#include "print/laser_decoder.hpp"
#include "print/print_stream_error.hpp"

namespace {

class CheckedPages final : public caelorim::PageSink {
 private:
  void Take(caelorim::PrintedPage&& page) override {
    if (page.Blank()) caelorim::fuzz::Finding("a blank sheet handed on as a page");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> stream(data, size);
  CheckedPages pages;
  try {
    const size_t end = caelorim::DecodeLaser(stream, 0, pages);
    if (end > size) caelorim::fuzz::Finding("stopped past the end of the stream");
  } catch (const caelorim::PrintStreamError& e) {
    if (e.offset > size) caelorim::fuzz::Finding("an error offset past the end of the stream");
  }
  if (pages.PeakHeld() > 1) caelorim::fuzz::Finding("more than one page held at once");
  return 0;
}
