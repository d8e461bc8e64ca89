// Any text as an input script: it parses into steps or one line-numbered fault, and every
// step it gives lies within the ranges the headless host relies on.
#include <cmath>
#include <string_view>

#include "fuzz_input.hpp"
#include "host/input/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using caelorim::host::ScriptStep;
  const auto r =
      caelorim::host::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!r.error.empty()) {
    if (!r.steps.empty()) caelorim::fuzz::Finding("steps kept after a fault");
    if (r.error.rfind("line ", 0) != 0) caelorim::fuzz::Finding("a fault without its line");
    for (const char c : r.error) {
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
        caelorim::fuzz::Finding("a raw byte in a message");
      }
    }
    return 0;
  }
  for (const ScriptStep& s : r.steps) {
    if (s.kind == ScriptStep::Kind::Pass && (s.count < 0 || s.count > 1000000)) {
      caelorim::fuzz::Finding("a pass count out of range");
    }
    if (s.kind == ScriptStep::Kind::ClockAdvance && !std::isfinite(s.seconds)) {
      caelorim::fuzz::Finding("a clock step that is not a number");
    }
    if (s.kind == ScriptStep::Kind::Mouse && (s.x < 0 || s.y < 0 || s.x > 4096 || s.y > 4096)) {
      caelorim::fuzz::Finding("a pointer off any screen");
    }
  }
  return 0;
}
