#pragma once
// The ten configuration slots CAELORIM.CF0 .. CAELORIM.CF9: the 80-byte settings block,
// 48 option bytes and 16 little-endian words, with no header and no check of its own.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "frame/command_line.hpp"
#include "frame/commands/commands.hpp"
#include "frame/settings.hpp"

namespace caelorim {

inline constexpr size_t kSlotFileBytes = 80;

// "CAELORIM.CF0" with its last character replaced by the slot digit.
std::string SlotFileName(int slot);

// The block as the file holds it, and back.
std::array<uint8_t, kSlotFileBytes> SettingsBytes(const SettingsBlock& block);
SettingsBlock SettingsFromBytes(std::span<const uint8_t, kSlotFileBytes> bytes);

// A block read from a file carries no check: every field with a range is brought inside
// it (to the nearest end), so that no mode, colour or index can reach past its tables. The
// ranges are those the program itself can reach, so its own files load unchanged.
void ClampLoadedSettings(SettingsBlock& block);

// "Save Current Time?" / "0=Current,1=System Time", then one key: 0 for "0", else 1.
int AskSaveTime(Program& p, platform::Pc& pc);

// Digit key n: asks whether a load should take the system time, writes the stored forms of
// the live values into the block and the block to slot n. A failed write is silent.
void SaveSlot(Program& p, platform::Pc& pc, int slot);

// Loads slot n (0..9) into the settings and the live values: 0 on success, -1 when the
// file does not open or is shorter than a block (nothing is changed then). A slot of 10 or
// more loads nothing and succeeds.
int LoadSlot(Program& p, platform::Pc& pc, int slot);

// Start-up's load (after the clock has been read): as LoadSlot, except that the star count
// is not yet cut to the built-in stars, since start-up limits it itself once it knows
// which star files it has.
int LoadSlotAtStartUp(Program& p, platform::Pc& pc, int slot);

// The shifted digit keys: ')' '!' '@' '#' '$' '%' '^' '&' '*' '(' load slots 0..9 (a load
// that fails leaves everything as it was).
void LoadSlotCommand(Program& p, platform::Pc& pc, int slot);
template <int Slot>
void LoadSlotKey(Program& p, platform::Pc& pc, CommandCall&) {
  LoadSlotCommand(p, pc, Slot);
}

}  // namespace caelorim
