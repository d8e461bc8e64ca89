// Tab and Shift-Tab: the time walks in 10-minute steps until the Sun reaches or crosses
// the horizon, forward to the next sunset by day or sunrise by night, backward to the
// previous sunrise by day or sunset by night.
#include "astro/bodies.hpp"
#include "astro/precise_sky.hpp"
#include "frame/commands/time.hpp"
#include "frame/compute_view.hpp"
#include "frame/program.hpp"

namespace caelorim {

namespace {

constexpr float kStepMinutes = 10.0f;
// A little over a day of steps: every place off the polar circles sees the Sun cross the
// horizon within that. Where it does not (polar day or night) the time goes back to where
// the search began.
constexpr int kMaxSteps = 24 * 6 + 1;

// The Sun's direction for the instant the time values describe, worked out on a copy so
// that the body layer's own positions and kept values are left alone.
SkyVector SunNow(const Program& p) {
  if (p.precise.On) return PreciseBodyVector(p.precise.view.sky, kSun);
  BodyPositions scratch;
  scratch.constants = ComputeBodyConstants();
  ComputeBody(scratch, kSun, p.timeValues.Days1980, p.timeValues.Centuries2000,
              p.settings.PrecessFlag);
  return scratch.BodyVector[kSun];
}

void RecomputeFrame(Program& p) {
  p.flags.FrameDirty = 1;
  p.flags.ViewUpdateLevel = 2;
  ComputeView(p);
}

void WalkToHorizon(Program& p, float step) {
  RecomputeFrame(p);
  // The Sun stays where it was at the start; only the horizon turns under it.
  const SkyVector sun = SunNow(p);
  float s = SineOfAltitude(sun, p.viewFrame.zenith);
  const bool day = s > 0.0f;
  const SkyTime start = p.time;
  for (int i = 0; i < kMaxSteps; ++i) {
    if (day ? !(s > 0.0f) : !(s < 0.0f)) return;
    p.time.Minutes += step;
    NormaliseMinutes(p.time);
    RecomputeFrame(p);
    s = SineOfAltitude(sun, p.viewFrame.zenith);
  }
  if (day ? !(s > 0.0f) : !(s < 0.0f)) return;
  p.time = start;
  RecomputeFrame(p);
}

}  // namespace

void NextSunriseSunset(Program& p, platform::Pc&, CommandCall&) {
  WalkToHorizon(p, kStepMinutes);
}

void PreviousSunriseSunset(Program& p, platform::Pc&, CommandCall&) {
  WalkToHorizon(p, -kStepMinutes);
}

}  // namespace caelorim
