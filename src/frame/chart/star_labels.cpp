/*
 * Draws the star labels and the Find label from the built-in star vectors only, with the file
 * blocks left null. In the precise mode these are the moved vectors, so the labels sit on the
 * stars as drawn.
 */
#include "frame/chart/star_labels.hpp"

#include "frame/chart/context.hpp"
#include "frame/program.hpp"
#include "layers/star_labels_layer.hpp"

namespace caelorim {

namespace {

// Labels belong to the compiled-in stars only.
StarSources LabelSources(const Program& p) {
  return StarSources{ChartStars(p).builtIn, nullptr, nullptr};
}

}  // namespace

void DrawChartStarLabels(Program& p) {
  DrawStarLabels(ChartContext(p), LabelSources(p), p.settings.StarLabels, p.settings.StarLabelLevel,
                 p.settings.TextColour);
}

void DrawChartFindLabel(Program& p) {
  // Find sets MarkedStar to the found star's rank plus one.
  DrawFindLabel(ChartContext(p), LabelSources(p), p.flags.MarkedStar);
}

}  // namespace caelorim
