/*
 * Turns the program's arguments into a settings slot, a display kind, a plane mode and an SVGA
 * chip. It starts from the detected adapter and chip, and later arguments override earlier ones.
 */
#include "frame/command_line.hpp"

namespace caelorim {

CommandLineChoice ReadCommandLine(const std::vector<std::string>& args, DisplayKind detected,
                                  uint8_t svgaChip) {
  CommandLineChoice c;
  c.kind = detected;
  c.svgaChip = svgaChip;
  for (const std::string& a : args) {
    if (a.empty()) continue;
    const unsigned char first = static_cast<unsigned char>(a[0]);
    // A leading digit picks settings slot 0 to 9, and the rest of that argument is ignored.
    if (first >= '0' && first <= '9') {
      c.slot = first - '0';
      continue;
    }
    // Keep the low five bits and add 64: lower-case letters count as capitals.
    switch ((first & 31) + 64) {
      case 'C':
        c.kind = DisplayKind::Cga;
        break;
      case 'E':
        c.kind = DisplayKind::Ega;
        break;
      case 'H':
        c.kind = DisplayKind::Hercules;
        break;
      case 'M':
        c.singlePlane = true;
        break;
      case 'N':
        c.slot = kNoSlot;
        break;
      case 'S': {
        c.kind = DisplayKind::Svga;
        const char second = a.size() > 1 ? a[1] : '\0';
        // Only a second character from 2 to 5 picks that chip. For example, 'S3' gives chip 3,
        // while 'S9' or a bare 'S' gives chip 1.
        c.svgaChip = (second >= '2' && second <= '5') ? static_cast<uint8_t>(second - '0') : 1;
        break;
      }
      case 'V':
        c.kind = DisplayKind::Vga;
        break;
      default:
        break;
    }
  }
  // CGA and Hercules always end up single-plane, whatever the arguments said.
  if (c.kind == DisplayKind::Cga || c.kind == DisplayKind::Hercules) c.singlePlane = true;
  return c;
}

}  // namespace caelorim
