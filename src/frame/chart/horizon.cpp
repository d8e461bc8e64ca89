/*
 * Rebuilds the horizon circle from the view frame and draws it. DrawChartHorizon draws whatever
 * circle the last BuildHorizon left in p.horizon.
 */
#include "frame/chart/horizon.hpp"

#include "frame/chart/context.hpp"
#include "frame/program.hpp"
#include "layers/horizon_layer.hpp"

namespace caelorim {

void BuildHorizon(Program& p) {
  BuildHorizon(p.horizon, p.viewFrame);
}

void DrawChartHorizon(Program& p) {
  DrawHorizon(ChartContext(p), p.horizon, p.viewFrame, p.settings.HorizonMode);
}

}  // namespace caelorim
