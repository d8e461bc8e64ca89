#include "frame/chart/horizon.hpp"

#include "frame/program.hpp"
#include "layers/horizon_layer.hpp"

namespace caelorim {

void BuildHorizon(Program& p) {
  BuildHorizon(p.horizon, p.viewFrame);
}

void DrawChartHorizon(Program& p) {
  const HorizonDraw d{p.canvas,   p.pen,       p.penPoints,
                      p.geometry, p.viewBasis, p.settings.Inflate != 0};
  DrawHorizon(d, p.horizon, p.viewFrame, p.settings.HorizonMode);
}

}  // namespace caelorim
