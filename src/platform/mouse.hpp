#pragma once
// The mouse driver (interrupt 33h) as the program polls it: reset, button status and the
// motion counters. The host moves the mouse and presses its buttons.
#include <cstdint>

namespace caelorim::platform {

struct Pc;

inline constexpr uint16_t kLeftButton = 1;
inline constexpr uint16_t kRightButton = 2;

struct Mouse {
  bool installed = true;
  uint16_t buttonCount = 2;
  uint16_t buttons = 0;  // currently down
  int16_t mickeysX = 0;  // motion since the last read of the counters
  int16_t mickeysY = 0;
  int16_t x = 0, y = 0;  // the driver's own position (the program keeps its own)
  uint16_t presses[2] = {0, 0};
};

// Host side.
void MouseMove(Pc& pc, int dx, int dy);  // in mickeys; the counters saturate at 16 bits
void MouseSetButtons(Pc& pc, uint16_t buttons);

// Program side; each checks for Ctrl-Break. Without a driver every call returns zeros.
// Function 0: status FFFFh and the button count when a driver is installed, else 0, 0.
struct MouseResetResult {
  uint16_t status = 0;
  uint16_t buttons = 0;
};
MouseResetResult MouseReset(Pc& pc);

// Function 3: the buttons down (bit 0 left, bit 1 right) and the driver's position. It asks
// the host for input first (Host::PollMouse).
struct MouseButtonStatus {
  uint16_t buttons = 0;
  int16_t x = 0, y = 0;
};
MouseButtonStatus MouseButtonState(Pc& pc);

// Function 0Bh: the motion since the last call in mickeys, then cleared. It does not ask
// the host: the program reads it right after the button status.
struct MouseMotion {
  int16_t dx = 0, dy = 0;
};
MouseMotion MouseReadMotion(Pc& pc);

// Not a driver function, and the driver's counters and position stay as they are: tells the
// host that the program has put its own pointer at (x, y) by itself.
void MousePointerPlaced(Pc& pc, int x, int y);

}  // namespace caelorim::platform
