// Any bytes as the two star files (repeated to their full sizes, so that both load): every
// star plots, the labels and the read-out point at them, and the program shuts down cleanly.
#include <fstream>

#include "catalog/star_catalogue.hpp"
#include "run_program.hpp"

namespace {

void WriteRepeated(const std::filesystem::path& file, const uint8_t* data, size_t size,
                   size_t length) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  for (size_t i = 0; i < length; ++i) f.put(static_cast<char>(data[i % size]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const caelorim::fuzz::ScratchFolder folder("stars");
  if (size == 0) return 0;
  WriteRepeated(folder.path() / caelorim::kFirstStarFile, data, size, caelorim::kFirstFileBytes);
  WriteRepeated(folder.path() / caelorim::kSecondStarFile, data, size, caelorim::kSecondFileBytes);
  caelorim::fuzz::RunProgramOnce(folder.path(), {"N"}, {"Right", "z", "F3"},
                                 [](caelorim::Program& p) {
                                   p.settings.StarCount = caelorim::kAllStars;
                                   p.settings.StarLabels = 1;
                                 });
  return 0;
}
