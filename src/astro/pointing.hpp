#pragma once
// The way back from the chart to the sky: the direction and the equatorial coordinates of
// a canvas point and its altitude and azimuth. What is drawn there is found by
// astro/nearest_body.hpp (the Sun, the Moon and the planets) and render/nearest_object.hpp
// (stars and Messier objects, found by projecting them).
#include <cstdint>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"

namespace caelorim {

// What the last PointToSky found. TargetVector is also the direction a left click centres.
struct PointingState {
  int16_t PointedX = 0, PointedY = 0;  // the canvas point last pointed at
  SkyVector TargetVector{};            // unit 32760, equatorial frame of 2000
  double PointerRA = -1.0;             // hours 0..24, -1 when the point is off the sky
  double PointerDec = 0.0;             // degrees
};

// What PointToSky reads of the view and the display.
struct PointingView {
  Vec3f viewDir, viewUp, viewLeft;
  int16_t CentreX = 0, CentreY = 0;
  ViewScaling scaling;
  bool Inflate = false;
  bool PrecessFlag = false;
  double Centuries2000 = 0.0;
  // The precise mode's rotation into the true equator and equinox of date, for coordinates
  // of date at every instant; none in the default mode.
  const Rotation* ToDate = nullptr;
};

// Plain radius over shown radius of the inflated projection, scaled by 30000; entry k for
// the shown radius (k + 40) / 100 up to k = 79 and (k + 160) / 200 from k = 80 on.
inline constexpr int kInverseInflationCount = 140;
extern const int16_t InverseInflation[kInverseInflationCount];

// The table entry that undoes the inflation at shown radius rho (in units of the plain
// hemisphere's radius), or -1 where the table has none (the centre region below 0.395 and
// beyond 1.495).
int InverseInflationIndex(double rho);

// Fills `out` for canvas point (x, y). Off the sky (outside the projected hemisphere) only
// PointedX, PointedY and PointerRA = -1 change.
void PointToSky(PointingState& out, int16_t x, int16_t y, const PointingView& view);

// Altitude (-90..90) and azimuth (0..360, north through east) in degrees of a direction.
struct HorizonPosition {
  double altitude = 0.0, azimuth = 0.0;
};
HorizonPosition HorizonCoordinates(const SkyVector& v, const ViewFrame& frame);

}  // namespace caelorim
