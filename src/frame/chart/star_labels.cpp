#include "frame/chart/star_labels.hpp"

#include "frame/chart/context.hpp"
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
  DrawStarLabels(ChartContext(p), LabelSources(), p.settings.StarLabels, p.settings.StarLabelLevel,
                 p.settings.TextColour);
}

void DrawChartFindLabel(Program& p) {
  DrawFindLabel(ChartContext(p), LabelSources(), p.flags.MarkedStar);
}

}  // namespace caelorim
