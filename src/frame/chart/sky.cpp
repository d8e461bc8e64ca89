/*
 * Draws the Milky Way, the RA-Dec grid with the ecliptic, and the chart outline from the program's
 * records, refreshing the mouse pointer before each one when it is shown. In the precise mode the
 * grid is drawn twice, through the precise view's grid and ecliptic bases instead of the chart's
 * own basis.
 */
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
  if (!p.precise.On) {
    DrawGrid(ChartContext(p), p.settings.RaDecGrid, p.settings.EclipticOn != 0);
    return;
  }
  // The grid of the equator of date and the ecliptic of date, each through its own words.
  const DrawContext chart = ChartContext(p);
  // Copies the chart context with only the basis swapped.
  const auto through = [&chart](ViewBasis& basis) {
    return DrawContext{chart.canvas,  chart.pen,        chart.at,           chart.geometry, basis,
                       chart.inflate, chart.ZoomFactor, chart.AspectFactor, chart.kind};
  };
  // Each pass draws one part: the grid pass gets false for the ecliptic, and the ecliptic pass
  // gets grid mode 0.
  DrawGrid(through(p.precise.view.gridBasis), p.settings.RaDecGrid, false);
  DrawGrid(through(p.precise.view.eclipticBasis), 0, p.settings.EclipticOn != 0);
}

void DrawOutline(Program& p, platform::Pc& pc) {
  FollowMouse(p, pc);
  DrawOutline(ChartContext(p), p.settings.Outlines, p.settings.OutlineColour);
}

}  // namespace caelorim
