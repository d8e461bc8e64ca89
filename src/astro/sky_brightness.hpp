#pragma once
// How bright the sky background is: a grey level from how high the Sun stands, and faint
// moonlight once the Sun is far enough below the horizon for the sky to be dark.
#include <cstdint>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"

namespace caelorim {

// The grey levels, brightest first; 0 is the black night sky.
inline constexpr uint8_t kSkyGreyDay = 10;
inline constexpr uint8_t kSkyGreyLowSun = 9;
inline constexpr uint8_t kSkyGreySunrise = 8;
inline constexpr uint8_t kSkyGreyCivil = 6;
inline constexpr uint8_t kSkyGreyDeepTwilight = 5;
inline constexpr uint8_t kSkyGreyMoonlit = 4;
inline constexpr uint8_t kSkyGreyNight = 0;

// The grey level for the sines of the Sun's and the Moon's altitudes. Every bound is strict:
// a value on a bound gets the darker level. The Moon counts only once the Sun is below
// about -18 degrees.
uint8_t SkyGreyFromSines(float sunSine, float moonSine);

// The same from the bodies' run-time vectors and the observer's zenith.
uint8_t ComputeSkyGrey(const SkyVector& sun, const SkyVector& moon, const Vec3f& zenith);

}  // namespace caelorim
