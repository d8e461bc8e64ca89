#include "astro/sky_brightness.hpp"

#include "astro/bodies.hpp"

namespace caelorim {

// The sines are floats but the bounds are compared in double, as the float is widened to
// meet them; a float lying just above a bound (0.1f is one) therefore counts as above it.
uint8_t SkyGreyFromSines(float sunSine, float moonSine) {
  const double s = sunSine;
  if (s > -0.31) {                        // Sun above about -18 degrees: it alone lights the sky
    if (s > 0.1) return kSkyGreyDay;      // above 5.7 degrees
    if (s > 0.05) return kSkyGreyLowSun;  // above 2.9 degrees
    if (s > 0.0) return kSkyGreySunrise;  // above the horizon
    if (s > -0.05) return kSkyGreyCivil;  // down to -2.9 degrees
    return kSkyGreyDeepTwilight;
  }
  return static_cast<double>(moonSine) > 0.0 ? kSkyGreyMoonlit : kSkyGreyNight;
}

uint8_t ComputeSkyGrey(const SkyVector& sun, const SkyVector& moon, const Vec3f& zenith) {
  return SkyGreyFromSines(SineOfAltitude(sun, zenith), SineOfAltitude(moon, zenith));
}

}  // namespace caelorim
