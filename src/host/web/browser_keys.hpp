#pragma once
#include <optional>
#include <string_view>

#include "host/input/key_names.hpp"

namespace caelorim::host {

// The modifier keys of a browser key event as the page reports them.
struct BrowserModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool altGraph = false;  // AltGr types a character: it is neither Ctrl nor Alt to the program
};

// A browser keydown, given by its `code` (the physical key) and `key` (what it types or its
// name), as the keyboard BIOS would report the same keystroke; nothing for keys the program
// has no use for (a lone Shift, a dead key, a character outside ASCII).
std::optional<KeyCode> KeyFromBrowser(std::string_view code, std::string_view key,
                                      BrowserModifiers mods);

}  // namespace caelorim::host
