#pragma once
// Where the program's data files (the optional star files) are kept. A program still in its
// build folder uses the build's data folder; an installed one uses the data folder beside its
// own bin folder, so that a tree installed under any prefix finds its own files and never a
// build folder that happens to be on the machine.
#include <filesystem>
#include <vector>

namespace caelorim {

struct DataLayout {
  std::filesystem::path buildDir;        // the build folder the program was made in
  std::filesystem::path buildDataDir;    // its data folder
  std::filesystem::path binToData;       // the data folder seen from the installed bin folder
  std::filesystem::path installDataDir;  // the data folder under the configured prefix
};

// The data folders, in search order, for a program file at programFile (absolute).
std::vector<std::filesystem::path> DataFolders(const std::filesystem::path& programFile,
                                               const DataLayout& layout);

// The layout this build was configured with.
DataLayout ThisBuildsLayout();

// The data folders of the running program, found from /proc/self/exe; the configured
// install folder alone when that cannot be read.
std::vector<std::filesystem::path> ThisProgramsDataFolders();

}  // namespace caelorim
