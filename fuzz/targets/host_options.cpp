// Any command line as host options: it is taken or refused with a message whose every byte is
// printable (the user's words are escaped; only a place name that fits none or several goes on
// to list the candidates, a line each), and a taken clock is a real date within the years the
// program shows.
#include "fuzz_input.hpp"
#include "host/options.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto r = caelorim::host::ParseHostOptions(caelorim::fuzz::Arguments(data, size));
  const bool listsPlaces = r.error.starts_with("no place is named ") ||
                           r.error.starts_with("more than one place is named ");
  for (const char c : r.error) {
    if (c == '\n' && listsPlaces) continue;
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
      caelorim::fuzz::Finding("a raw byte in a message");
    }
  }
  if (r.error.empty() && r.options.clock) {
    const auto& c = *r.options.clock;
    if (c.year < -30000 || c.year > 30000 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > 31) {
      caelorim::fuzz::Finding("a clock outside the calendar");
    }
  }
  if (r.error.empty() && r.options.memoryKb > 1024) caelorim::fuzz::Finding("memory over 1 MB");
  return 0;
}
