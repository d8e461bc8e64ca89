// Any text as a key name: a name is known or not, and a known name gives a real BIOS code.
#include "host/input/key_names.hpp"

#include <string_view>

#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  if (const auto code = caelorim::host::KeyFromName(name)) {
    if (code->character == 0 && code->scan == 0) caelorim::fuzz::Finding("a key with no code");
  }
  if (size > 0) caelorim::host::KeyForCharacter(static_cast<char>(data[0]));
  return 0;
}
