// Auto mode and its kinds of step: a fixed amount of minutes or days per pass, the system
// clock (real time), or one sidereal day per pass (the stars stand still). AutoOn drives
// all three; RealTime and SiderealRun choose the step and exclude each other.
#include <algorithm>
#include <cmath>

#include "frame/commands/time.hpp"
#include "frame/program.hpp"

namespace caelorim {

namespace {

constexpr float kAutoMinutesMax = 60.0f;
constexpr float kAutoMinutesMin = 0.1f;
constexpr int8_t kAutoDaysMax = 30;

int8_t Toggled(int8_t v) {
  return v ? 0 : 1;
}

// Real time and the sidereal run drive Auto mode while on: Auto as it was is kept for when
// they go off again.
void HoldAuto(SettingsBlock& s, bool on) {
  if (on) {
    s.SavedAuto = s.AutoOn;
    s.AutoOn = 1;
  } else {
    s.AutoOn = s.SavedAuto;
  }
}

}  // namespace

void ToggleAuto(Program& p, platform::Pc&, CommandCall&) {
  SettingsBlock& s = p.settings;
  s.AutoOn = Toggled(s.AutoOn);
  s.RealTime = 0;
  s.SiderealRun = 0;
}

void ToggleAutoDirection(Program& p, platform::Pc&, CommandCall&) {
  p.settings.AutoDir = Toggled(p.settings.AutoDir);
}

void ToggleAutoType(Program& p, platform::Pc&, CommandCall&) {
  p.settings.AutoType = Toggled(p.settings.AutoType);
}

// Above 1 the minute speed moves in whole minutes, below it in tenths. The tenths are
// rounded after each step, to the float that the slot file keeps as those tenths, so that
// repeated float subtraction can neither creep under the 0.1 floor nor leave a value whose
// stored tenths would read back one less.
void AutoFaster(Program& p, platform::Pc&, CommandCall&) {
  SettingsBlock& s = p.settings;
  if (s.AutoType == 0) {
    float& speed = p.live.AutoTSpeed;
    speed = std::trunc(speed) + 1.0f;
    if (speed > kAutoMinutesMax) speed = kAutoMinutesMax;
  } else if (s.AutoDSpeed < kAutoDaysMax) {
    s.AutoDSpeed = static_cast<int8_t>(s.AutoDSpeed + 1);
  }
}

void AutoSlower(Program& p, platform::Pc&, CommandCall&) {
  SettingsBlock& s = p.settings;
  if (s.AutoType == 0) {
    float& speed = p.live.AutoTSpeed;
    if (speed > 1.0f) {
      speed -= 1.0f;
    } else if (speed > kAutoMinutesMin) {
      const long tenths = std::lround((speed - kAutoMinutesMin) * 10.0f);
      speed = FromScaled(static_cast<int32_t>(std::max(tenths, 1L)), 10);
    }
  } else if (s.AutoDSpeed > 1) {
    s.AutoDSpeed = static_cast<int8_t>(s.AutoDSpeed - 1);
  }
}

void ToggleRealTime(Program& p, platform::Pc& pc, CommandCall&) {
  SettingsBlock& s = p.settings;
  s.TurboOn = 0;
  s.RealTime = Toggled(s.RealTime);
  s.SiderealRun = 0;
  HoldAuto(s, s.RealTime != 0);
  if (s.RealTime) {
    TakeTimeFromSystemClock(p, pc, true);
    p.flags.FrameDirty = 1;
  }
}

void ToggleSiderealRun(Program& p, platform::Pc&, CommandCall&) {
  SettingsBlock& s = p.settings;
  s.TurboOn = 0;
  s.SiderealRun = Toggled(s.SiderealRun);
  s.RealTime = 0;
  HoldAuto(s, s.SiderealRun != 0);
}

void ToggleDstAuto(Program& p, platform::Pc&, CommandCall&) {
  SettingsBlock& s = p.settings;
  s.DstAuto = Toggled(s.DstAuto);
  if (s.DstAuto == 0) s.DstForced = 0;
  p.flags.FrameDirty = 1;
}

void ToggleDstForced(Program& p, platform::Pc&, CommandCall&) {
  p.settings.DstForced = Toggled(p.settings.DstForced);
  p.flags.FrameDirty = 1;
}

}  // namespace caelorim
