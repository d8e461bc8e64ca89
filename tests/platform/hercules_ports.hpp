#pragma once

#include <cstdint>

#include "platform/pc.hpp"
#include "platform/video_memory.hpp"

namespace caelorim::platform {

// Puts a Hercules card into 720 x 348 graphics through its ports alone, the way a program
// that knows the card does it, showing the first page or the second.
inline void ProgramHerculesGraphics(Pc& pc, bool secondPage) {
  const uint8_t crtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
  OutPort(pc, 0x3BF, 3);
  for (uint8_t i = 0; i < 12; ++i) {
    OutPort(pc, 0x3B4, i);
    OutPort(pc, 0x3B5, crtc[i]);
  }
  OutPort(pc, 0x3B8, secondPage ? 0x8A : 0x0A);
}

}  // namespace caelorim::platform
