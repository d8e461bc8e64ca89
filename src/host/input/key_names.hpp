#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace caelorim::host {

// A keystroke as the keyboard BIOS hands it over: the character (0 for an extended key)
// and the scan code of a 101-key PC keyboard.
struct KeyCode {
  uint8_t character = 0;
  uint8_t scan = 0;
  friend bool operator==(const KeyCode&, const KeyCode&) = default;
};

enum class Modifier : uint8_t { None, Shift, Ctrl, Alt };

// A physical key of the PC keyboard by its base name: "a", "1", "[", "Space", "Enter",
// "Left", "F1", ... (lower-case letters and unshifted symbols for printable keys).
// Returns nothing for a key that gives no code with that modifier.
std::optional<KeyCode> KeyFromBase(std::string_view base, Modifier mod);

// The key names shared by --keys, the scripts and the tests: a printable character stands
// for itself ("h", "H", ">", "!"), named keys ("Space", "Esc", "F12", "PgDn", ...), and the
// prefixes "Shift-", "Ctrl-", "Alt-" ("Ctrl-Left", "Alt-F1", "Shift-Tab", "Alt-k").
std::optional<KeyCode> KeyFromName(std::string_view name);

// The base name and the shift state of a printable character ('A' -> "a" with Shift).
struct PrintableKey {
  std::string_view base;
  bool shifted = false;
};
std::optional<PrintableKey> KeyForCharacter(char c);

}  // namespace caelorim::host
