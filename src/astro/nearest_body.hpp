#pragma once
// The Sun, the Moon or the planet drawn under a canvas point.
#include <cstdint>
#include <span>

#include "astro/bodies.hpp"

namespace caelorim {

inline constexpr int kNoBody = 20;

// The body (0..10) whose chart position lies within 2.83 pixels of (x, y); the last one in
// body order when several do, kNoBody when none does. Bodies off the chart and the Earth
// sit at (1000, 1000), beyond every canvas point.
int NearestBody(int16_t x, int16_t y, std::span<const BodyXY> bodyScreen);

}  // namespace caelorim
