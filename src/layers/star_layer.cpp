#include "layers/star_layer.hpp"

#include "frame/pointer.hpp"
#include "frame/program.hpp"
#include "render/star_plot.hpp"

namespace caelorim {

void DrawStarLayer(Program& p, platform::Pc& pc) {
  // A long layer: let the pointer follow the mouse while it draws.
  if (p.settings.MouseLevel != 0) RefreshPointer(p, pc);
  const StarSources sources{BuiltInStars, p.stars.block8000, p.stars.block10000};
  const StarView view{p.viewBasis, p.geometry, p.settings.Inflate != 0};
  const int available = AvailableStars(p.flags.CatalogueLevel);
  const int count = p.settings.StarCount < available ? p.settings.StarCount : available;
  PlotStars(p.canvas, sources, view, count, p.display.Kind);
}

}  // namespace caelorim
