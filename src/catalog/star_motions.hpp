#pragma once
// The stars' own motions, SKYMOVE.DAT: for each of the 25,000 ranks its proper motion across
// the sky in right ascension (times the cosine of the declination) and in declination, in
// mas a year, and its parallax in tenths of a mas, as three little-endian signed words.
// Generated with the star files from the same catalogue; read only by the precise sky.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalog/star_catalogue.hpp"

namespace caelorim {

inline constexpr const char* kStarMotionFile = "SKYMOVE.DAT";
inline constexpr int kStarMotionBytes = kAllStars * 6;

struct StarMotionRecord {
  int16_t PmRa = 0, PmDec = 0;  // mas a year
  int16_t Parallax = 0;         // tenths of a mas
};

// The whole file from the first of `dirs` that has it; empty when none has all of it.
std::vector<uint8_t> ReadStarMotions(std::span<const std::string> dirs);

// Rank 0 .. 24,999 of the file's bytes; zeros outside them.
StarMotionRecord StarMotionAt(std::span<const uint8_t> file, int rank);

}  // namespace caelorim
