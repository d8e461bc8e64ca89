#pragma once
// The dispatcher: once per pass of the main loop it takes at most one command (a key, a
// mouse button or one TURBO repetition), carries it out through the prefix table or the
// plain table, decides how much of the chart must be redone, and then lets Auto mode step.
#include <cstdint>
#include <span>

#include "frame/commands/commands.hpp"

namespace caelorim {

struct DispatchState {
  uint8_t PrefixMode = 0;  // 0 none, 1 Home pending, 2 End pending
};

struct CommandEntry {
  uint16_t code;
  // nullptr: a recognised code with no command of its own (Enter, which reaches the tables
  // only when LastKey itself holds 13); it redraws and changes nothing.
  CommandFn run;
};

// The 19 codes whose commands read PrefixMode, and the 105 that ignore it. The two share
// no code; the digits, which save a slot, are in neither.
std::span<const CommandEntry> PrefixTable();
std::span<const CommandEntry> PlainTable();

void Dispatch(Program& p, platform::Pc& pc);

// Saves the settings to slot 0..9 (a digit key), after asking whether a load should take
// the system time.
void SaveSlotCommand(Program& p, platform::Pc& pc, int slot);

// One Auto time step, run at the end of every dispatcher call while AutoOn is set.
// nothingRedrawn: no command that redraws was carried out in this call (real-time mode
// then redraws only when the clock's minute has turned over).
void AutoStep(Program& p, platform::Pc& pc, bool nothingRedrawn);

}  // namespace caelorim
