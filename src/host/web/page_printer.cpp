#include "host/web/page_printer.hpp"

#include <emscripten.h>

#include <cstdio>

// clang-format off
EM_JS(void, caelorim_printed, (const char* port, const uint8_t* bytes, int size), {
  Module.caelorimPrinted(UTF8ToString(port), HEAPU8.slice(bytes, bytes + size));
});
// clang-format on

namespace caelorim::host {

uint8_t PagePrinterSink::Put(platform::Pc&, uint8_t byte) {
  print_.push_back(byte);
  return platform::kPrinterReady;
}

void PagePrinterSink::EndPrint(platform::Pc&) {
  if (print_.empty()) return;
  // The folder lives in memory: a write that fails leaves the download as the only copy.
  if (std::FILE* f = std::fopen(path_.c_str(), "ab")) {
    std::fwrite(print_.data(), 1, print_.size(), f);
    std::fclose(f);
  }
  caelorim_printed(portName_.c_str(), print_.data(), static_cast<int>(print_.size()));
  print_.clear();
}

}  // namespace caelorim::host
