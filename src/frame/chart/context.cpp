#include "frame/chart/context.hpp"

namespace caelorim {

DrawContext ChartContext(Program& p) {
  return DrawContext{.canvas = p.canvas,
                     .pen = p.pen,
                     .at = p.penPoints,
                     .geometry = p.geometry,
                     .basis = p.viewBasis,
                     .inflate = p.settings.Inflate != 0,
                     .ZoomFactor = p.live.ZoomFactor,
                     .AspectFactor = p.live.AspectFactor,
                     .kind = p.display.Kind};
}

}  // namespace caelorim
