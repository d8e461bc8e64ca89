#include "frame/chart/sky.hpp"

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
  MilkyWayOptions o;
  o.MilkyWay = p.settings.MilkyWay;
  o.Inflate = p.settings.Inflate != 0;
  o.ZoomFactor = p.live.ZoomFactor;
  o.AspectFactor = p.live.AspectFactor;
  o.Kind = p.display.Kind;
  DrawMilkyWay(p.canvas, p.pen, p.penPoints, p.viewBasis, p.geometry, o);
}

void DrawGrid(Program& p, platform::Pc& pc) {
  FollowMouse(p, pc);
  DrawGrid(p.canvas, p.pen, p.penPoints, p.viewBasis, p.geometry, p.settings.Inflate != 0,
           p.settings.RaDecGrid, p.settings.EclipticOn != 0);
}

void DrawOutline(Program& p, platform::Pc& pc) {
  FollowMouse(p, pc);
  OutlineOptions o;
  o.Outlines = p.settings.Outlines;
  o.OutlineColour = p.settings.OutlineColour;
  o.Inflate = p.settings.Inflate != 0;
  o.ZoomFactor = p.live.ZoomFactor;
  o.AspectFactor = p.live.AspectFactor;
  o.Kind = p.display.Kind;
  DrawOutline(p.canvas, p.pen, p.penPoints, p.geometry, o);
}

}  // namespace caelorim
