/*
 * Forwards the figure, Messier and constellation-name layers to their layer code, using a chart
 * context built from the program. The figure lines use the same built-in star vectors the stars
 * are drawn from, so in the precise mode they meet the moved stars.
 */
#include "frame/chart/figures.hpp"

#include "frame/chart/context.hpp"
#include "frame/pointer.hpp"
#include "frame/program.hpp"
#include "layers/constellation_names_layer.hpp"
#include "layers/figures_layer.hpp"
#include "layers/messier_layer.hpp"

namespace caelorim {

void DrawFigures(Program& p, platform::Pc& pc) {
  const SettingsBlock& s = p.settings;
  if (!s.ConLinesOn) return;
  if (s.ConLineLevel >= 1 && s.MouseLevel != 0) RefreshPointer(p, pc);
  DrawFigures(ChartContext(p), s.ConLineLevel, ChartStars(p).builtIn);
}

void DrawMessier(Program& p) {
  DrawMessier(ChartContext(p), p.settings.MessierMode);
}

void DrawConstellationNames(Program& p) {
  DrawConstellationNames(ChartContext(p), p.settings.ConLabels);
}

}  // namespace caelorim
