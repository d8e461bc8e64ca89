#pragma once
// The keyboard as the dispatcher sees it: command codes, with Caps Lock undone on letters.
#include <cstdint>

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

// Whether a key is in the keyboard buffer; does not wait.
bool CommandKeyWaiting(platform::Pc& pc);

// Waits for a key and returns its command code: the character 1..255, or 256 + the scan
// code for an extended key. With Caps Lock on, the codes 65..122 have bit 20h flipped, so
// that Shift alone chooses the case: 'b' and 'B' stay different commands.
uint16_t ReadCommandKey(platform::Pc& pc);

}  // namespace caelorim
