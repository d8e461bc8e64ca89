/*
 * Reads the star-motion file whole from the first folder that holds it, and decodes each rank's
 * six-byte record as three little-endian signed words.
 */
#include "catalog/star_motions.hpp"

#include <cstdio>

namespace caelorim {

std::vector<uint8_t> ReadStarMotions(std::span<const std::string> dirs) {
  for (const std::string& dir : dirs) {
    const std::string path =
        (dir.empty() || dir == ".") ? std::string(kStarMotionFile) : dir + "/" + kStarMotionFile;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) continue;
    std::vector<uint8_t> bytes(kStarMotionBytes);
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // A short file in the first folder found ends the search empty, and later folders are not
    // tried.
    if (got == bytes.size()) return bytes;
    return {};
  }
  return {};
}

StarMotionRecord StarMotionAt(std::span<const uint8_t> file, int rank) {
  // A rank past the end, or any rank of an empty file, gives a zero record.
  if (rank < 0 || static_cast<size_t>(rank + 1) * 6 > file.size()) return {};
  const uint8_t* p = file.data() + static_cast<size_t>(rank) * 6;
  const auto word = [p](int k) { return static_cast<int16_t>(p[2 * k] | (p[2 * k + 1] << 8)); };
  return StarMotionRecord{word(0), word(1), word(2)};
}

}  // namespace caelorim
