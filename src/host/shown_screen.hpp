#pragma once
#include <cstdint>
#include <vector>

namespace caelorim::platform {
struct Pc;
}

namespace caelorim::host {

// What the frame on show was made from, for a host that draws only when the screen has
// changed. The video generation, bumped by every write, rules out most passes at once; the
// memory itself settles the rest, because the program takes its pointer off and puts it
// back every pass, which writes video memory without changing it and must not cost a frame.
class ShownScreen {
 public:
  // Video memory has been written since the screen was last taken.
  bool Written(const platform::Pc& pc) const;
  // Takes the screen as now shown; false when its memory, palette, mode and scale are those
  // of the screen taken before.
  bool Take(const platform::Pc& pc);

 private:
  uint64_t generation_ = 0;
  std::vector<uint8_t> memory_;
};

}  // namespace caelorim::host
