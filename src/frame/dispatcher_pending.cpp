// The Auto step, run at the end of every dispatcher call: one step of a fixed number of
// minutes or days, of one sidereal day, or a look at the system clock in real-time mode.
#include "frame/commands/time.hpp"
#include "frame/dispatcher.hpp"
#include "frame/program.hpp"

namespace caelorim {

namespace {

// A sidereal day: 23 hours and this many minutes.
constexpr float kSiderealExtraMinutes = 56.068183f;

}  // namespace

void AutoStep(Program& p, platform::Pc& pc, bool nothingRedrawn) {
  SettingsBlock& s = p.settings;
  FrameFlags& f = p.flags;
  SkyTime& t = p.time;
  if (s.AutoOn != 1) return;
  f.FrameDirty = 1;
  f.ViewUpdateLevel = 2;
  f.RedrawNeeded = 1;
  const bool forward = s.AutoDir == 0;

  if (s.RealTime) {
    // Idle passes redraw only when the clock's minute turns over.
    if (!TakeTimeFromSystemClock(p, pc, false) && nothingRedrawn) {
      f.FrameDirty = 0;
      f.ViewUpdateLevel = 0;
      f.RedrawNeeded = 0;
    }
  } else if (s.SiderealRun) {
    t.Hour = static_cast<int16_t>(t.Hour + (forward ? 23 : -23));
    NormaliseHours(t);
    t.Minutes += forward ? kSiderealExtraMinutes : -kSiderealExtraMinutes;
    NormaliseMinutes(t);
  } else if (s.AutoType == 0) {
    t.Minutes += forward ? p.live.AutoTSpeed : -p.live.AutoTSpeed;
    NormaliseMinutes(t);
  } else {
    StepDays(t, forward ? s.AutoDSpeed : -s.AutoDSpeed);
  }
}

}  // namespace caelorim
