#include "host/input/key_names.hpp"

#include <array>
#include <cctype>

namespace caelorim::host {

namespace {

// One physical key: what it gives alone and with each modifier, as (character, scan).
// A pair of zeros means the BIOS gives nothing for that combination.
struct KeyRow {
  std::string_view name;
  char shiftedChar;  // the character the key gives with Shift, or 0 for a non-printing key
  KeyCode plain, shift, ctrl, alt;
};

constexpr KeyCode K(int ch, int scan) {
  return KeyCode{static_cast<uint8_t>(ch), static_cast<uint8_t>(scan)};
}
constexpr KeyCode kNone{};

// A key that types its name's character and, with Shift, another, both under its one scan
// code; with Ctrl it gives ctrlChar under that scan code too, or nothing where ctrlChar is
// kNoCtrl.
constexpr int kNoCtrl = -1;
constexpr KeyRow Typing(std::string_view name, char shifted, int scan, int ctrlChar, int altScan) {
  return {name,
          shifted,
          K(name[0], scan),
          K(shifted, scan),
          ctrlChar == kNoCtrl ? kNone : K(ctrlChar, scan),
          K(0, altScan)};
}

// A letter: Shift gives the capital, Ctrl the control character, Alt its scan code alone.
constexpr KeyRow Letter(std::string_view name, int scan) {
  const int lower = name[0];
  return Typing(name, static_cast<char>(lower - 32), scan, lower - 96, scan);
}

// A function key: Shift, Ctrl and Alt each give a scan code of their own, and no character.
constexpr KeyRow Function(std::string_view name, int scan, int shiftScan, int ctrlScan,
                          int altScan) {
  return {name, 0, K(0, scan), K(0, shiftScan), K(0, ctrlScan), K(0, altScan)};
}

// The cursor keys: Shift gives what the key gives alone.
constexpr KeyRow Extended(std::string_view name, int scan, int ctrlScan, int altScan) {
  return Function(name, scan, scan, ctrlScan, altScan);
}

constexpr std::array kKeys = {
    Letter("a", 0x1E),
    Letter("b", 0x30),
    Letter("c", 0x2E),
    Letter("d", 0x20),
    Letter("e", 0x12),
    Letter("f", 0x21),
    Letter("g", 0x22),
    Letter("h", 0x23),
    Letter("i", 0x17),
    Letter("j", 0x24),
    Letter("k", 0x25),
    Letter("l", 0x26),
    Letter("m", 0x32),
    Letter("n", 0x31),
    Letter("o", 0x18),
    Letter("p", 0x19),
    Letter("q", 0x10),
    Letter("r", 0x13),
    Letter("s", 0x1F),
    Letter("t", 0x14),
    Letter("u", 0x16),
    Letter("v", 0x2F),
    Letter("w", 0x11),
    Letter("x", 0x2D),
    Letter("y", 0x15),
    Letter("z", 0x2C),
    // The digit row: Alt gives scan codes 78h..83h, Ctrl only on 2, 6 and minus.
    Typing("1", '!', 0x02, kNoCtrl, 0x78),
    Typing("2", '@', 0x03, 0, 0x79),
    Typing("3", '#', 0x04, kNoCtrl, 0x7A),
    Typing("4", '$', 0x05, kNoCtrl, 0x7B),
    Typing("5", '%', 0x06, kNoCtrl, 0x7C),
    Typing("6", '^', 0x07, 0x1E, 0x7D),
    Typing("7", '&', 0x08, kNoCtrl, 0x7E),
    Typing("8", '*', 0x09, kNoCtrl, 0x7F),
    Typing("9", '(', 0x0A, kNoCtrl, 0x80),
    Typing("0", ')', 0x0B, kNoCtrl, 0x81),
    Typing("-", '_', 0x0C, 0x1F, 0x82),
    Typing("=", '+', 0x0D, kNoCtrl, 0x83),
    Typing("[", '{', 0x1A, 0x1B, 0x1A),
    Typing("]", '}', 0x1B, 0x1D, 0x1B),
    Typing(";", ':', 0x27, kNoCtrl, 0x27),
    Typing("'", '"', 0x28, kNoCtrl, 0x28),
    Typing("`", '~', 0x29, kNoCtrl, 0x29),
    Typing("\\", '|', 0x2B, 0x1C, 0x2B),
    Typing(",", '<', 0x33, kNoCtrl, 0x33),
    Typing(".", '>', 0x34, kNoCtrl, 0x34),
    Typing("/", '?', 0x35, kNoCtrl, 0x35),
    KeyRow{"Space", 0, K(' ', 0x39), K(' ', 0x39), K(' ', 0x39), K(' ', 0x39)},
    KeyRow{"Esc", 0, K(0x1B, 0x01), K(0x1B, 0x01), K(0x1B, 0x01), K(0, 0x01)},
    KeyRow{"Backspace", 0, K(0x08, 0x0E), K(0x08, 0x0E), K(0x7F, 0x0E), K(0, 0x0E)},
    KeyRow{"Tab", 0, K(0x09, 0x0F), K(0, 0x0F), K(0, 0x94), K(0, 0xA5)},
    KeyRow{"Enter", 0, K(0x0D, 0x1C), K(0x0D, 0x1C), K(0x0A, 0x1C), K(0, 0xA6)},
    Extended("Home", 0x47, 0x77, 0x97),
    Extended("Up", 0x48, 0x8D, 0x98),
    Extended("PgUp", 0x49, 0x84, 0x99),
    Extended("Left", 0x4B, 0x73, 0x9B),
    Extended("Right", 0x4D, 0x74, 0x9D),
    Extended("End", 0x4F, 0x75, 0x9F),
    Extended("Down", 0x50, 0x91, 0xA0),
    Extended("PgDn", 0x51, 0x76, 0xA1),
    Extended("Ins", 0x52, 0x92, 0xA2),
    Extended("Del", 0x53, 0x93, 0xA3),
    Function("F1", 0x3B, 0x54, 0x5E, 0x68),
    Function("F2", 0x3C, 0x55, 0x5F, 0x69),
    Function("F3", 0x3D, 0x56, 0x60, 0x6A),
    Function("F4", 0x3E, 0x57, 0x61, 0x6B),
    Function("F5", 0x3F, 0x58, 0x62, 0x6C),
    Function("F6", 0x40, 0x59, 0x63, 0x6D),
    Function("F7", 0x41, 0x5A, 0x64, 0x6E),
    Function("F8", 0x42, 0x5B, 0x65, 0x6F),
    Function("F9", 0x43, 0x5C, 0x66, 0x70),
    Function("F10", 0x44, 0x5D, 0x67, 0x71),
    Function("F11", 0x85, 0x87, 0x89, 0x8B),
    Function("F12", 0x86, 0x88, 0x8A, 0x8C),
};

const KeyRow* FindRow(std::string_view base) {
  for (const KeyRow& row : kKeys) {
    if (row.name == base) return &row;
  }
  return nullptr;
}

std::optional<KeyCode> Pick(const KeyRow& row, Modifier mod) {
  KeyCode code = row.plain;
  switch (mod) {
    case Modifier::None:
      break;
    case Modifier::Shift:
      code = row.shift;
      break;
    case Modifier::Ctrl:
      code = row.ctrl;
      break;
    case Modifier::Alt:
      code = row.alt;
      break;
  }
  if (code == kNone) return std::nullopt;
  return code;
}

}  // namespace

std::optional<KeyCode> KeyFromBase(std::string_view base, Modifier mod) {
  const KeyRow* row = FindRow(base);
  if (!row) return std::nullopt;
  return Pick(*row, mod);
}

std::optional<PrintableKey> KeyForCharacter(char c) {
  for (const KeyRow& row : kKeys) {
    if (row.plain.character == static_cast<uint8_t>(c) && row.name.size() == 1) {
      return PrintableKey{row.name, false};
    }
    if (row.shiftedChar != 0 && row.shiftedChar == c) return PrintableKey{row.name, true};
  }
  return std::nullopt;
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const auto key = KeyForCharacter(name[0]);
    if (!key) return std::nullopt;
    return KeyFromBase(key->base, key->shifted ? Modifier::Shift : Modifier::None);
  }
  Modifier mod = Modifier::None;
  for (const auto& [prefix, m] : {std::pair<std::string_view, Modifier>{"Shift-", Modifier::Shift},
                                  {"Ctrl-", Modifier::Ctrl},
                                  {"Alt-", Modifier::Alt}}) {
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix) {
      mod = m;
      name.remove_prefix(prefix.size());
      break;
    }
  }
  if (mod == Modifier::None) return KeyFromBase(name, mod);
  if (name.size() == 1) {
    // "Ctrl-K" and "Alt-K" name the same key as "Ctrl-k"; "Shift-a" is "A".
    const auto key = KeyForCharacter(name[0]);
    if (!key) return std::nullopt;
    if (key->shifted && mod != Modifier::Shift &&
        !std::isalpha(static_cast<unsigned char>(name[0]))) {
      return std::nullopt;  // Ctrl-! and the like: no such key on a PC keyboard
    }
    return KeyFromBase(key->base, mod);
  }
  return KeyFromBase(name, mod);
}

}  // namespace caelorim::host
