#include "frame/chart/sky.hpp"

#include "frame/chart/context.hpp"
#include "frame/program.hpp"
#include "layers/grid_layer.hpp"
#include "layers/milkyway_layer.hpp"
#include "layers/outline_layer.hpp"

namespace caelorim {

namespace {

void FollowMouse(Program& p, platform::Pc& pc) {
  if (p.settings.MouseLevel != 0) RefreshPointer(p, pc);
}

}  // namespace

void DrawMilkyWay(Program& p, platform::Pc& pc) {
  FollowMouse(p, pc);
  DrawMilkyWay(ChartContext(p), p.settings.MilkyWay);
}

void DrawGrid(Program& p, platform::Pc& pc) {
  FollowMouse(p, pc);
  DrawGrid(ChartContext(p), p.settings.RaDecGrid, p.settings.EclipticOn != 0);
}

void DrawOutline(Program& p, platform::Pc& pc) {
  FollowMouse(p, pc);
  DrawOutline(ChartContext(p), p.settings.Outlines, p.settings.OutlineColour);
}

}  // namespace caelorim
