#include <gtest/gtest.h>

#include "host/input/key_names.hpp"
#include "host/web/browser_keys.hpp"

namespace caelorim::host {
namespace {

// What a browser reports for real keystrokes on a US layout, and the key name that the
// other hosts and the scripts use for the same keystroke: both must give the same codes.
TEST(BrowserKeys, GiveTheCodesOfTheKeyTable) {
  const BrowserModifiers none, shift{true, false, false, false}, ctrl{false, true, false, false},
      alt{false, false, true, false};
  const struct {
    const char* code;
    const char* key;
    BrowserModifiers mods;
    const char* name;
  } cases[] = {
      {"KeyH", "h", none, "h"},
      {"KeyH", "H", shift, "H"},
      {"KeyZ", "z", none, "z"},
      {"Digit2", "@", shift, "@"},
      {"Period", ">", shift, ">"},
      {"Equal", "+", shift, "+"},
      {"Space", " ", none, "Space"},
      {"Enter", "Enter", none, "Enter"},
      {"Enter", "Enter", ctrl, "Ctrl-Enter"},
      {"Escape", "Escape", none, "Esc"},
      {"Tab", "Tab", shift, "Shift-Tab"},
      {"Home", "Home", none, "Home"},
      {"ArrowLeft", "ArrowLeft", ctrl, "Ctrl-Left"},
      {"ArrowDown", "ArrowDown", alt, "Alt-Down"},
      {"PageUp", "PageUp", none, "PgUp"},
      {"F1", "F1", alt, "Alt-F1"},
      {"F1", "F1", shift, "Shift-F1"},
      {"F10", "F10", alt, "Alt-F10"},
      {"F12", "F12", none, "F12"},
      // With Alt held some systems type another character: the physical key decides.
      {"KeyK", "\xCB\x9A", alt, "Alt-k"},
      {"KeyK", "K", BrowserModifiers{true, false, true, false}, "Alt-k"},
      {"KeyL", "l", ctrl, "Ctrl-l"},
      {"KeyB", "b", ctrl, "Ctrl-b"},
      {"KeyJ", "J", BrowserModifiers{true, false, true, false}, "Alt-J"},
  };
  for (const auto& c : cases) {
    const auto expected = KeyFromName(c.name);
    ASSERT_TRUE(expected.has_value()) << c.name;
    const auto got = KeyFromBrowser(c.code, c.key, c.mods);
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_EQ(*got, *expected) << c.name;
  }
}

TEST(BrowserKeys, CapsLockedLettersKeepTheirScanCode) {
  const auto k = KeyFromBrowser("KeyA", "A", BrowserModifiers{});
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(k->character, 'A');
  EXPECT_EQ(k->scan, KeyFromName("a")->scan);
}

TEST(BrowserKeys, AltGraphTypesItsCharacter) {
  // A German layout types '@' with AltGr-Q; browsers on some systems also report Ctrl+Alt.
  const auto k = KeyFromBrowser("KeyQ", "@", BrowserModifiers{false, true, true, true});
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(*k, *KeyFromName("@"));
}

TEST(BrowserKeys, KeysWithoutACodeGiveNothing) {
  const BrowserModifiers none;
  for (const char* key : {"Shift", "Control", "Dead", "CapsLock", "\xC3\xA9", "Unidentified"}) {
    EXPECT_FALSE(KeyFromBrowser("", key, none).has_value()) << key;
  }
}

}  // namespace
}  // namespace caelorim::host
