#pragma once
// The midpoint recurrences that walk a quarter of an ellipse with half-axes a and b, the
// canvas's and the finer chart's alike: each point (x, y) of the quarter goes to plot, which
// mirrors it into the other three. 64-bit terms give the 32-bit recurrences' values for every
// radius the chart uses and cannot overflow on any other.
#include <cstdint>

namespace caelorim {

template <typename Plot>
void WalkEllipseQuarter(int64_t a, int64_t b, Plot&& plot) {
  const int64_t a2 = a * a, b2 = b * b;
  int64_t x = 0, y = b;
  int64_t p = 0, q = 2 * a2 * b;
  int64_t d = b2 - a2 * b + a2 / 4;
  while (p < q) {
    plot(x, y);
    if (d > 0) {
      --y;
      q -= 2 * a2;
      d -= q;
    }
    ++x;
    p += 2 * b2;
    d += b2 + p;
  }
  d += (3 * (a2 - b2) / 2 - (p + q)) / 2;
  while (y >= 0) {
    plot(x, y);
    if (d < 0) {
      ++x;
      p += 2 * b2;
      d += p;
    }
    --y;
    q -= 2 * a2;
    d += a2 - q;
  }
}

}  // namespace caelorim
