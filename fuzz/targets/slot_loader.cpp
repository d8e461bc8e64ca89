// Any bytes as the start-up slot file (80 bytes are a block; shorter is no block): the
// program starts from it, draws, takes a few keys that redraw with its values, and shuts down.
#include <fstream>

#include "run_program.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const caelorim::fuzz::ScratchFolder folder("slot");
  if (size > 160) return 0;  // the loader reads 80 bytes; more says nothing new
  {
    std::ofstream f(folder.path() / "CAELORIM.CF0", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  caelorim::fuzz::RunProgramOnce(folder.path(), {"0"}, {"Right", "z", "F1", "x"});
  return 0;
}
