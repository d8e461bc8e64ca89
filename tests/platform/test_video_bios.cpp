// Mode sets per card, the identification calls, palette loads and the scan-out of each mode.
#include <gtest/gtest.h>

#include "hercules_ports.hpp"
#include "platform/pc.hpp"

namespace caelorim::platform {
namespace {

// One expected outcome: whether a mode set on this card takes effect or is ignored.
struct ModeCase {
  CardType card;
  uint8_t mode;
  bool offered;
};

// Which card offers which mode: EGA has no 11h/12h, CGA no planar modes, the Hercules
// BIOS knows only mode 7.
TEST(VideoSetMode, SetsOnlyTheModesTheCardOffers) {
  const ModeCase cases[] = {
      {CardType::Vga, 0x12, true},       {CardType::Vga, 0x11, true},
      {CardType::Vga, 0x10, true},       {CardType::Vga, 0x6A, true},
      {CardType::Vga, 0x58, true},       {CardType::Vga, 0x13, false},
      {CardType::Ega, 0x10, true},       {CardType::Ega, 0x0F, true},
      {CardType::Ega, 0x12, false},      {CardType::Ega, 0x11, false},
      {CardType::Cga, 0x06, true},       {CardType::Cga, 0x10, false},
      {CardType::Cga, 0x07, false},      {CardType::Hercules, 0x07, true},
      {CardType::Hercules, 0x06, false}, {CardType::Hercules, 0x03, false},
  };
  for (const ModeCase& c : cases) {
    Pc pc({.card = c.card});
    const uint8_t before = VideoGetMode(pc);
    VideoSetMode(pc, c.mode);
    // A refused mode leaves the earlier mode in place, so the mode read back is the one read
    // before the call.
    EXPECT_EQ(VideoGetMode(pc), c.offered ? c.mode : before)
        << static_cast<int>(c.card) << " mode " << static_cast<int>(c.mode);
  }
}

TEST(VideoSetMode, ClearsMemoryUnlessBitSevenIsSet) {
  Pc pc;
  VideoSetMode(pc, 0x12);
  WriteVideoByte(pc, 0xA000, 100, 0x55);
  // 0x92 is mode 12h with bit 7 set: the mode is set and memory is kept, and the mode read back is
  // 0x12 without bit 7.
  VideoSetMode(pc, 0x92);
  EXPECT_EQ(ReadVideoByte(pc, 0xA000, 100), 0x55);
  EXPECT_EQ(VideoGetMode(pc), 0x12);
  VideoSetMode(pc, 0x12);
  EXPECT_EQ(ReadVideoByte(pc, 0xA000, 100), 0x00);
}

TEST(VideoIdentification, AnswersPerCard) {
  struct Case {
    CardType card;
    // For each card, the table holds the mode at power-on, AL from the display combination call
    // and BL from the EGA information call.
    uint8_t startMode, combinationAl, egaBl;
  };
  const Case cases[] = {
      {CardType::Vga, 3, 0x1A, 0x03},
      {CardType::Ega, 3, 0x00, 0x03},
      {CardType::Cga, 3, 0x00, 0x10},
      {CardType::Hercules, 7, 0x00, 0x10},
  };
  for (const Case& c : cases) {
    Pc pc({.card = c.card});
    EXPECT_EQ(VideoGetMode(pc), c.startMode);
    EXPECT_EQ(VideoDisplayCombination(pc).al, c.combinationAl);
    EXPECT_EQ(VideoEgaInformation(pc).bl, c.egaBl);
  }
}

TEST(VesaSetMode, SetsEightHundredBySixHundredOnVgaOnly) {
  Pc vga;
  EXPECT_EQ(VesaSetMode(vga, 0x102), 0x004F);
  EXPECT_EQ(vga.video.layout, ScreenLayout::Planar800x600);
  // A VESA mode the card does not offer returns 0x014F and leaves the current layout unchanged.
  EXPECT_EQ(VesaSetMode(vga, 0x105), 0x014F);  // not offered: failed, mode kept
  EXPECT_EQ(vga.video.layout, ScreenLayout::Planar800x600);
  Pc ega({.card = CardType::Ega});
  // Without VESA support the call leaves AX as given, 0x4F02, and the layout stays text.
  EXPECT_EQ(VesaSetMode(ega, 0x102), 0x4F02);  // no VESA BIOS: AX as given
  EXPECT_EQ(ega.video.layout, ScreenLayout::Text);
}

TEST(VideoPalette, DacBlockMasksToSixBitsAndStopsAtTheLastRegister) {
  Pc pc;
  VideoSetMode(pc, 0x12);
  const uint8_t rgb[6] = {0xFF, 0x40, 0x3F, 1, 2, 3};
  // The block starts at the last register, so only the first triple is stored and the second is
  // dropped. Each level is masked to six bits: 0xFF gives 0x3F, 0x40 gives 0 and 0x3F stays 0x3F.
  VideoSetDacBlock(pc, 255, 2, rgb);
  EXPECT_EQ(pc.video.dac[255][0], 0x3F);
  EXPECT_EQ(pc.video.dac[255][1], 0x00);
  EXPECT_EQ(pc.video.dac[255][2], 0x3F);
}

TEST(ScanOut, SizeFollowsTheMode) {
  struct Case {
    CardType card;
    // Hercules graphics gives 720x348, while its text mode 7 gives 720x350.
    int mode;  // -1: Hercules graphics through its ports
    int width, height;
  };
  const Case cases[] = {
      {CardType::Vga, 0x12, 640, 480},    {CardType::Vga, 0x6A, 800, 600},
      {CardType::Vga, 0x11, 640, 480},    {CardType::Ega, 0x10, 640, 350},
      {CardType::Ega, 0x0F, 640, 350},    {CardType::Cga, 0x06, 640, 200},
      {CardType::Vga, 0x03, 640, 400},    {CardType::Hercules, 7, 720, 350},
      {CardType::Hercules, -1, 720, 348},
  };
  for (const Case& c : cases) {
    Pc pc({.card = c.card});
    if (c.mode >= 0) {
      VideoSetMode(pc, static_cast<uint8_t>(c.mode));
    } else {
      ProgramHerculesGraphics(pc, /*secondPage=*/false);
    }
    const Image img = ScanOut(pc);
    EXPECT_EQ(img.width, c.width) << c.mode;
    EXPECT_EQ(img.height, c.height) << c.mode;
    EXPECT_EQ(img.rgba.size(), static_cast<size_t>(c.width) * c.height);
  }
}

TEST(ScanOut, PlanarPixelTakesItsColourThroughPaletteAndDac) {
  Pc pc;
  VideoSetMode(pc, 0x12);
  const uint8_t identity[17] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
  VideoSetPaletteRegisters(pc, identity);
  const uint8_t rgb[3] = {63, 0, 21};
  VideoSetDacBlock(pc, 6, 1, rgb);
  // Colour 6 (planes 1 and 2) at pixel (9, 2).
  OutPortWord(pc, 0x3C4, 0x0602);
  // Row 2 starts at byte 2 * 80. Byte 1 covers pixels 8 to 15, and 0x40 is bit 6, so only pixel 9
  // is set.
  WriteVideoByte(pc, 0xA000, 2 * 80 + 1, 0x40);
  const Image img = ScanOut(pc);
  // The six-bit levels are scaled to eight bits (63 gives 0xFF, 21 gives 0x55) and packed as red,
  // green, blue, then 0xFF alpha.
  EXPECT_EQ(img.rgba[2 * 640 + 9], 0xFF0055FFu);
  // Pixel 8 is colour 0, whose DAC entry is black after the mode set.
  EXPECT_EQ(img.rgba[2 * 640 + 8], 0x000000FFu);
}

TEST(ScanOut, EgaShowsPaletteRegistersAsRgbRGB) {
  Pc pc({.card = CardType::Ega});
  VideoSetMode(pc, 0x10);
  uint8_t palette[17] = {0};
  palette[1] = 0x3C;  // bits 5 (r), 4 (g), 3 (b) and 2 (R)
  VideoSetPaletteRegisters(pc, palette);
  // Only plane 0 is enabled, and 0x80 is the leftmost bit, so pixel 0 gets colour 1.
  OutPortWord(pc, 0x3C4, 0x0102);
  WriteVideoByte(pc, 0xA000, 0, 0x80);
  // 3Ch = r g b R: red 0xAA + 0x55, green 0x55, blue 0x55.
  EXPECT_EQ(ScanOut(pc).rgba[0], 0xFF5555FFu);
}

TEST(ScanOut, HerculesIsBlackWhileItsDisplayIsOff) {
  Pc pc({.card = CardType::Hercules});
  OutPort(pc, 0x3BF, 3);
  // Every byte of the Hercules memory is set, so any pixel that came out non-black would show the
  // display was not treated as off.
  FillVideoBlock(pc, 0xB000, 0, 0xFF, 0x8000);
  OutPort(pc, 0x3B8, 0x02);  // graphics, video off
  for (uint32_t px : ScanOut(pc).rgba) ASSERT_EQ(px, 0x000000FFu);
}

}  // namespace
}  // namespace caelorim::platform
