/*
 * Checks that the text names of keys turn into the keystroke codes a PC keyboard delivers. The
 * local CommandCode helper folds each KeyCode into the single number the program dispatches on, so
 * one table covers plain characters, Ctrl and Shift variants, and extended keys alike. Further
 * cases pin the scan codes directly and the names that must be refused.
 */
#include <gtest/gtest.h>

#include "host/input/key_names.hpp"

namespace caelorim::host {
namespace {

// The command code the program forms from a keystroke: the character, or 256 + scan code
// for an extended key.
int CommandCode(KeyCode k) {
  // Left has no character and scan 0x4B, so it gives 256 + 0x4B = 0x14B. A plain h gives its
  // character, 0x68.
  return k.character ? k.character : 256 + k.scan;
}

// Alt-k and Alt-K both give 0x125 because Alt drops the character and leaves only the scan code.
// Shift changes the scan of F1 (0x13B to 0x154) but not that of Tab's character form.
TEST(KeyNames, ProduceThePcKeyboardCodes) {
  const struct {
    const char* name;
    int code;
  } cases[] = {
      {"h", 0x68},          {"H", 0x48},          {"Shift-h", 0x48},    {">", 0x3E},
      {"!", 0x21},          {"@", 0x40},          {")", 0x29},          {"Space", 0x20},
      {"Enter", 0x0D},      {"Ctrl-Enter", 0x0A}, {"Esc", 0x1B},        {"Tab", 0x09},
      {"Shift-Tab", 0x10F}, {"Left", 0x14B},      {"Ctrl-Left", 0x173}, {"Alt-Left", 0x19B},
      {"Ctrl-Up", 0x18D},   {"Alt-Down", 0x1A0},  {"PgUp", 0x149},      {"PgDn", 0x151},
      {"Home", 0x147},      {"End", 0x14F},       {"F1", 0x13B},        {"Shift-F1", 0x154},
      {"Shift-F8", 0x15B},  {"Alt-F1", 0x168},    {"Alt-F10", 0x171},   {"F11", 0x185},
      {"F12", 0x186},       {"Alt-k", 0x125},     {"Alt-K", 0x125},     {"Ctrl-K", 0x0B},
      {"Ctrl-k", 0x0B},     {"Ctrl-b", 0x02},     {"Alt-z", 0x12C},     {"Ctrl-Z", 0x1A},
      {"Alt-N", 0x131},     {"Alt-S", 0x11F},     {"Alt-J", 0x124},     {"+", 0x2B},
      {"-", 0x2D},          {"=", 0x3D},          {".", 0x2E},          {"/", 0x2F},
  };
  for (const auto& c : cases) {
    const auto k = KeyFromName(c.name);
    ASSERT_TRUE(k.has_value()) << c.name;
    EXPECT_EQ(CommandCode(*k), c.code) << c.name;
  }
}

// Upper and lower case share one scan code. Ctrl-a turns the character into 1, while Alt-a clears
// it, which is why CommandCode falls back to the scan.
TEST(KeyNames, ScanCodesFollowTheKey) {
  EXPECT_EQ(KeyFromName("a")->scan, 0x1E);
  EXPECT_EQ(KeyFromName("A")->scan, 0x1E);
  EXPECT_EQ(KeyFromName("Ctrl-a")->character, 0x01);
  EXPECT_EQ(KeyFromName("Alt-a")->character, 0);
}

TEST(KeyNames, RejectUnknownNames) {
  for (const char* bad : {"", "Foo", "Ctrl-", "Meta-a", "F13", "Ctrl-!", "Hyper-Left"}) {
    EXPECT_FALSE(KeyFromName(bad).has_value()) << bad;
  }
  // The empty name is refused like any unknown one.
  EXPECT_FALSE(KeyFromName("Ctrl-1").has_value());  // a PC keyboard gives nothing for it
}

}  // namespace
}  // namespace caelorim::host
