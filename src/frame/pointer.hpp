#pragma once
// The mouse as the program tracks it, and the pointer: a diagonal cross of 12 pixels that
// the program paints straight into video memory over the copied chart, keeping the pixels
// it covers so that hiding it puts the chart back.
#include <cstdint>
#include <utility>

#include "render/canvas.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

struct Program;

inline constexpr int kPointerPixels = 12;

struct PointerState {
  uint8_t MousePresent = 0;
  uint8_t MouseButtons = 0;  // bit 0 left, bit 1 right, at the last poll
  int16_t PointerX = 0;      // window pixels, kept by the program from the motion counts
  int16_t PointerY = 0;
  int16_t DrawnX = 0;  // where the cross was last painted
  int16_t DrawnY = 0;
  // Per pointer pixel: its colour (planar adapters) or its masked bit (CGA, Hercules).
  uint8_t Saved[kPointerPixels] = {};
  uint8_t PointerOnDot = 0;  // a lit pixel at or next to the centre when last shown
  uint8_t DrawSwitch = 0;    // while set, reading a pointer pixel also paints it white
};

// The largest pointer position on each display; the smallest is 4 both ways, so that the
// whole cross (4 pixels each way) stays on the screen.
struct PointerLimit {
  int16_t maxX, maxY;
};
PointerLimit PointerLimitFor(DisplayKind kind);

// Driver reset: MousePresent from its answer; the pointer goes to the window's centre.
void ResetMouse(PointerState& ptr, const ScreenGeometry& g, platform::Pc& pc);

// Buttons into MouseButtons and the motion counts onto the pointer position, kept within
// the display's limits. Without a mouse only MouseButtons is cleared.
std::pair<int16_t, int16_t> PollMouse(PointerState& ptr, DisplayKind kind, platform::Pc& pc);

// Moves the pointer without telling the driver; the host learns of it, so that the mouse
// it follows goes on from the new place.
void SetPointerPosition(PointerState& ptr, platform::Pc& pc, int16_t x, int16_t y);

// Show polls the mouse, saves and whitens the 12 pixels at the new position and then
// tests the centre for PointerOnDot; hide writes the saved pixels back; refresh is hide
// then show. All three do nothing without a mouse.
void ShowPointer(PointerState& ptr, DisplayKind kind, platform::Pc& pc);
void HidePointer(PointerState& ptr, DisplayKind kind, platform::Pc& pc);
void RefreshPointer(PointerState& ptr, DisplayKind kind, platform::Pc& pc);

void ShowPointer(Program& p, platform::Pc& pc);
void HidePointer(Program& p, platform::Pc& pc);
void RefreshPointer(Program& p, platform::Pc& pc);

// One screen pixel as the pointer reads it: the colour 0..15 on the planar adapters, the
// masked bit on CGA and Hercules (non-zero when lit).
uint8_t ReadScreenPixel(platform::Pc& pc, DisplayKind kind, int x, int y);

}  // namespace caelorim
