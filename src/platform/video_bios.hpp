#pragma once
// The video BIOS services the program calls (interrupt 10h). Each checks for Ctrl-Break.
// A mode the installed card does not offer leaves the card as it was.
#include <cstdint>

namespace caelorim::platform {

struct Pc;
struct VideoCard;
enum class CardType : uint8_t;

// The card as it comes up at power-on: text mode 3 (7 on a Hercules), default registers.
void ResetVideoCard(VideoCard& v, CardType card);

// Function 0: set mode. Bit 7 of mode keeps video memory as it is.
void VideoSetMode(Pc& pc, uint8_t mode);
// Function 0Fh: the current mode number (AL).
uint8_t VideoGetMode(Pc& pc);

// Function 1Ah, subfunction 00h. al is 1Ah when the BIOS answers (VGA only); bl and bh are
// the active and alternate display codes. Without an answer al stays 00h.
struct DisplayCombination {
  uint8_t al = 0, bl = 0, bh = 0;
};
DisplayCombination VideoDisplayCombination(Pc& pc);

// Function 12h with BL = 10h: EGA information. bl comes back changed (the memory size
// code) on an EGA or VGA; otherwise all registers are returned as given.
struct EgaInformation {
  uint8_t bh = 0, bl = 0x10, ch = 0, cl = 0;
};
EgaInformation VideoEgaInformation(Pc& pc);

// Function 1002h: the 16 palette registers and the overscan register from 17 bytes.
void VideoSetPaletteRegisters(Pc& pc, const uint8_t table[17]);
// Function 1012h: count DAC registers from first on, three 6-bit bytes each (VGA only).
void VideoSetDacBlock(Pc& pc, uint8_t first, uint16_t count, const uint8_t* rgb);

// VESA function 4F02h: returns AX, 004Fh when the mode was set (102h is 800 x 600, 16
// colours); a card without the VESA BIOS returns AX unchanged (4F02h).
uint16_t VesaSetMode(Pc& pc, uint16_t mode);

}  // namespace caelorim::platform
