/*
 * Turns script text into ScriptSteps. ParseScriptLine splits a line into words, drops comments and
 * checks the command's arguments, adding a Key step per key name or one step otherwise.
 * ParseScript and StepsFromKeyNames keep no steps once anything fails. ParseNumber skips one
 * leading '+' and needs the whole word to parse.
 */
#include "host/input/script.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "host/printable.hpp"

namespace caelorim::host {

namespace {

template <typename T>
bool ParseAll(const char* begin, const char* end, T& out) {
  // The whole range must be consumed: "12x" yields 12 but stops before the end, so it fails.
  auto [p, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && p == end;
}

#if !defined(__cpp_lib_to_chars)
// Some standard libraries (the WebAssembly one among them) parse only integers with
// from_chars: a plain decimal goes through strtod there, exact in the C locale.
bool ParseAll(const char* begin, const char* end, double& out) {
  // Only digits, points, exponent marks and signs pass, so strtod never takes leading spaces,
  // hexadecimal or the spellings of infinity and NaN.
  if (begin == end || std::strspn(begin, "0123456789.eE+-") != static_cast<size_t>(end - begin)) {
    return false;
  }
  char* stop = nullptr;
  out = std::strtod(begin, &stop);
  return stop == end;
}
#endif

template <typename T>
bool ParseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  // from_chars takes no '+', so "+2.5" is read from "2.5".
  const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
  return ParseAll(begin, s.data() + s.size(), out);
}

}  // namespace

bool ParseScriptLine(std::string_view line, int lineNo, std::vector<ScriptStep>& steps,
                     std::string& error) {
  std::string rawLine(line);
  // A CRLF file's trailing carriage return is dropped before it can reach the last word.
  if (!rawLine.empty() && rawLine.back() == '\r') rawLine.pop_back();
  auto fail = [&](const std::string& why) {
    error = why;
    return false;
  };
  const auto hash = rawLine.find('#');
  // A '#' key is written "key #" : only a '#' that starts a word after the command
  // word would be a key, so comments are cut at a '#' that begins the line or follows
  // a space outside a key step.
  std::istringstream words(rawLine);
  std::vector<std::string> w;
  std::string word;
  while (words >> word) w.push_back(word);
  // A blank line, or one whose first word starts with '#', adds no step and succeeds.
  if (w.empty() || w[0][0] == '#') return true;
  // Other commands are split again up to the first '#' anywhere, so "shot a#b" names the file "a";
  // key lines are never cut, so every word after "key" is a key name, '#' included.
  if (w[0] != "key" && hash != std::string::npos) {
    std::istringstream cut(rawLine.substr(0, hash));
    w.clear();
    while (cut >> word) w.push_back(word);
  }
  ScriptStep step;
  step.line = lineNo;
  const std::string& cmd = w[0];
  if (cmd == "key") {
    if (w.size() < 2) return fail("key needs at least one key name");
    // Each name becomes its own Key step with this line's number; an unknown name fails the line,
    // though steps pushed for earlier names stay in steps.
    for (size_t i = 1; i < w.size(); ++i) {
      const auto code = KeyFromName(w[i]);
      if (!code) return fail("unknown key name: " + Printable(w[i]));
      step.kind = ScriptStep::Kind::Key;
      step.key = *code;
      steps.push_back(step);
    }
    return true;
  }
  if (cmd == "mouse") {
    if (w.size() != 3 || !ParseNumber(w[1], step.x) || !ParseNumber(w[2], step.y) || step.x < 0 ||
        step.y < 0 || step.x > 4096 || step.y > 4096) {
      return fail("mouse needs two pixel coordinates: mouse X Y");
    }
    step.kind = ScriptStep::Kind::Mouse;
  } else if (cmd == "click") {
    if (w.size() != 2 || (w[1] != "left" && w[1] != "right")) {
      return fail("click needs left or right");
    }
    step.kind = ScriptStep::Kind::Click;
    step.button = w[1] == "left" ? 0 : 1;
  } else if (cmd == "pass") {
    if (w.size() != 2 || !ParseNumber(w[1], step.count) || step.count < 0 || step.count > 1000000) {
      return fail("pass needs a count from 0 to 1000000");
    }
    step.kind = ScriptStep::Kind::Pass;
  } else if (cmd == "clock") {
    if (w.size() != 2) return fail("clock needs +SECONDS or YYYY-MM-DDTHH:MM[:SS]");
    // A leading '+' marks a relative step in seconds, finite and at most 1e12; anything else goes
    // to ParseClockTime as an absolute time.
    if (w[1][0] == '+') {
      if (!ParseNumber(w[1], step.seconds) || !std::isfinite(step.seconds) || step.seconds > 1e12) {
        return fail("bad clock step: " + Printable(w[1]));
      }
      step.kind = ScriptStep::Kind::ClockAdvance;
    } else {
      const auto t = ParseClockTime(w[1]);
      if (!t) return fail("bad clock time: " + Printable(w[1]));
      step.kind = ScriptStep::Kind::ClockSet;
      step.time = *t;
    }
  } else if (cmd == "shot") {
    if (w.size() != 2) return fail("shot needs one file name");
    step.kind = ScriptStep::Kind::Shot;
    step.file = w[1];
  } else {
    return fail("unknown step: " + Printable(cmd));
  }
  steps.push_back(step);
  return true;
}

ScriptResult ParseScript(std::string_view text) {
  ScriptResult r;
  int lineNo = 0;
  // Lines end at '\n'; a last line without one is still parsed, and text ending in '\n' adds no
  // empty line.
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    std::string why;
    // Line numbers count from 1; the first failing line ends the parse with every step discarded.
    if (!ParseScriptLine(line, ++lineNo, r.steps, why)) {
      r.steps.clear();
      r.error = "line " + std::to_string(lineNo) + ": " + why;
      return r;
    }
  }
  return r;
}

ScriptResult StepsFromKeyNames(const std::vector<std::string>& names) {
  ScriptResult r;
  for (const std::string& n : names) {
    const auto code = KeyFromName(n);
    if (!code) {
      r.steps.clear();
      r.error = "unknown key name: " + n;
      return r;
    }
    ScriptStep s;
    s.kind = ScriptStep::Kind::Key;
    s.key = *code;
    r.steps.push_back(s);
  }
  return r;
}

}  // namespace caelorim::host
