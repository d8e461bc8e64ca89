/*
 * Holds the driver state that the host changes through MouseMove and MouseSetButtons and the
 * program reads through reset, button status and motion. When no driver is installed, each
 * program-side call returns zeros.
 */
#include "platform/mouse.hpp"

#include <algorithm>

#include "platform/host.hpp"
#include "platform/pc.hpp"

namespace caelorim::platform {

namespace {

// Clamps rather than wraps: 32760 + 20 gives 32767.
int16_t Saturate(int v) {
  return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

}  // namespace

void MouseMove(Pc& pc, int dx, int dy) {
  Mouse& m = pc.mouse;
  m.mickeysX = Saturate(m.mickeysX + dx);
  m.mickeysY = Saturate(m.mickeysY + dy);
  m.x = Saturate(m.x + dx);
  m.y = Saturate(m.y + dy);
}

void MouseSetButtons(Pc& pc, uint16_t buttons) {
  Mouse& m = pc.mouse;
  for (int b = 0; b < 2; ++b) {
    const uint16_t bit = static_cast<uint16_t>(1u << b);
    // Counts a press only on the edge from up to down, so a held button adds nothing.
    if ((buttons & bit) && !(m.buttons & bit)) ++m.presses[b];
  }
  // Any bits above the right button are dropped.
  m.buttons = buttons & 3;
}

MouseResetResult MouseReset(Pc& pc) {
  CheckBreak(pc);
  Mouse& m = pc.mouse;
  if (!m.installed) return {};
  m.mickeysX = m.mickeysY = 0;
  m.presses[0] = m.presses[1] = 0;
  m.x = 320;
  m.y = 100;
  return {0xFFFF, m.buttonCount};
}

MouseButtonStatus MouseButtonState(Pc& pc) {
  CheckBreak(pc);
  if (!pc.mouse.installed) return {};
  if (pc.host != nullptr) {
    pc.host->PollMouse(pc);
    CheckBreak(pc);
  }
  return {pc.mouse.buttons, pc.mouse.x, pc.mouse.y};
}

MouseMotion MouseReadMotion(Pc& pc) {
  CheckBreak(pc);
  Mouse& m = pc.mouse;
  if (!m.installed) return {};
  const MouseMotion motion{m.mickeysX, m.mickeysY};
  // Cleared here, so the next read gives only the motion since this one.
  m.mickeysX = m.mickeysY = 0;
  return motion;
}

void MousePointerPlaced(Pc& pc, int x, int y) {
  if (pc.mouse.installed && pc.host != nullptr) pc.host->PointerPlaced(pc, x, y);
}

}  // namespace caelorim::platform
