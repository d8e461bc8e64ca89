#include "frame/chart/star_labels.hpp"

#include "frame/program.hpp"
#include "layers/star_labels_layer.hpp"

namespace caelorim {

namespace {

// Labels belong to the compiled-in stars only.
StarSources LabelSources() {
  return StarSources{BuiltInStars, nullptr, nullptr};
}

}  // namespace

void DrawChartStarLabels(Program& p) {
  const StarSources sources = LabelSources();
  const StarView view{p.viewBasis, p.geometry, p.settings.Inflate != 0};
  const StarLabelDraw d{p.canvas, p.pen, p.penPoints, sources, view};
  DrawStarLabels(d, p.settings.StarLabels, p.settings.StarLabelLevel, p.settings.TextColour);
}

void DrawChartFindLabel(Program& p) {
  const StarSources sources = LabelSources();
  const StarView view{p.viewBasis, p.geometry, p.settings.Inflate != 0};
  const StarLabelDraw d{p.canvas, p.pen, p.penPoints, sources, view};
  DrawFindLabel(d, p.flags.MarkedStar);
}

}  // namespace caelorim
