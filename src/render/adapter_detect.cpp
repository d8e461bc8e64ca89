/*
 * Classifies the display adapter from two video BIOS probes and the video mode in effect on entry.
 */
#include "render/adapter_detect.hpp"

#include "platform/pc.hpp"

namespace caelorim {

DetectedAdapter DetectAdapter(platform::Pc& pc) {
  DetectedAdapter found;
  found.StartVideoMode = platform::VideoGetMode(pc);
  if (platform::VideoDisplayCombination(pc).al == 0x1A) {
    found.Kind = DisplayKind::Vga;
  } else if (platform::VideoEgaInformation(pc).bl != 0x10) {
    found.Kind = DisplayKind::Ega;
  } else {
    found.Kind = found.StartVideoMode == 7 ? DisplayKind::Hercules : DisplayKind::Cga;
  }
  return found;
}

}  // namespace caelorim
