/*
 * Connects the Sun, Moon and planet layer to the program's records. InstantOf gathers the time
 * values, the precession flag and, in the precise mode, the precise sky into one BodyInstant,
 * which both the chart redraw and the Find placement hand to the layer code. InitBodies parks the
 * Earth's screen position off the chart, so the pointer search never finds it.
 */
#include "frame/chart/bodies.hpp"

#include "frame/chart/context.hpp"
#include "frame/pointer.hpp"
#include "frame/program.hpp"
#include "layers/bodies_layer.hpp"

namespace caelorim {

namespace {

BodyInstant InstantOf(const Program& p) {
  // The precise sky goes in by pointer only while the precise mode is on, and is null otherwise.
  return BodyInstant{p.timeValues.Days1980, p.timeValues.Centuries2000, p.settings.PrecessFlag,
                     p.precise.On ? &p.precise.view.sky : nullptr};
}

}  // namespace

void InitBodies(Program& p) {
  p.bodies.constants = ComputeBodyConstants();
  p.bodies.BodyScreen[kEarth] = BodyXY{kOffChart, kOffChart};
}

bool DrawChartBodies(Program& p, platform::Pc& pc) {
  if (p.settings.PlanetsMode == 0) return false;
  // A long layer: the pointer follows the mouse while it draws.
  if (p.settings.MouseLevel != 0) RefreshPointer(p, pc);
  const BodyOptions o{p.settings.PlanetsMode, p.live.Zoom,
                      static_cast<uint8_t>(p.settings.TextColour)};
  return DrawBodies(ChartContext(p), o, p.bodies, p.bodyLayer, InstantOf(p));
}

void PlaceBodyNow(Program& p, int body) {
  const BodyInstant when = InstantOf(p);
  const bool inflate = p.settings.Inflate != 0;
  // The Earth and the Sun are always placed first, before the requested body. Asking for either of
  // them places it once, not twice.
  PlaceBody(p.bodies, when, kEarth, true, p.viewBasis, p.geometry, inflate);
  PlaceBody(p.bodies, when, kSun, true, p.viewBasis, p.geometry, inflate);
  if (body != kSun && body != kEarth) {
    PlaceBody(p.bodies, when, body, true, p.viewBasis, p.geometry, inflate);
  }
}

}  // namespace caelorim
