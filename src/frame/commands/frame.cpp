// The dispatcher's own commands: TURBO, the Home and End prefixes, and quit.
#include "frame/commands/commands.hpp"
#include "frame/commands/keys.hpp"
#include "frame/commands/support.hpp"
#include "frame/input.hpp"
#include "frame/program.hpp"

namespace caelorim {

// Space: asks for the key to repeat. TURBO runs from the next call on unless the answer
// was space, which cancels it and blanks the prompt row. Changes nothing drawn.
void ToggleTurbo(Program& p, platform::Pc& pc, CommandCall& call) {
  SettingsBlock& s = p.settings;
  s.TurboOn = s.TurboOn ? 0 : 1;
  if (s.TurboOn) {
    ShowPrompt(p, pc, p.geometry.HalfWidth - 88, p.geometry.BottomTextRow + 16,
               "Please Enter TURBO Key", 22);
    s.TurboKey = static_cast<int16_t>(ReadCommandKey(pc));
  }
  if (s.TurboKey == keys::Space || s.TurboOn == 0) {
    ShowPrompt(p, pc, p.geometry.HalfWidth - 104, p.geometry.BottomTextRow + 16,
               "                                ", 26);
    s.TurboOn = 0;
  }
  call.noPlainMark = true;
}

void HomePrefix(Program& p, platform::Pc&, CommandCall& call) {
  p.dispatch.PrefixMode = 1;
  p.settings.TurboOn = 0;
  call.noPlainMark = true;
}

void EndPrefix(Program& p, platform::Pc&, CommandCall& call) {
  p.dispatch.PrefixMode = 2;
  p.settings.TurboOn = 0;
  call.noPlainMark = true;
}

void Quit(Program& p, platform::Pc&, CommandCall&) {
  p.flags.QuitRequested = 1;
  p.flags.RedrawNeeded = 0;
}

}  // namespace caelorim
