// Every row of the key table: the key as the keyboard gives it turns into its command code,
// the code sits in the right table, and one dispatcher call leaves the pass flags the
// command asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "frame/commands/keys.hpp"
#include "frame/input.hpp"
#include "frame/pointer.hpp"
#include "platform/mouse.hpp"
#include "test_dispatch_harness.hpp"

namespace caelorim {
namespace {

using testing::Harness;

enum class Table { Prefix, Plain, Neither };

// What one call leaves in the flags. -1: not checked here, because what the command sets
// depends on more than the key (Auto and real-time state, a slot file, the Find or printer
// answer); the tests of those commands check it.
struct Effect {
  int redraw;
  int viewLevel;
  int frameDirty;
  int quit = 0;
};

constexpr Effect kView{1, 2, 0};    // turns the view: axes recomputed
constexpr Effect kScale{1, 1, 0};   // zoom and star count: projection words only
constexpr Effect kLayers{1, 0, 0};  // layers and panels: nothing recomputed
constexpr Effect kPlace{1, 2, 1};   // moves the observer
constexpr Effect kQuiet{0, 2, 0};   // changes settings or the palette, no redraw
constexpr Effect kQuit{0, 2, 0, 1};
constexpr Effect kTime{1, 2, 1};       // moves the time: frame and axes recomputed
constexpr Effect kPending{1, -1, -1};  // recognised; the flags depend on more than the key

struct Row {
  const char* key;  // key name, or "LeftButton" / "RightButton" / "BothButtons"
  uint16_t code;
  Table table;
  Effect effect;
};

constexpr Table P = Table::Prefix;
constexpr Table N = Table::Plain;

// The key table, row for row, with the keys that share a row split out.
const Row kRows[] = {
    {"Left", 0x14B, N, kView},
    {"Right", 0x14D, N, kView},
    {"Ctrl-Left", 0x173, N, kView},
    {"Alt-Left", 0x19B, N, kView},
    {"Ctrl-Right", 0x174, N, kView},
    {"Alt-Right", 0x19D, N, kView},
    {"Up", 0x148, P, kView},
    {"Down", 0x150, P, kView},
    {"PgUp", 0x149, N, kView},
    {"PgDn", 0x151, N, kView},
    {"Ctrl-Up", 0x18D, N, kView},
    {"Alt-Up", 0x198, N, kView},
    {"Ctrl-Down", 0x191, N, kView},
    {"Alt-Down", 0x1A0, N, kView},
    {"n", 0x6E, N, kView},
    {"e", 0x65, N, kView},
    {"s", 0x73, N, kView},
    {"w", 0x77, N, kView},
    {"z", 0x7A, P, kScale},
    {"Z", 0x5A, N, kScale},
    {"Alt-Z", 0x12C, N, kScale},
    {"Ctrl-Z", 0x1A, N, kScale},
    {"x", 0x78, N, kView},
    {"b", 0x62, P, kScale},
    {"B", 0x42, N, kScale},
    {"Alt-B", 0x130, N, kLayers},
    {"Ctrl-B", 0x02, N, kLayers},
    {"i", 0x69, N, kLayers},
    {"+", 0x2B, N, kView},
    {"-", 0x2D, N, kView},
    {"l", 0x6C, P, kPlace},
    {"L", 0x4C, N, kPlace},
    {"Alt-L", 0x126, N, kPlace},
    {"Ctrl-L", 0x0C, N, kPlace},
    {"Alt-N", 0x131, P, kPlace},
    {"Alt-S", 0x11F, P, kPlace},
    {"Alt-W", 0x111, N, kPlace},
    {"Alt-E", 0x112, N, kPlace},
    {"Alt-F", 0x121, N, kPlace},
    {"F1", 0x13B, N, kLayers},
    {"Shift-F1", 0x154, N, kLayers},
    {"F2", 0x13C, N, kLayers},
    {"Shift-F2", 0x155, N, kLayers},
    {"F3", 0x13D, N, kLayers},
    {"F4", 0x13E, N, kLayers},
    {"F5", 0x13F, N, kLayers},
    {"F6", 0x140, N, kLayers},
    {"F7", 0x141, N, kLayers},
    {"F8", 0x142, P, kLayers},
    {"F12", 0x186, N, kLayers},
    {"Shift-F8", 0x15B, N, kLayers},
    {"F9", 0x143, N, kLayers},
    {"F10", 0x144, N, kLayers},
    {"c", 0x63, P, kLayers},
    {"C", 0x43, N, kLayers},
    {"k", 0x6B, P, kLayers},
    {"K", 0x4B, N, kLayers},
    {"Alt-K", 0x125, N, kQuiet},
    {"Ctrl-K", 0x0B, N, kQuiet},
    {"o", 0x6F, N, kView},
    {"O", 0x4F, N, kView},
    {".", 0x2E, N, kView},
    {"/", 0x2F, N, kView},
    {"=", 0x3D, N, kView},
    {"F11", 0x185, N, kView},
    {"Alt-F1", 0x168, N, kView},
    {"Alt-F2", 0x169, N, kView},
    {"Alt-F3", 0x16A, N, kView},
    {"Alt-F4", 0x16B, N, kView},
    {"Alt-F5", 0x16C, N, kView},
    {"Alt-F6", 0x16D, N, kPlace},
    {"Alt-F7", 0x16E, N, kView},
    {"Alt-F8", 0x16F, N, kView},
    {"Alt-F10", 0x171, N, kView},
    {"t", 0x74, P, kTime},
    {"T", 0x54, N, kTime},
    {"Alt-T", 0x114, N, kTime},
    {"Ctrl-T", 0x14, N, kTime},
    {"h", 0x68, P, kTime},
    {"H", 0x48, N, kTime},
    {"d", 0x64, P, kTime},
    {"D", 0x44, N, kTime},
    {"m", 0x6D, P, kTime},
    {"M", 0x4D, N, kTime},
    {"y", 0x79, P, kTime},
    {"Y", 0x59, P, kTime},
    {"Alt-J", 0x124, N, kTime},
    {"Ctrl-J", 0x0A, N, kTime},
    {"Ctrl-Enter", 0x0A, N, kTime},
    {"j", 0x6A, P, kTime},
    {"J", 0x4A, N, kTime},
    {"u", 0x75, N, kTime},
    {"U", 0x55, N, kTime},
    {"Tab", 0x09, N, kTime},
    {"Shift-Tab", 0x10F, N, kTime},
    {"a", 0x61, N, kPending},
    {"A", 0x41, N, kPending},
    {"Alt-A", 0x11E, N, kPending},
    {">", 0x3E, P, kPending},
    {"<", 0x3C, P, kPending},
    {"r", 0x72, N, kPending},
    {"R", 0x52, N, kPending},
    {"v", 0x76, N, kPending},
    {"V", 0x56, N, kPending},
    {"0", 0x30, Table::Neither, kPending},
    {"1", 0x31, Table::Neither, kPending},
    {"2", 0x32, Table::Neither, kPending},
    {"3", 0x33, Table::Neither, kPending},
    {"4", 0x34, Table::Neither, kPending},
    {"5", 0x35, Table::Neither, kPending},
    {"6", 0x36, Table::Neither, kPending},
    {"7", 0x37, Table::Neither, kPending},
    {"8", 0x38, Table::Neither, kPending},
    {"9", 0x39, Table::Neither, kPending},
    {")", 0x29, N, kPending},
    {"!", 0x21, N, kPending},
    {"@", 0x40, N, kPending},
    {"#", 0x23, N, kPending},
    {"$", 0x24, N, kPending},
    {"%", 0x25, N, kPending},
    {"^", 0x5E, N, kPending},
    {"&", 0x26, N, kPending},
    {"*", 0x2A, N, kPending},
    {"(", 0x28, N, kPending},
    {"f", 0x66, N, kPending},
    {"LeftButton", 0xFF, N, kPending},
    {"RightButton", 0xFE, N, kPending},
    {"BothButtons", 0xFE, N, kPending},
    {"p", 0x70, N, kPending},
    {"Space", 0x20, N, kQuiet},
    {"Home", 0x147, N, kQuiet},
    {"End", 0x14F, N, kQuiet},
    {"Enter", 0x0D, N, kPending},
    {"Esc", 0x1B, N, kQuit},
    {"q", 0x71, N, kQuit},
    {"Q", 0x51, N, kQuit},
};

bool InTable(std::span<const CommandEntry> table, uint16_t code) {
  return std::any_of(table.begin(), table.end(),
                     [code](const CommandEntry& e) { return e.code == code; });
}

uint16_t ButtonsFor(std::string_view name) {
  if (name == "LeftButton") return platform::kLeftButton;
  if (name == "RightButton") return platform::kRightButton;
  if (name == "BothButtons") return platform::kLeftButton | platform::kRightButton;
  return 0;
}

TEST(DispatchKeyTable, EveryKeyGivesItsCodeInItsTableWithItsEffect) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.key));
    Harness h;
    // No slot file can be written or read there: the digits and shifted digits show only
    // the dispatcher's own effect.
    h.pc.files.directory = std::filesystem::temp_directory_path() / "caelorim-no-such-directory";
    const uint16_t buttons = ButtonsFor(row.key);

    if (buttons == 0) {
      h.PushName(row.key);
      EXPECT_EQ(ReadCommandKey(h.pc), row.code);
    }

    EXPECT_EQ(InTable(PrefixTable(), row.code), row.table == Table::Prefix);
    EXPECT_EQ(InTable(PlainTable(), row.code), row.table == Table::Plain);

    // Enter repeats LastKey; make that a key without a command, so that only the
    // dispatcher's own effect shows.
    h.p.settings.LastKey = 'g';
    if (buttons != 0) {
      h.p.pointer.MousePresent = 1;
      platform::MouseSetButtons(h.pc, buttons);
      PollMouse(h.p.pointer, h.p.display.Kind, h.pc);
    } else {
      h.PushName(row.key);
      if (row.code == keys::Space) h.PushName("Space");  // the TURBO prompt's answer
    }
    Dispatch(h.p, h.pc);

    const FrameFlags& f = h.p.flags;
    EXPECT_EQ(f.RedrawNeeded, row.code == keys::Enter ? 0 : row.effect.redraw);
    EXPECT_EQ(f.QuitRequested, row.effect.quit);
    if (row.effect.viewLevel >= 0) {
      EXPECT_EQ(f.ViewUpdateLevel, row.effect.viewLevel);
    }
    if (row.effect.frameDirty >= 0) {
      EXPECT_EQ(f.FrameDirty, row.effect.frameDirty);
    }
    EXPECT_EQ(h.p.settings.LastKey, row.code == keys::Enter ? 'g' : row.code);
    EXPECT_EQ(h.pc.keyboard.count, 0) << "the call must take exactly its own keys";
  }
}

// The tables hold exactly the codes of the key table: none missing, none extra.
TEST(DispatchKeyTable, TablesHoldExactlyTheListedCodes) {
  std::set<uint16_t> prefix, plain;
  for (const Row& row : kRows) {
    if (row.table == Table::Prefix) prefix.insert(row.code);
    if (row.table == Table::Plain) plain.insert(row.code);
  }
  std::set<uint16_t> prefixTable, plainTable;
  for (const CommandEntry& e : PrefixTable()) prefixTable.insert(e.code);
  for (const CommandEntry& e : PlainTable()) plainTable.insert(e.code);
  EXPECT_EQ(PrefixTable().size(), 19u);
  EXPECT_EQ(PlainTable().size(), 105u);
  EXPECT_EQ(prefixTable, prefix);
  EXPECT_EQ(plainTable, plain);
}

// Any other code is ignored: no redraw and no setting changed but LastKey.
TEST(DispatchKeyTable, UnlistedCodesDoNothing) {
  std::set<uint16_t> listed;
  for (const Row& row : kRows) listed.insert(row.code);
  for (uint16_t code = 1; code < 512; ++code) {
    if (listed.count(code)) continue;
    Harness h;
    const SettingsBlock before = h.p.settings;
    const LiveSettings liveBefore = h.p.live;
    h.Press(code);
    SCOPED_TRACE(code);
    EXPECT_EQ(h.p.flags.RedrawNeeded, 0);
    EXPECT_EQ(h.p.flags.QuitRequested, 0);
    EXPECT_EQ(h.p.settings.LastKey, code);
    SettingsBlock after = h.p.settings;
    after.LastKey = before.LastKey;
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&h.p.live, &liveBefore, sizeof liveBefore), 0);
  }
}

}  // namespace
}  // namespace caelorim
