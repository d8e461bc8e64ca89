/*
 * Sets the sky's grey from the Sun's and the Moon's vectors and the zenith, then reloads the
 * palette. The redraw step does this only when Twilight is set.
 */
#include "frame/chart/sky_brightness.hpp"

#include "astro/sky_brightness.hpp"
#include "frame/commands/support.hpp"
#include "frame/program.hpp"

namespace caelorim {

void UpdateSkyGrey(Program& p, platform::Pc& pc) {
  SetSkyGrey(
      p, ComputeSkyGrey(p.bodies.BodyVector[kSun], p.bodies.BodyVector[kMoon], p.viewFrame.zenith));
  UpdatePalette(p, pc);
}

void DrawChartSkyBrightness(Program& p, platform::Pc& pc) {
  if (p.settings.Twilight) UpdateSkyGrey(p, pc);
}

}  // namespace caelorim
