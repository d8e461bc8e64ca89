#pragma once
// The pick lists, the Find message and the printer question, on the program's records: the
// keyboard through the command-key reader, the pointer hidden while a list covers the screen.
#include <cstdint>

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

struct Program;

// The location list; a place 0..238, or -1 when left with Esc.
int PickLocation(Program& p, platform::Pc& pc);

// The Find list; a Find code, or -1 when left with Esc.
int16_t PickFindObject(Program& p, platform::Pc& pc);

// After every command: the result of the last Find, from FindStatus.
void ShowFindMessage(Program& p, platform::Pc& pc);

// Asks for the printer type; 1, 2 or 3 for the keys "1" to "3", another value otherwise.
int AskPrinterType(Program& p, platform::Pc& pc);

}  // namespace caelorim
