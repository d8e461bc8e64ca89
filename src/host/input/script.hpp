#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/input/key_names.hpp"
#include "host/options.hpp"

namespace caelorim::host {

// One step of an input script. Key, Mouse, Click and Pass steps each take one pass of the
// main loop; Clock and Shot steps happen between passes.
struct ScriptStep {
  enum class Kind { Key, Mouse, Click, Pass, ClockAdvance, ClockSet, Shot };
  Kind kind = Kind::Pass;
  KeyCode key;         // Key
  int x = 0, y = 0;    // Mouse: window pixel
  int button = 0;      // Click: 0 left, 1 right
  long count = 0;      // Pass
  double seconds = 0;  // ClockAdvance
  ClockTime time;      // ClockSet
  std::string file;    // Shot
  int line = 0;        // where it came from, for messages
};

struct ScriptResult {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: ..." on failure
};

// One line of a script: its steps are added to steps; false, with the reason (without the
// line number) in error, when the line is not a step.
bool ParseScriptLine(std::string_view line, int lineNo, std::vector<ScriptStep>& steps,
                     std::string& error);
// A whole script held in memory (tests; files are read a line at a time by ScriptFile).
ScriptResult ParseScript(std::string_view text);

// The steps of a --keys list.
ScriptResult StepsFromKeyNames(const std::vector<std::string>& names);

}  // namespace caelorim::host
