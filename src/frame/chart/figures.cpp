#include "frame/chart/figures.hpp"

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
  DrawFigures(p.canvas, p.pen, p.penPoints, p.viewBasis, p.geometry, s.Inflate != 0,
              s.ConLineLevel);
}

void DrawMessier(Program& p) {
  DrawMessier(p.canvas, p.pen, p.penPoints, p.viewBasis, p.geometry, p.settings.Inflate != 0,
              p.settings.MessierMode);
}

void DrawConstellationNames(Program& p) {
  DrawConstellationNames(p.canvas, p.pen, p.penPoints, p.viewBasis, p.geometry,
                         p.settings.Inflate != 0, p.settings.ConLabels);
}

}  // namespace caelorim
