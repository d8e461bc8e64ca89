#include "host/web/browser_keys.hpp"

#include <array>
#include <utility>

namespace caelorim::host {

namespace {

// Browser names of the keys that type no character, with the names the key table uses.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kNamedKeys{{
    {"Enter", "Enter"},    {"Escape", "Esc"},     {"Backspace", "Backspace"},
    {"Tab", "Tab"},        {" ", "Space"},        {"Home", "Home"},
    {"End", "End"},        {"PageUp", "PgUp"},    {"PageDown", "PgDn"},
    {"Insert", "Ins"},     {"Delete", "Del"},     {"ArrowUp", "Up"},
    {"ArrowDown", "Down"}, {"ArrowLeft", "Left"}, {"ArrowRight", "Right"},
    {"F1", "F1"},          {"F2", "F2"},          {"F3", "F3"},
    {"F4", "F4"},          {"F5", "F5"},          {"F6", "F6"},
    {"F7", "F7"},          {"F8", "F8"},          {"F9", "F9"},
    {"F10", "F10"},        {"F11", "F11"},        {"F12", "F12"},
}};

// Physical keys by their unshifted face, for Ctrl and Alt chords, where what the key would
// type says nothing (a browser on some systems reports another character with Alt held).
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kPunctuationCodes{{
    {"Minus", "-"},
    {"Equal", "="},
    {"BracketLeft", "["},
    {"BracketRight", "]"},
    {"Semicolon", ";"},
    {"Quote", "'"},
    {"Backquote", "`"},
    {"Backslash", "\\"},
    {"Comma", ","},
    {"Period", "."},
    {"Slash", "/"},
}};

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

std::string_view NamedKey(std::string_view key) {
  for (const auto& [browser, name] : kNamedKeys) {
    if (key == browser) return name;
  }
  return {};
}

std::string_view FaceOfCode(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key") {
    const auto pos = kLetters.find(static_cast<char>(code[3] - 'A' + 'a'));
    if (pos != std::string_view::npos) return kLetters.substr(pos, 1);
  }
  if (code.size() == 6 && code.substr(0, 5) == "Digit") {
    const auto pos = kDigits.find(code[5]);
    if (pos != std::string_view::npos) return kDigits.substr(pos, 1);
  }
  for (const auto& [browser, face] : kPunctuationCodes) {
    if (code == browser) return face;
  }
  return {};
}

}  // namespace

std::optional<KeyCode> KeyFromBrowser(std::string_view code, std::string_view key,
                                      BrowserModifiers mods) {
  const bool alt = mods.alt && !mods.altGraph;
  const bool ctrl = mods.ctrl && !mods.altGraph;
  const Modifier m = alt    ? Modifier::Alt
                     : ctrl ? Modifier::Ctrl
                            : (mods.shift ? Modifier::Shift : Modifier::None);
  std::string_view base = NamedKey(key);
  if (base.empty() && (alt || ctrl)) base = FaceOfCode(code);
  if (!base.empty()) return KeyFromBase(base, m);
  // A character: the key table gives its scan code, the browser has applied Caps Lock and
  // the keyboard layout, as the BIOS hands the character over.
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  const auto printable = KeyForCharacter(c);
  if (!printable) return std::nullopt;
  const auto found =
      KeyFromBase(printable->base, printable->shifted ? Modifier::Shift : Modifier::None);
  if (!found) return std::nullopt;
  return KeyCode{static_cast<uint8_t>(c), found->scan};
}

}  // namespace caelorim::host
