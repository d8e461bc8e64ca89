#pragma once
// The observer's horizon: a great circle of 73 fixed-point points kept from the last time
// the frame moved, so that drawing it needs no floating point, with the compass points on
// it, the zenith mark and altitude marks up the vertical through the chart centre.
#include <array>
#include <cstdint>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"
#include "render/draw_context.hpp"

namespace caelorim {

inline constexpr int kHorizonPoints = 73;  // every 5 degrees, the last repeating the first

struct HorizonRecord {
  // The north and east points at half length (16380), so that their differences fit a word.
  std::array<int16_t, 6> HorizonBase{};
  // Point k lies 5k degrees from north toward east; length about 32760.
  std::array<SkyVector, kHorizonPoints> HorizonCircle{};
};

// Rebuilds the circle from the north and east points of the frame.
void BuildHorizon(HorizonRecord& h, const ViewFrame& frame);

// The layer: mode 0 nothing, 1 circle and compass letters, 2 also the zenith mark, 3 also
// the altitude marks at 15 .. 75 degrees above the chart centre's azimuth.
void DrawHorizon(const DrawContext& d, const HorizonRecord& h, const ViewFrame& frame,
                 int horizonMode);

}  // namespace caelorim
