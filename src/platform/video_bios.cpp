/*
 * Carries out the interrupt 10h mode-set and palette services on the card state in pc.video.
 * Offers says whether the installed card has a mode and which layout it uses. ApplyMode then
 * resets the sequencer and graphics controller, loads the default palette (plus the DAC on a VGA,
 * or the CRTC on a Hercules), clears the memory that layout uses unless told to keep it, and bumps
 * generation so a host redraws. Each public service first checks for Ctrl-Break, and a refused
 * mode returns before anything is changed.
 */
#include "platform/video_bios.hpp"

#include <algorithm>
#include <cstring>

#include "platform/pc.hpp"

namespace caelorim::platform {

namespace {

// Palette registers the BIOS loads with a mode: the 16 EGA colours, the two monochrome
// graphics modes' intensities, and one colour on black for CGA graphics.
constexpr uint8_t kEgaColours[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                     0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
constexpr uint8_t kMono350[16] = {0x00, 0x08, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00,
                                  0x00, 0x08, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00};

// 6845 values of a monochrome text screen, which the BIOS mode 7 set programs.
constexpr uint8_t kMdaText[12] = {0x61, 0x50, 0x52, 0x0F, 0x19, 0x06,
                                  0x19, 0x19, 0x02, 0x0D, 0x0B, 0x0C};

// layout is written even when false is returned, so callers read it only after a true result.
bool Offers(CardType card, uint8_t mode, ScreenLayout& layout) {
  switch (mode) {
    case 0:
    case 1:
    case 2:
    case 3:
      layout = ScreenLayout::Text;
      return card != CardType::Hercules;
    case 7:
      layout = ScreenLayout::Text;
      return card != CardType::Cga;
    case 6:
      layout = ScreenLayout::Cga640x200;
      return card != CardType::Hercules;
    case 0x0F:
      layout = ScreenLayout::Mono640x350;
      return card == CardType::Vga || card == CardType::Ega;
    case 0x10:
      layout = ScreenLayout::Planar640x350;
      return card == CardType::Vga || card == CardType::Ega;
    case 0x11:
      layout = ScreenLayout::Mono640x480;
      return card == CardType::Vga;
    case 0x12:
      layout = ScreenLayout::Planar640x480;
      return card == CardType::Vga;
    case 0x6A:
    case 0x29:
    case 0x5B:
    case 0x58:
      layout = ScreenLayout::Planar800x600;
      return card == CardType::Vga;
    default:
      return false;
  }
}

void LoadDefaultDac(VideoCard& v) {
  for (auto& e : v.dac) e = {0, 0, 0};
  // The 64 rgbRGB colours: primary bits worth 2/3, secondary bits 1/3 of full scale.
  for (int i = 0; i < 64; ++i) {
    // Each channel is 42 for its primary bit plus 21 for its secondary bit; e.g. i = 3Ch gives r =
    // 42+21 = 63, g = 21, b = 21. Entries 64..255 stay black.
    const int r = ((i >> 2) & 1) * 42 + ((i >> 5) & 1) * 21;
    const int g = ((i >> 1) & 1) * 42 + ((i >> 4) & 1) * 21;
    const int b = (i & 1) * 42 + ((i >> 3) & 1) * 21;
    v.dac[i] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
  }
}

void ResetRegisters(VideoCard& v) {
  // Map mask 0Fh enables all four planes, and bit mask FFh passes every bit; with the other
  // registers zero, PlainPlanarWrites holds after a mode set, so block writes take the
  // one-copy-per-plane path.
  v.seq = {};
  v.seq[2] = 0x0F;
  v.gc = {};
  v.gc[7] = 0x0F;
  v.gc[8] = 0xFF;
  v.latch = {};
  v.seqIndex = v.gcIndex = 0;
}

void ApplyMode(VideoCard& v, uint8_t mode, ScreenLayout layout, bool clear) {
  ResetRegisters(v);
  v.mode = mode;
  v.layout = layout;
  // The chart taken beside the old mode's memory no longer stands for the screen.
  v.fine.shown.clear();
  // attr takes its 16 colours from the EGA table unless the layout is one of the two monochrome
  // ones.
  const uint8_t* attrs = kEgaColours;
  uint8_t mono480[16] = {0};
  if (layout == ScreenLayout::Mono640x350) attrs = kMono350;
  if (layout == ScreenLayout::Mono640x480) {
    // Mode 11h shows colour 0 as black and every other number at full intensity 3Fh.
    std::fill(std::begin(mono480) + 1, std::end(mono480), uint8_t{0x3F});
    attrs = mono480;
  }
  std::copy(attrs, attrs + 16, v.attr.begin());
  v.attr[16] = 0;
  if (v.card == CardType::Vga) LoadDefaultDac(v);
  if (v.card == CardType::Hercules) {
    v.hercMode = 0x28;  // text, video on, blinking
    std::copy(std::begin(kMdaText), std::end(kMdaText), v.crtc.begin());
  }
  if (clear) {
    if (layout == ScreenLayout::Text) {
      // An empty text page: spaces in light grey.
      const uint32_t base = mode == 7 ? 0 : 0x8000;
      for (uint32_t i = 0; i < 4000; i += 2) {
        v.mono[base + i] = 0x20;
        v.mono[base + i + 1] = 0x07;
      }
    } else if (layout == ScreenLayout::Cga640x200) {
      // CGA memory is the B800h half of the window, so only indices 8000h and up are cleared.
      std::fill(v.mono.begin() + 0x8000, v.mono.end(), uint8_t{0});
    } else {
      std::fill(v.planes.begin(), v.planes.end(), uint8_t{0});
    }
  }
  ++v.generation;
}

}  // namespace

void ResetVideoCard(VideoCard& v, CardType card) {
  v.card = card;
  v.hercConfig = 0;
  const uint8_t mode = card == CardType::Hercules ? 7 : 3;
  ApplyMode(v, mode, ScreenLayout::Text, true);
}

void VideoSetMode(Pc& pc, uint8_t mode) {
  CheckBreak(pc);
  ScreenLayout layout{};
  // Bit 7 only asks to keep memory; it is stripped before the lookup, so 92h sets mode 12h without
  // a clear.
  const uint8_t number = mode & 0x7F;
  if (!Offers(pc.video.card, number, layout)) return;
  ApplyMode(pc.video, number, layout, (mode & 0x80) == 0);
}

uint8_t VideoGetMode(Pc& pc) {
  CheckBreak(pc);
  return pc.video.mode;
}

DisplayCombination VideoDisplayCombination(Pc& pc) {
  CheckBreak(pc);
  if (pc.video.card != CardType::Vga) return {};
  return {0x1A, 0x08, 0x00};  // VGA with an analogue colour display, no second display
}

EgaInformation VideoEgaInformation(Pc& pc) {
  CheckBreak(pc);
  const CardType card = pc.video.card;
  if (card != CardType::Vga && card != CardType::Ega) return {};
  return {0x00, 0x03, 0x00, 0x09};  // colour, 256 KB, no feature bits, enhanced display
}

void VideoSetPaletteRegisters(Pc& pc, const uint8_t table[17]) {
  CheckBreak(pc);
  VideoCard& v = pc.video;
  if (v.card != CardType::Vga && v.card != CardType::Ega) return;
  for (int i = 0; i < 16; ++i) v.attr[i] = table[i] & 0x3F;
  v.attr[16] = table[16];
  ++v.generation;
}

void VideoSetDacBlock(Pc& pc, uint8_t first, uint16_t count, const uint8_t* rgb) {
  CheckBreak(pc);
  VideoCard& v = pc.video;
  if (v.card != CardType::Vga) return;
  // Entries past 255 are dropped: first 250 with count 10 changes only 250..255. Each byte is cut
  // to 6 bits.
  for (int i = 0; i < count && first + i < 256; ++i) {
    for (int c = 0; c < 3; ++c) v.dac[first + i][c] = rgb[i * 3 + c] & 0x3F;
  }
  ++v.generation;
}

uint16_t VesaSetMode(Pc& pc, uint16_t mode) {
  CheckBreak(pc);
  VideoCard& v = pc.video;
  if (v.card != CardType::Vga) return 0x4F02;
  const bool keep = (mode & 0x8000) != 0;
  const uint16_t number = mode & 0x7FFF;
  ScreenLayout layout{};
  // 102h maps to BIOS mode 6Ah. Other numbers below 100h are tried as BIOS modes. Anything else
  // returns 014Fh and leaves the card as it was.
  if (number == 0x102) {
    ApplyMode(v, 0x6A, ScreenLayout::Planar800x600, !keep);
    return 0x004F;
  }
  if (number < 0x100 && Offers(v.card, static_cast<uint8_t>(number), layout)) {
    ApplyMode(v, static_cast<uint8_t>(number), layout, !keep);
    return 0x004F;
  }
  return 0x014F;
}

}  // namespace caelorim::platform
