#pragma once
// The star catalogue: up to 25,000 stars as fixed-point directions, brightest first. The
// first 7,000 are compiled in; SKY8000.DAT and SKY10000.DAT add the next 8,000 and 10,000
// as bare little-endian records read straight into two memory blocks. The figure lines and
// the star names refer to stars by the same rank.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalog/sky_vector.hpp"

namespace caelorim {

inline constexpr int kBuiltInStars = 7000, kFirstFileStars = 8000, kSecondFileStars = 10000;
inline constexpr int kAllStars = kBuiltInStars + kFirstFileStars + kSecondFileStars;
inline constexpr int kStarRecordBytes = 6;
inline constexpr int kFirstFileBytes = kFirstFileStars * kStarRecordBytes;    // 48,000
inline constexpr int kSecondFileBytes = kSecondFileStars * kStarRecordBytes;  // 60,000
inline constexpr const char* kFirstStarFile = "SKY8000.DAT";
inline constexpr const char* kSecondStarFile = "SKY10000.DAT";

inline constexpr int kFigureLineCount = 744;
inline constexpr int kFigureGroupCount = 8;
inline constexpr int kStarNameCount = 301;  // "No Object", then star numbers 1..300

struct StarCatalogue {
  // Extension blocks (memory from the DOS memory pool), raw little-endian records, held from
  // loading to shut-down. Only the ranks that CatalogueLevel makes available are valid.
  const uint8_t* block8000 = nullptr;
  const uint8_t* block10000 = nullptr;
  uint8_t CatalogueLevel = 1;  // 1 built-in only, 2 with SKY8000.DAT, 3 with both files
};

// Ranks 0..6999.
extern const SkyVector BuiltInStars[kBuiltInStars];
// Line i joins the built-in stars of ranks FigureLines[0][i] and FigureLines[1][i]; the
// second array follows the first in memory.
extern const uint16_t FigureLines[2][kFigureLineCount];
// Group g (1..8) is lines FigureGroups[g - 1] up to, not including, FigureGroups[g].
extern const uint16_t FigureGroups[kFigureGroupCount + 1];
// Entry n (1..300) names star number n, the star of rank n - 1; entry 0 is "No Object".
extern const char* const StarNames[kStarNameCount];

// Number of stars a catalogue level makes available: 7,000, 15,000 or 25,000.
inline int AvailableStars(uint8_t level) {
  return level >= 3 ? kAllStars : level == 2 ? kBuiltInStars + kFirstFileStars : kBuiltInStars;
}

// Rank 0..6999; a rank outside gives a zero vector. Inline: the figure lines take two a
// line in the redraw.
inline SkyVector BuiltInStar(int rank) {
  if (rank < 0 || rank >= kBuiltInStars) return SkyVector{0, 0, 0};
  return BuiltInStars[rank];
}

// Rank 0..available - 1. Called for every star of every redraw, so it stays inline; a rank
// whose block is missing gives a zero vector (never drawn: it has no depth).
inline SkyVector StarVector(const StarCatalogue& catalogue, int rank) {
  if (static_cast<unsigned>(rank) < static_cast<unsigned>(kBuiltInStars)) {
    return BuiltInStars[rank];
  }
  const uint8_t* block;
  int record;
  if (rank < kBuiltInStars + kFirstFileStars) {
    block = catalogue.block8000;
    record = rank - kBuiltInStars;
  } else {
    block = catalogue.block10000;
    record = rank - kBuiltInStars - kFirstFileStars;
  }
  if (block == nullptr || rank < 0 || record >= kSecondFileStars) return SkyVector{0, 0, 0};
  const uint8_t* p = block + record * kStarRecordBytes;
  return SkyVector{static_cast<int16_t>(p[0] | (p[1] << 8)),
                   static_cast<int16_t>(p[2] | (p[3] << 8)),
                   static_cast<int16_t>(p[4] | (p[5] << 8))};
}

// Reads SKY8000.DAT and SKY10000.DAT into the given blocks (nullptr = block not granted),
// looking in each of `dirs` in order, and returns the new CatalogueLevel. SKY10000.DAT is
// only looked for when SKY8000.DAT was loaded. A file shorter than its full size counts as
// missing, so no block ever holds records that were not read.
uint8_t LoadStarFiles(StarCatalogue& catalogue, uint8_t* block8000, uint8_t* block10000,
                      std::span<const std::string> dirs);

// Where the star files are looked for: the current directory, then the program's data
// folders (the build's when it runs from its build folder, else the installed ones).
std::vector<std::string> StarFileDirectories();

}  // namespace caelorim
