#include "layers/figures_layer.hpp"

#include <algorithm>

#include "catalog/star_catalogue.hpp"
#include "render/lines.hpp"

namespace caelorim {

namespace {

// Colour per group 1..8: the main figures in colour 6, then two groups in 1, one in 7, and
// the faint remainder in 8.
constexpr int kGroupColour[kFigureGroupCount] = {6, 6, 1, 1, 7, 8, 8, 8};

}  // namespace

int FigureLinesShown(int conLineLevel) {
  if (conLineLevel < 1) return 0;
  // A level read from a damaged slot file must not index past the group bounds.
  return FigureGroups[std::min(conLineLevel, kFigureGroupCount)];
}

void DrawFigures(const DrawContext& d, int conLineLevel, const SkyVector* stars) {
  const int shown = FigureLinesShown(conLineLevel);
  for (int group = 0; group < kFigureGroupCount && FigureGroups[group] < shown; ++group) {
    SelectColour(d.pen, d.canvas, kGroupColour[group]);
    DrawStarLines(d.canvas, d.pen, d.at, d.basis, d.geometry, d.inflate, FigureLines,
                  FigureGroups[group], std::min<int>(FigureGroups[group + 1], shown), stars);
  }
}

}  // namespace caelorim
