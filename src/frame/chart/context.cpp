/*
 * Builds what the layers draw from. A DrawContext bundles the canvas, pen, pen points, geometry,
 * view basis and projection settings. The star sources point into the moved star vectors in the
 * precise mode and at the catalogue otherwise.
 */
#include "frame/chart/context.hpp"

#include <bit>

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

StarSources ChartStars(const Program& p) {
  const std::vector<SkyVector>& moved = p.precise.movedStars.Vectors;
  // The moved vectors are used only when the precise mode is on and they hold exactly kAllStars
  // entries. A list of any other size falls back to the catalogue.
  if (!p.precise.On || moved.size() != static_cast<size_t>(kAllStars)) {
    return StarSources{BuiltInStars, p.stars.block8000, p.stars.block10000};
  }
  // The blocks hold little-endian records, which the vectors are in memory.
  static_assert(std::endian::native == std::endian::little);
  const auto* bytes = reinterpret_cast<const uint8_t*>(moved.data());
  // Each file block starts at its first rank times the record size. block8000 starts after the
  // built-in stars, and block10000 after those and the first file's stars. A block the catalogue
  // lacks stays null here as well.
  return StarSources{
      moved.data(), p.stars.block8000 ? bytes + kBuiltInStars * kStarRecordBytes : nullptr,
      p.stars.block10000 ? bytes + (kBuiltInStars + kFirstFileStars) * kStarRecordBytes : nullptr};
}

}  // namespace caelorim
