#include "frame/dispatcher.hpp"

#include <algorithm>

#include "frame/commands/keys.hpp"
#include "frame/input.hpp"
#include "frame/program.hpp"

namespace caelorim {

namespace {

const CommandEntry* Find(std::span<const CommandEntry> table, uint16_t code) {
  const auto it = std::find_if(table.begin(), table.end(),
                               [code](const CommandEntry& e) { return e.code == code; });
  return it == table.end() ? nullptr : &*it;
}

void ResetCallFlags(FrameFlags& f) {
  f.RedrawNeeded = 0;
  f.QuitRequested = 0;
  f.FrameDirty = 0;
  f.ViewUpdateLevel = 2;
  f.FindStatus = 0;
  f.MarkedStar = 0;
  f.CentreCount = 0;
}

// The code of this call: a mouse button first, then TURBO when no key waits, else the
// key. Pressing the TURBO key itself stops TURBO after this one more execution.
uint16_t TakeCommand(Program& p, platform::Pc& pc, bool keyWaiting) {
  SettingsBlock& s = p.settings;
  if (p.pointer.MouseButtons != 0) {
    return p.pointer.MouseButtons == 1 ? keys::LeftButton : keys::RightButton;
  }
  if (!keyWaiting) return static_cast<uint16_t>(s.TurboKey);
  const uint16_t code = ReadCommandKey(pc);
  if (code == static_cast<uint16_t>(s.TurboKey)) s.TurboOn = 0;
  return code;
}

}  // namespace

void Dispatch(Program& p, platform::Pc& pc) {
  FrameFlags& f = p.flags;
  SettingsBlock& s = p.settings;
  ResetCallFlags(f);
  CommandCall call;

  const bool keyWaiting = CommandKeyWaiting(pc);
  if (!keyWaiting && s.TurboOn == 0 && p.pointer.MouseButtons == 0) {
    call.noPrefixMark = true;
    call.noPlainMark = true;
  } else {
    uint16_t code = TakeCommand(p, pc, keyWaiting);
    f.RedrawNeeded = 1;
    if (code == keys::Enter) {
      code = static_cast<uint16_t>(s.LastKey);
    } else {
      s.LastKey = static_cast<int16_t>(code);
    }
    call.code = code;
    call.prefix = p.dispatch.PrefixMode;

    if (const CommandEntry* e = Find(PrefixTable(), code)) {
      if (e->run) e->run(p, pc, call);
    } else {
      call.noPrefixMark = true;
    }
    // Cleared whatever the code was; Home and End set it again from the plain table.
    p.dispatch.PrefixMode = 0;

    if (code >= '0' && code <= '9') {
      SaveSlotCommand(p, pc, code - '0');
    } else if (const CommandEntry* e = Find(PlainTable(), code)) {
      if (e->run) e->run(p, pc, call);
    } else {
      call.noPlainMark = true;
    }
    if (call.noPrefixMark && call.noPlainMark) f.RedrawNeeded = 0;
  }

  if (s.AutoOn) AutoStep(p, pc, call.noPrefixMark && call.noPlainMark);
}

}  // namespace caelorim
