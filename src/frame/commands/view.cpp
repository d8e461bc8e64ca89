// Turning, tilting, zooming and mirroring the view. None of these moves the observer, so
// none sets FrameDirty.
#include "frame/commands/commands.hpp"
#include "frame/program.hpp"

namespace caelorim {

// Ten degrees to the right; only a value past 360 wraps, so 355 + 10 = 365 becomes 5.
void TurnRight(Program& p, platform::Pc&, CommandCall&) {
  float& dir = p.live.Dir;
  dir += 10.0f;
  if (dir > 360.0f) dir -= 360.0f;  // 350 + 10 stays 360
}

// Ten degrees to the left; only a value below 0 wraps, so 5 - 10 = -5 becomes 355, while 10 - 10
// stays at 0.
void TurnLeft(Program& p, platform::Pc&, CommandCall&) {
  float& dir = p.live.Dir;
  dir -= 10.0f;
  if (dir < 0.0f) dir += 360.0f;
}

// Unlike TurnRight, the one-degree step wraps at 360 itself, so 359 + 1 gives 0.
void TurnRightOne(Program& p, platform::Pc&, CommandCall&) {
  float& dir = p.live.Dir;
  dir += 1.0f;
  if (dir >= 360.0f) dir -= 360.0f;
}

void TurnLeftOne(Program& p, platform::Pc&, CommandCall&) {
  float& dir = p.live.Dir;
  dir -= 1.0f;
  if (dir < 0.0f) dir += 360.0f;
}

void LookNorth(Program& p, platform::Pc&, CommandCall&) {
  p.live.Dir = 0.0f;
}

void LookEast(Program& p, platform::Pc&, CommandCall&) {
  p.live.Dir = 90.0f;
  // Every repeat would set the same 90, so TURBO stops when 'e' is the TURBO key.
  if (p.settings.TurboKey == 'e') p.settings.TurboOn = 0;
}

void LookSouth(Program& p, platform::Pc&, CommandCall&) {
  p.live.Dir = 180.0f;
}

void LookWest(Program& p, platform::Pc&, CommandCall&) {
  p.live.Dir = 270.0f;
  if (p.settings.TurboKey == 'w') p.settings.TurboOn = 0;
}

void ElevationUp(Program& p, platform::Pc&, CommandCall& call) {
  float& elev = p.live.Elev;
  // PrefixMode 1 (Home pending) jumps to 45 and 2 (End pending) to 90; otherwise a 5-degree step,
  // capped so that 88 + 5 gives 90.
  if (call.prefix == 1) {
    elev = 45.0f;
  } else if (call.prefix == 2) {
    elev = 90.0f;
  } else {
    elev += 5.0f;
    if (elev > 90.0f) elev = 90.0f;
  }
}

void ElevationDown(Program& p, platform::Pc&, CommandCall& call) {
  float& elev = p.live.Elev;
  if (call.prefix == 1) {
    elev = 45.0f;
  } else if (call.prefix == 2) {
    elev = 0.0f;
  } else {
    elev -= 5.0f;
    // Reaching the floor also stops TURBO, so a repeated step down ends there; for example 3 - 5
    // gives 0 and TurboOn 0.
    if (elev < 0.0f) {
      elev = 0.0f;
      p.settings.TurboOn = 0;
    }
  }
}

void ElevationPageUp(Program& p, platform::Pc&, CommandCall&) {
  float& elev = p.live.Elev;
  elev += 15.0f;
  if (elev > 90.0f) elev = 90.0f;
}

void ElevationPageDown(Program& p, platform::Pc&, CommandCall&) {
  float& elev = p.live.Elev;
  elev -= 15.0f;
  if (elev < -90.0f) elev = -90.0f;
}

void ElevationUpOne(Program& p, platform::Pc&, CommandCall&) {
  // Steps only while below 89 and has no clamp afterwards, so from 88.5 the result is 89.5.
  if (p.live.Elev < 89.0f) p.live.Elev += 1.0f;
}

void ElevationDownOne(Program& p, platform::Pc&, CommandCall&) {
  if (p.live.Elev > 1.0f) p.live.Elev -= 1.0f;
}

namespace {

// The step of 'z' and 'Z', chosen from the zoom before the change.
float ZoomStep(float zoom) {
  // The thresholds test the old zoom: 7.0 steps by 0.5 to 7.5, and the next step from 7.5 is 1.25.
  if (zoom < 7.5f) return 0.5f;
  if (zoom < 20.0f) return 1.25f;
  return 2.5f;
}

// A zoom only rescales the projection words.
void ZoomChanged(Program& p) {
  // Replaces the level 2 that the dispatcher set at the start of the call.
  p.flags.ViewUpdateLevel = 1;
  p.live.ZoomFactor = ZoomFactorFor(p.live.Zoom);
}

}  // namespace

void ZoomIn(Program& p, platform::Pc&, CommandCall& call) {
  float& zoom = p.live.Zoom;
  if (call.prefix == 1) {
    zoom = 5.0f;
  } else if (call.prefix == 2) {
    zoom = 65.0f;
  } else {
    zoom += ZoomStep(zoom);
    // The comparison is in double against 65.1, so an exact 65.0 is kept; from 62.5 a 2.5 step
    // gives 65.0, and the next step to 67.5 is pulled back to 65 and stops TURBO.
    if (static_cast<double>(zoom) >= 65.1) {
      zoom = 65.0f;
      p.settings.TurboOn = 0;
    }
  }
  ZoomChanged(p);
}

void ZoomOut(Program& p, platform::Pc&, CommandCall&) {
  float& zoom = p.live.Zoom;
  zoom -= ZoomStep(zoom);
  // From 2.0 a 0.5 step gives 1.5; from 1.5 it gives 1.0, which counts as the floor and stops
  // TURBO.
  if (zoom <= 1.0f) {
    zoom = 1.0f;
    p.settings.TurboOn = 0;
  }
  ZoomChanged(p);
}

// The fine steps are the double constant 0.05 rounded back into the float, as the
// original arithmetic did; 0.05f would drift differently.
void ZoomInFine(Program& p, platform::Pc&, CommandCall&) {
  float& zoom = p.live.Zoom;
  zoom = static_cast<float>(static_cast<double>(zoom) + 0.05);
  // Above 65.1 the zoom falls back to 65.0; TurboOn is left as it is.
  if (static_cast<double>(zoom) > 65.1) zoom = 65.0f;
  ZoomChanged(p);
}

void ZoomOutFine(Program& p, platform::Pc&, CommandCall&) {
  float& zoom = p.live.Zoom;
  zoom = static_cast<float>(static_cast<double>(zoom) - 0.05);
  if (zoom <= 1.0f) zoom = 1.0f;
  ZoomChanged(p);
}

void ToggleMirror(Program& p, platform::Pc&, CommandCall&) {
  // Any non-zero Mirror becomes 0, and 0 becomes 1.
  p.settings.Mirror = p.settings.Mirror ? 0 : 1;
}

}  // namespace caelorim
