#include "catalog/star_catalogue.hpp"

#include <cstdio>
#include <cstring>

#include "catalog/data_folders.hpp"

namespace caelorim {

namespace {

// Fills `block` with the whole of `name` from the first directory that has it. The block is
// cleared first, so a file that turns out short leaves zeros behind it, never stale memory;
// the file then counts as missing.
bool ReadWholeFile(const char* name, uint8_t* block, size_t size,
                   std::span<const std::string> dirs) {
  std::memset(block, 0, size);
  for (const std::string& dir : dirs) {
    const std::string path = (dir.empty() || dir == ".") ? std::string(name) : dir + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) continue;
    const size_t got = std::fread(block, 1, size, f);
    std::fclose(f);
    if (got == size) return true;
    std::memset(block, 0, size);
    return false;
  }
  return false;
}

}  // namespace

uint8_t LoadStarFiles(StarCatalogue& catalogue, uint8_t* block8000, uint8_t* block10000,
                      std::span<const std::string> dirs) {
  // The second block is only asked for once the first one is granted.
  uint8_t level = 1;
  if (block8000 != nullptr) {
    catalogue.block8000 = block8000;
    level = 2;
    if (block10000 != nullptr) {
      catalogue.block10000 = block10000;
      level = 3;
    }
  }
  if (level == 1) {
    catalogue.CatalogueLevel = 1;
    return 1;
  }
  if (!ReadWholeFile(kFirstStarFile, block8000, kFirstFileBytes, dirs)) {
    catalogue.CatalogueLevel = 1;  // SKY10000.DAT is not even looked for
    return 1;
  }
  if (level == 3 && !ReadWholeFile(kSecondStarFile, block10000, kSecondFileBytes, dirs)) {
    level = 2;
  }
  catalogue.CatalogueLevel = level;
  return level;
}

std::vector<std::string> StarFileDirectories() {
  std::vector<std::string> dirs{"."};
  for (const auto& folder : ThisProgramsDataFolders()) dirs.push_back(folder.string());
  return dirs;
}

}  // namespace caelorim
