#pragma once
// The state of the display adapter: video memory (A000h planes, B000h..BFFFFh for CGA and
// Hercules), the VGA/EGA sequencer and graphics controller, the palette, and the Hercules
// ports. The BIOS (video_bios.hpp), the memory and port access (video_memory.hpp) and the
// scan-out (scan_out.hpp) act on it.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/fine_screen.hpp"

namespace caelorim::platform {

enum class CardType : uint8_t { Vga, Ega, Cga, Hercules };

// How the current mode lays out its pixels; chosen by the mode set.
enum class ScreenLayout : uint8_t {
  Text,           // no pixels: shown as a black screen
  Planar640x480,  // 12h
  Planar800x600,  // 6Ah, 29h, 5Bh, 58h, VESA 102h
  Planar640x350,  // 10h
  Mono640x480,    // 11h
  Mono640x350,    // 0Fh
  Cga640x200,     // 6
  Hercules,       // graphics switched on through ports 3BFh/3B8h
};

inline constexpr int kPlaneSize = 0x10000;
inline constexpr uint32_t kMonoBase = 0xB0000;  // start of the B000h..BFFFh window
inline constexpr int kMonoSize = 0x10000;

struct VideoCard {
  CardType card = CardType::Vga;
  uint8_t mode = 3;  // BIOS mode number, as video function 0Fh reports it
  ScreenLayout layout = ScreenLayout::Text;

  std::vector<uint8_t> planes = std::vector<uint8_t>(4 * kPlaneSize);  // plane p at p*64K
  std::vector<uint8_t> mono = std::vector<uint8_t>(kMonoSize);         // B0000h..BFFFFh
  std::array<uint8_t, 4> latch{};

  uint8_t seqIndex = 0;
  std::array<uint8_t, 8> seq{};  // [2] map mask
  uint8_t gcIndex = 0;
  // [0] set/reset, [1] enable set/reset, [2] colour compare, [3] rotate/function,
  // [4] read map select, [5] mode, [6] misc, [7] colour don't care, [8] bit mask
  std::array<uint8_t, 9> gc{};

  std::array<uint8_t, 17> attr{};  // attribute (EGA palette) registers 0..15 and overscan
  std::array<std::array<uint8_t, 3>, 256> dac{};  // 6-bit red, green, blue (VGA only)

  uint8_t hercConfig = 0;          // port 3BFh
  uint8_t hercMode = 0;            // port 3B8h
  uint8_t crtcIndex = 0;           // port 3B4h
  std::array<uint8_t, 18> crtc{};  // 6845 registers through port 3B5h

  // The chart K times finer beside video memory, when the program draws one.
  FineScreen fine;

  // Bumped on every write to video memory, the palette, or a mode or port change that
  // alters what is shown; a host presents only when it moved.
  uint64_t generation = 1;
};

}  // namespace caelorim::platform
