#pragma once
// The keyboard BIOS (interrupt 16h) and DOS's unechoed character input on top of it. The
// host puts keystrokes in with PushKey and keeps the shift-status byte; the program reads.
#include <array>
#include <cstdint>

namespace caelorim::platform {

struct Pc;

// Bits of the shift-status byte.
inline constexpr uint8_t kShiftRight = 0x01;
inline constexpr uint8_t kShiftLeft = 0x02;
inline constexpr uint8_t kCtrlDown = 0x04;
inline constexpr uint8_t kAltDown = 0x08;
inline constexpr uint8_t kScrollLock = 0x10;
inline constexpr uint8_t kNumLock = 0x20;
inline constexpr uint8_t kCapsLock = 0x40;
inline constexpr uint8_t kInsertOn = 0x80;

inline constexpr int kKeyBufferCapacity = 16;

struct Keyboard {
  std::array<uint16_t, kKeyBufferCapacity> ring{};  // (scan << 8) | character
  uint8_t head = 0;
  uint8_t count = 0;
  uint8_t shiftFlags = 0;
  // DOS hands an extended key over in two reads: 0, then the scan code.
  bool scanPending = false;
  uint8_t pendingScan = 0;
};

// Host side (no Ctrl-Break check): a keystroke into the buffer; false when the buffer is
// full and the key is dropped, as the BIOS does.
bool PushKey(Pc& pc, uint8_t character, uint8_t scan);
void SetShiftFlags(Pc& pc, uint8_t flags);

// Program side; each checks for Ctrl-Break.
// Function 1 style: asks the host for input first when the buffer is empty.
bool KeyWaiting(Pc& pc);
// Function 0: waits for a key (asking the host until there is one) and returns
// (scan << 8) | character. With no host, or a host that leaves nothing, it reads Esc so
// that a program waiting for a key can never hang.
uint16_t ReadKey(Pc& pc);
// Function 2: the shift-status byte.
uint8_t ShiftStatus(Pc& pc);
// DOS character input without echo: the character, or 0 followed on the next call by the
// scan code for an extended key.
uint8_t ReadCharNoEcho(Pc& pc);

}  // namespace caelorim::platform
