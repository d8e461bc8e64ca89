#pragma once
// Stars that move: each catalogue star carried from 2000 along its straight path through
// space, as ERFA's starpm carries it (proper motion, parallax, radial velocity and the
// change in the light's travel time). Only the precise sky moves its stars; the star files
// themselves stay as they are, and the moved vectors are kept beside them.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"
#include "catalog/star_catalogue.hpp"

namespace caelorim {

struct SpaceMotion {
  double PmRa = 0.0;            // mas a year across the sky (the motion in RA times cos dec)
  double PmDec = 0.0;           // mas a year
  double Parallax = 0.0;        // mas; 0 when unknown (no light-time, no radial motion)
  double RadialVelocity = 0.0;  // km/s, positive receding
};

// The direction `years` Julian years (of terrestrial time) after 2000 of a star whose unit
// direction in 2000 is `unit`.
void MoveStar(const double unit[3], const SpaceMotion& m, double years, double out[3]);

// The motions of the catalogue, ready for moving all of it at once: each star's motion as a
// rate across the sky (radians a year in the frame of 2000) and its distance in light-years
// (0 when unknown). The catalogue gives no radial velocities.
struct StarMotionTable {
  std::vector<Vec3f> Unit;  // the catalogue's directions
  std::vector<Vec3f> Rate;
  std::vector<float> LightYears;
  // How far the change in light-time moves the star, over the square of the years: twice
  // the shift, radians (the light-time is worked out only where it shows).
  std::vector<float> LightTimeShift;
  double Fastest = 0.0;  // the largest rate, radians a year
};

// From SKYMOVE.DAT's bytes for the first `count` stars of the catalogue (empty when the file
// was not there: the stars then stand still).
StarMotionTable MakeStarMotionTable(const StarCatalogue& catalogue, int count,
                                    std::span<const uint8_t> motionFile);

// The moved catalogue: 25,000 vectors laid out as the star files are (ranks 7,000 on are
// little-endian records, the star files' own form), for the instant `Years` after 2000.
struct MovedStars {
  std::vector<SkyVector> Vectors;
  double Years = NAN;
  int Count = 0;
};

// Moves the stars to `years` unless they were moved to an instant so near that no star's
// vector would change by half a unit (which no chart can show). Returns whether it moved them.
bool MoveStars(const StarCatalogue& catalogue, const StarMotionTable& table, double years,
               MovedStars& moved);

}  // namespace caelorim
