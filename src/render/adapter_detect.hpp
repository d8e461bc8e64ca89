#pragma once
// Which display adapter is installed, asked of the video BIOS before anything is changed.
#include <cstdint>

#include "render/canvas.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

struct DetectedAdapter {
  uint8_t StartVideoMode = 3;
  DisplayKind Kind = DisplayKind::Vga;
};

// VGA when the display combination call answers, EGA when the EGA information call does,
// else Hercules in mode 7 and CGA otherwise. SVGA is never detected.
DetectedAdapter DetectAdapter(platform::Pc& pc);

}  // namespace caelorim
