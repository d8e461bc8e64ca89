// Colours, panel text, the pointer, the printer and the aspect ratio. These keep the full
// view recomputation; the two Milky Way shade keys only reload the palette.
#include "frame/commands/commands.hpp"
#include "frame/commands/support.hpp"
#include "frame/pointer.hpp"
#include "frame/program.hpp"

namespace caelorim {

void NextMilkyBright(Program& p, platform::Pc& pc, CommandCall& call) {
  Cycle(p.settings.MilkyBright, 6);
  UpdatePalette(p, pc);
  call.noPlainMark = true;
}

void NextMilkyFaint(Program& p, platform::Pc& pc, CommandCall& call) {
  Cycle(p.settings.MilkyFaint, 6);
  UpdatePalette(p, pc);
  call.noPlainMark = true;
}

void NextBackground(Program& p, platform::Pc& pc, CommandCall&) {
  if (p.display.Kind != DisplayKind::Vga && p.display.Kind != DisplayKind::Svga) return;
  Cycle(p.settings.Background, 6);
  UpdatePalette(p, pc);
}

void ToggleTwilight(Program& p, platform::Pc& pc, CommandCall&) {
  Toggle(p.settings.Twilight);
  // With the twilight sky on and the Sun drawn, the next chart sets the shade itself.
  if (p.settings.Twilight && p.settings.PlanetsMode != 0) return;
  SetSkyGrey(p, 0);
  UpdatePalette(p, pc);
}

void ToggleInverseText(Program& p, platform::Pc&, CommandCall&) {
  Toggle(p.settings.InverseText);
}

void NextTextColour(Program& p, platform::Pc&, CommandCall&) {
  Cycle(p.settings.TextColour, 16, 9);
}

void ToggleClock24(Program& p, platform::Pc&, CommandCall&) {
  Toggle(p.settings.Clock24);
}

void NextMouseLevel(Program& p, platform::Pc& pc, CommandCall&) {
  if (!p.pointer.MousePresent) return;
  Cycle(p.settings.MouseLevel, 4);
  if (p.settings.MouseLevel == 1) ShowPointer(p, pc);
  if (p.settings.MouseLevel == 0) HidePointer(p, pc);
}

void TogglePointer(Program& p, platform::Pc& pc, CommandCall&) {
  p.settings.MouseLevel = static_cast<int8_t>(p.settings.MouseLevel ^ 1);
  if (p.settings.MouseLevel != 0) {
    ShowPointer(p, pc);
  } else {
    HidePointer(p, pc);
  }
}

void TogglePrecession(Program& p, platform::Pc&, CommandCall&) {
  Toggle(p.settings.PrecessFlag);
  p.flags.FrameDirty = 1;
}

void TogglePrintPort(Program& p, platform::Pc&, CommandCall&) {
  p.settings.PrintPort = p.settings.PrintPort ? 0 : 1;
}

void ToggleLineFeeds(Program& p, platform::Pc&, CommandCall&) {
  Toggle(p.settings.LineFeeds);
}

void NextAspect(Program& p, platform::Pc&, CommandCall&) {
  Cycle(p.settings.AspectIndex, 16);
  p.live.AspectFactor = AspectFactorFor(p.settings.AspectIndex);
}

}  // namespace caelorim
