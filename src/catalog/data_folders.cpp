/*
 * Chooses the folders searched for data files from where the running program lives. A program
 * under the build folder gets the build's data folder alone. Any other gets the folder reached
 * from its own bin folder, then the configured install folder unless that is the same path. The
 * build folder's links are resolved before comparing, because the executable's path comes with
 * links resolved.
 */
#include "catalog/data_folders.hpp"

#include <algorithm>
#include <system_error>

#include "build_paths.hpp"

namespace caelorim {

namespace fs = std::filesystem;

namespace {

bool IsInside(const fs::path& file, const fs::path& dir) {
  if (dir.empty()) return false;
  const fs::path rel = file.lexically_normal().lexically_relative(dir.lexically_normal());
  // Paths are compared lexically: /b/bin/x against /b gives "bin/x", which is inside, while /c/x
  // gives "../c/x", which is outside.
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::vector<fs::path> DataFolders(const fs::path& programFile, const DataLayout& layout) {
  if (IsInside(programFile, layout.buildDir)) return {layout.buildDataDir};
  std::vector<fs::path> folders{(programFile.parent_path() / layout.binToData).lexically_normal()};
  const fs::path configured = layout.installDataDir.lexically_normal();
  if (std::find(folders.begin(), folders.end(), configured) == folders.end()) {
    folders.push_back(configured);
  }
  return folders;
}

DataLayout ThisBuildsLayout() {
  return {CAELORIM_BUILD_DIR, CAELORIM_BUILD_DATA_DIR, CAELORIM_BIN_TO_DATA_DIR,
          CAELORIM_DATA_INSTALL_DIR};
}

std::vector<fs::path> ThisProgramsDataFolders() {
  DataLayout layout = ThisBuildsLayout();
  std::error_code ec;
  // The kernel gives the program's path with links resolved; so must the build folder be.
  if (fs::path real = fs::weakly_canonical(layout.buildDir, ec); !ec) layout.buildDir = real;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // An unreadable executable link leaves only the configured install folder to search.
  if (ec || self.empty()) return {layout.installDataDir};
  return DataFolders(self, layout);
}

}  // namespace caelorim
