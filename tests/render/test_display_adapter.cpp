// Mode set, palette and the copies of the canvas and the text strip to each adapter.
#include <gtest/gtest.h>

#include <vector>

#include "platform/pc.hpp"
#include "render/adapter_detect.hpp"
#include "render/canvas.hpp"
#include "render/display_adapter.hpp"

namespace caelorim {
namespace {

using platform::CardType;
using platform::Pc;

// A canvas of four distinct planes (or plane 3 shared by all in single-plane mode).
struct CanvasFixture {
  // In single-plane mode every slot names block 3, so any plane reference reads and writes plane
  // 3's bytes.
  explicit CanvasFixture(bool singlePlane = false) {
    canvas.bytes = storage.data();
    if (singlePlane)
      for (uint8_t& s : canvas.slot) s = 3;
    canvas.SinglePlane = singlePlane;
  }
  // Declared after the constructor but initialised before its body runs, so storage.data() already
  // points at kCanvasBytes zeroed bytes when the constructor takes it.
  std::vector<uint8_t> storage = std::vector<uint8_t>(kCanvasBytes, 0);
  Canvas canvas;
};

uint8_t PlaneByte(const Pc& pc, int plane, int offset) {
  // The adapter's planes lie back to back, kPlaneSize bytes each, so the byte at an offset in
  // plane p is at p × kPlaneSize plus that offset.
  return pc.video.planes[plane * platform::kPlaneSize + offset];
}

CardType CardFor(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Ega:
      return CardType::Ega;
    case DisplayKind::Cga:
      return CardType::Cga;
    case DisplayKind::Hercules:
      return CardType::Hercules;
    // SVGA shares the VGA card, so a Pc for an SVGA case is built with CardType::Vga.
    default:
      return CardType::Vga;
  }
}

TEST(DisplayPalette, DacFollowsTheDisplayOptions) {
  uint8_t dac[16][3];
  // Background 5 over sky grey 10: the sky turns blue.
  ComputeDacTable({.StarBright = 5, .Background = 5, .MilkyWay = 2, .SkyGrey = 10}, dac);
  EXPECT_EQ(dac[0][0], 10);
  EXPECT_EQ(dac[0][1], 10);
  EXPECT_EQ(dac[0][2], 30);
  // Star greys from their base plus twice StarBright: the brightest reaches 63.
  EXPECT_EQ(dac[15][0], 63);
  EXPECT_EQ(dac[9][2], 20);
  // Fixed entries stay.
  EXPECT_EQ(dac[1][0], 58);
  EXPECT_EQ(dac[8][2], 5);

  // Milky Way 0 and 3 shade in blue, 1 and 2 in grey.
  for (uint8_t mode = 0; mode < 4; ++mode) {
    // With MilkyBright 2 and MilkyFaint 1 entries 2 and 4 always get blue 7 and 19; the grey modes
    // copy those values into red and green, the blue modes leave red and green at 0.
    ComputeDacTable({.MilkyWay = mode, .MilkyBright = 2, .MilkyFaint = 1}, dac);
    const bool blue = mode == 0 || mode == 3;
    EXPECT_EQ(dac[2][2], 7) << int{mode};
    EXPECT_EQ(dac[4][2], 19) << int{mode};
    EXPECT_EQ(dac[2][0], blue ? 0 : 7) << int{mode};
    EXPECT_EQ(dac[4][1], blue ? 0 : 19) << int{mode};
  }
  // Every call starts the star greys again from their base.
  ComputeDacTable({}, dac);
  // StarBright defaults to 0 here, so entry 15 returns to its base 53; the earlier 63 was 53 + 2 ×
  // 5 and did not add up across calls.
  EXPECT_EQ(dac[15][0], 53);
}

TEST(DisplayMode, VgaLoadsTheAttributeMapAndTheDac) {
  Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {.StarBright = 5, .Background = 5, .SkyGrey = 10});
  EXPECT_EQ(platform::VideoGetMode(pc), 0x12);
  // The attribute map is the identity, so canvas colour i shows the DAC entry i that
  // ComputeDacTable set.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(pc.video.attr[i], i);
  EXPECT_EQ(pc.video.dac[0][2], 30);
  EXPECT_EQ(pc.video.dac[15][0], 63);
  EXPECT_EQ(pc.video.gc[5], 0);     // write mode 0
  EXPECT_EQ(pc.video.gc[1], 0x0F);  // set/reset enabled on all planes
}

TEST(DisplayMode, SinglePlaneVgaSelectsModeElevenAndLeavesTheDacAlone) {
  Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, true, 1, {.Background = 5, .SkyGrey = 10});
  EXPECT_EQ(platform::VideoGetMode(pc), 0x11);
  Pc bare;
  platform::VideoSetMode(bare, 0x11);
  // Comparing with a Pc that only had the mode set shows SetVideoMode wrote neither the DAC nor
  // the attribute map for single-plane VGA.
  EXPECT_EQ(pc.video.dac, bare.video.dac);
  EXPECT_EQ(pc.video.attr, bare.video.attr);
  // Changing the options later does not reach the DAC either.
  LoadPalette(pc, DisplayKind::Vga, true, {.StarBright = 5});
  EXPECT_EQ(pc.video.dac, bare.video.dac);
}

TEST(DisplayMode, SvgaChipChoosesTheModeCall) {
  const std::pair<uint8_t, uint8_t> cases[] = {{1, 0x6A}, {2, 0x6A}, {3, 0x29},
                                               {4, 0x5B}, {5, 0x58}, {0, 0x6A}};
  // Chips 1, 2 and 0 end up in the same mode; every chip still loads the DAC from the options and
  // scans out 800 pixels wide.
  for (const auto& [chip, mode] : cases) {
    Pc pc;
    SetVideoMode(pc, DisplayKind::Svga, false, chip, {.StarBright = 5});
    EXPECT_EQ(platform::VideoGetMode(pc), mode) << int{chip};
    EXPECT_EQ(pc.video.dac[15][0], 63) << int{chip};
    EXPECT_EQ(platform::ScanOut(pc).width, 800);
  }
}

// EGA colours come from its fixed palette registers; the display options change nothing.
TEST(DisplayMode, EgaUsesItsFixedPaletteWhateverTheOptions) {
  const uint8_t egaPalette[17] = {0x00, 0x3C, 0x08, 0x3A, 0x01, 0x3E, 0x3C, 0x04, 0x04,
                                  0x38, 0x38, 0x07, 0x07, 0x3F, 0x3F, 0x3F, 0x00};
  Pc dim({.card = CardType::Ega}), bright({.card = CardType::Ega});
  SetVideoMode(dim, DisplayKind::Ega, false, 1, {});
  SetVideoMode(bright, DisplayKind::Ega, false, 1,
               {.StarBright = 5, .Background = 5, .MilkyWay = 3, .SkyGrey = 10});
  EXPECT_EQ(platform::VideoGetMode(dim), 0x10);
  // All 17 attribute entries are compared, and they are the same with every option set to its
  // default as with the bright options.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(dim.video.attr[i], egaPalette[i]) << i;
  EXPECT_EQ(dim.video.attr, bright.video.attr);
  // A palette load after the mode set leaves them unchanged as well.
  LoadPalette(bright, DisplayKind::Ega, false, {.StarBright = 0});
  EXPECT_EQ(dim.video.attr, bright.video.attr);

  Pc mono({.card = CardType::Ega});
  SetVideoMode(mono, DisplayKind::Ega, true, 1, {});
  // Single-plane EGA is set to a different mode from the four-plane one.
  EXPECT_EQ(platform::VideoGetMode(mono), 0x0F);
}

TEST(DisplayMode, HerculesGraphicsThroughItsPorts) {
  Pc pc({.card = CardType::Hercules});
  // The configuration port is written before the mode set; afterwards hercConfig still reads the
  // value written here.
  platform::OutPort(pc, 0x3BF, 0x03);
  platform::WriteVideoByte(pc, 0xB000, 0x1234, 0xFF);  // left over from text mode
  SetVideoMode(pc, DisplayKind::Hercules, true, 1, {});
  // The twelve CRTC register values SetVideoMode is expected to program for Hercules graphics.
  const uint8_t crtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(pc.video.crtc[i], crtc[i]) << i;
  EXPECT_EQ(pc.video.hercConfig, 0x03);
  EXPECT_EQ(pc.video.hercMode, 0x0A);
  // The mode set clears the text-mode byte, so graphics start on empty memory.
  EXPECT_EQ(platform::ReadVideoByte(pc, 0xB000, 0x1234), 0x00);
  EXPECT_EQ(platform::VideoGetMode(pc), 7);  // the BIOS never knew

  // Restoring mode 7 puts the adapter back in its text layout, 720 pixels wide.
  RestoreVideoMode(pc, 7);
  EXPECT_EQ(pc.video.layout, platform::ScreenLayout::Text);
  EXPECT_EQ(platform::ScanOut(pc).width, 720);
}

TEST(DisplayMode, ScreenSizePerDisplayKind) {
  struct Case {
    DisplayKind kind;
    bool singlePlane;
    int width, height;
  };
  const Case cases[] = {
      {DisplayKind::Vga, false, 640, 480},     {DisplayKind::Vga, true, 640, 480},
      {DisplayKind::Svga, false, 800, 600},    {DisplayKind::Ega, false, 640, 350},
      {DisplayKind::Ega, true, 640, 350},      {DisplayKind::Cga, true, 640, 200},
      {DisplayKind::Hercules, true, 720, 348},
  };
  // CGA and Hercules appear only in single-plane mode; each Pc gets the card that matches its
  // display kind.
  for (const Case& c : cases) {
    Pc pc({.card = CardFor(c.kind)});
    SetVideoMode(pc, c.kind, c.singlePlane, 1, {});
    const platform::Image img = platform::ScanOut(pc);
    EXPECT_EQ(img.width, c.width) << static_cast<int>(c.kind);
    EXPECT_EQ(img.height, c.height) << static_cast<int>(c.kind);
  }
}

TEST(DisplayMode, RestoreReturnsToTheStartMode) {
  Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  RestoreVideoMode(pc, 3);
  EXPECT_EQ(platform::VideoGetMode(pc), 3);
  // After restoring mode 3 the scan-out is 400 lines high.
  EXPECT_EQ(platform::ScanOut(pc).height, 400);
}

TEST(DisplayCopy, FourPlaneCopyPutsEachPlaneInPlaceAndLeavesThePointerState) {
  CanvasFixture f;
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  ColourPen pen;
  SelectColour(pen, f.canvas, 6);
  // Window pixel (9, 2) is byte 1 of screen row 2 with mask 0x40; colour 6 has plane 1 and not
  // plane 0, as the plane checks below show.
  PutPixel(f.canvas, pen, g.WindowLeft + 9, g.WindowTop + 2);
  SelectColour(pen, f.canvas, 15);
  // Window pixel (639, 479) is the last byte, 79, of the last row, bit 0, so plane 3 reads 0x01
  // there.
  PutPixel(f.canvas, pen, g.WindowLeft + 639, g.WindowTop + 479);
  PutPixel(f.canvas, pen, g.WindowLeft - 1, g.WindowTop);  // outside the window
  Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  CopyCanvasToScreen(pc, f.canvas, g);
  const platform::Image img = platform::ScanOut(pc);
  EXPECT_EQ(img.rgba[2 * 640 + 9], 0xFF9A51FFu);      // DAC 6 = (63, 38, 20) in 8 bits
  EXPECT_EQ(img.rgba[479 * 640 + 639], 0xD7D7D7FFu);  // star grey 53 at StarBright 0
  EXPECT_EQ(PlaneByte(pc, 1, 2 * 80 + 1), 0x40);
  EXPECT_EQ(PlaneByte(pc, 0, 2 * 80 + 1), 0x00);
  EXPECT_EQ(PlaneByte(pc, 3, 479 * 80 + 79), 0x01);
  EXPECT_EQ(PlaneByte(pc, 3, 0), 0x00);  // the pixel left of the window is not shown
  // After the copy the map mask and the set/reset enable are back at all four planes, as
  // SetVideoMode left them.
  EXPECT_EQ(pc.video.seq[2], 0x0F);
  EXPECT_EQ(pc.video.gc[1], 0x0F);
}

TEST(DisplayCopy, SinglePlaneOnAPlanarScreenLandsInEveryPlane) {
  CanvasFixture f(true);
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Ega);
  // Row 3, byte 5 of the window, written through plane 3, the block every slot names.
  f.canvas.At(3, g.WindowOrigin + 3 * kCanvasRowBytes + 5) = 0x81;
  Pc pc({.card = CardType::Ega});
  SetVideoMode(pc, DisplayKind::Ega, true, 1, {});
  CopyPlaneToScreen(pc, f.canvas, g, DisplayKind::Ega);
  // The one plane goes to all four screen planes, so the byte reads 0x81 in each.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(PlaneByte(pc, p, 3 * 80 + 5), 0x81) << p;
}

// Row r of the window goes to the adapter's interleaved banks.
TEST(DisplayCopy, CgaAndHerculesRowsLandInTheirBanks) {
  struct Case {
    DisplayKind kind;
    uint16_t segment;
    int row;
    uint16_t offset;
  };
  // CGA keeps even rows at 0 and odd rows at 0x2000, 80 bytes a row: row 199 is 0x2000 + 99 × 80 =
  // 0x3EF0. Hercules keeps four banks 0x2000 apart, 90 bytes a row: row 347 is 3 × 0x2000 + 86 ×
  // 90 = 0x7E3C.
  const Case cases[] = {
      {DisplayKind::Cga, 0xB800, 0, 0x0000},      {DisplayKind::Cga, 0xB800, 1, 0x2000},
      {DisplayKind::Cga, 0xB800, 2, 0x0050},      {DisplayKind::Cga, 0xB800, 199, 0x3EF0},
      {DisplayKind::Hercules, 0xB000, 1, 0x2000}, {DisplayKind::Hercules, 0xB000, 3, 0x6000},
      {DisplayKind::Hercules, 0xB000, 4, 0x005A}, {DisplayKind::Hercules, 0xB000, 347, 0x7E3C},
  };
  for (const Case& c : cases) {
    CanvasFixture f(true);
    const ScreenGeometry g = SetScreenGeometry(c.kind);
    const int row = g.WindowOrigin + c.row * kCanvasRowBytes;
    f.canvas.At(3, row) = 0xC3;
    // The row's first and last bytes are marked so a copy of the wrong width or a shifted row
    // shows.
    f.canvas.At(3, row + g.RowBytes - 1) = 0x3C;
    Pc pc({.card = CardFor(c.kind)});
    SetVideoMode(pc, c.kind, true, 1, {});
    CopyPlaneToScreen(pc, f.canvas, g, c.kind);
    EXPECT_EQ(platform::ReadVideoByte(pc, c.segment, c.offset), 0xC3) << c.row;
    EXPECT_EQ(platform::ReadVideoByte(pc, c.segment, c.offset + g.RowBytes - 1), 0x3C) << c.row;
  }
}

TEST(DisplayStrip, PlanarStripGoesToTheScreenAtXYAndIsCleared) {
  CanvasFixture f;
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  for (int k = 0; k < 4; ++k) {
    // Each plane gets its own value in byte 0 of all eight strip rows, so a plane sent to the
    // wrong screen plane shows.
    for (int i = 0; i < 8; ++i) f.canvas.At(k, g.StripOrigin + i * kCanvasRowBytes) = 0x10 + k;
  }
  f.canvas.At(2, g.StripOrigin + 7 * kCanvasRowBytes + 1) = 0x77;
  Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  // Screen x 16 is byte 2, so strip byte 0 goes to byte 2 of rows 456 to 463, two bytes a row.
  CopyStripToScreen(pc, f.canvas, g, DisplayKind::Vga, 16, 456, 2);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(PlaneByte(pc, k, 456 * 80 + 2), 0x10 + k);
    EXPECT_EQ(PlaneByte(pc, k, 463 * 80 + 2), 0x10 + k);
    // Row 464 is the first row after the eight strip rows, and nothing reaches it.
    EXPECT_EQ(PlaneByte(pc, k, 464 * 80 + 2), 0x00);
  }
  EXPECT_EQ(PlaneByte(pc, 2, 463 * 80 + 3), 0x77);
  EXPECT_EQ(PlaneByte(pc, 2, 463 * 80 + 4), 0x00);  // only width bytes
  EXPECT_EQ(pc.video.seq[2], 0x0F);
  EXPECT_EQ(pc.video.gc[1], 0x0F);
  for (int k = 0; k < 4; ++k) {
    // Everything from the first strip row to the end of each plane is zero after the copy, not
    // only the bytes copied.
    for (int b = kStripFirstRow * kCanvasRowBytes; b < kPlaneBytes; ++b) {
      ASSERT_EQ(f.canvas.At(k, b), 0) << k;
    }
  }
}

TEST(DisplayStrip, OneBitAdaptersFollowTheirRowRules) {
  struct Case {
    DisplayKind kind;
    uint16_t segment;
    int y;
    uint16_t firstRow, secondRow;
  };
  // CGA y 176 is even, so it starts bank 0 at 88 × 80 and the next row goes to bank 0x2000;
  // Hercules y 324 is a multiple of four, so its row is 81 × 90 in bank 0 and the next row is in
  // bank 0x2000. x 8 is byte 1 in both.
  const Case cases[] = {
      {DisplayKind::Cga, 0xB800, 176, 88 * 80, 0x2000 + 88 * 80},
      {DisplayKind::Hercules, 0xB000, 324, 81 * 90, 0x2000 + 81 * 90},
  };
  for (const Case& c : cases) {
    CanvasFixture f(true);
    const ScreenGeometry g = SetScreenGeometry(c.kind);
    // Plane 0 is written here, but with every slot at 3 it lands in the same block the copy reads.
    f.canvas.At(0, g.StripOrigin) = 0xA5;
    f.canvas.At(0, g.StripOrigin + kCanvasRowBytes) = 0x5A;
    Pc pc({.card = CardFor(c.kind)});
    SetVideoMode(pc, c.kind, true, 1, {});
    CopyStripToScreen(pc, f.canvas, g, c.kind, 8, c.y, 2);
    EXPECT_EQ(platform::ReadVideoByte(pc, c.segment, c.firstRow + 1), 0xA5);
    EXPECT_EQ(platform::ReadVideoByte(pc, c.segment, c.secondRow + 1), 0x5A);
    EXPECT_EQ(f.canvas.At(0, g.StripOrigin), 0);
  }
}

TEST(DisplayStrip, PlaceStripGoesToTheCanvasUnlessStripToScreen) {
  CanvasFixture f;
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  Pc pc;
  SetVideoMode(pc, DisplayKind::Vga, false, 1, {});
  f.canvas.At(3, g.StripOrigin) = 0xF0;
  // With 0 in the fifth argument the strip goes into the canvas at window row 8, and the screen
  // stays empty.
  PlaceStrip(pc, f.canvas, g, DisplayKind::Vga, 0, 0, 8, 2);
  EXPECT_EQ(f.canvas.At(3, g.WindowOrigin + 8 * kCanvasRowBytes), 0xF0);
  EXPECT_EQ(PlaneByte(pc, 3, 8 * 80), 0x00);
  f.canvas.At(3, g.StripOrigin) = 0x0F;
  // With 1 it goes to the screen instead, at row 8, byte 0 of plane 3.
  PlaceStrip(pc, f.canvas, g, DisplayKind::Vga, 1, 0, 8, 2);
  EXPECT_EQ(PlaneByte(pc, 3, 8 * 80), 0x0F);
}

// A width beyond the strip is cut at the end of the plane; a negative one copies nothing.
TEST(DisplayStrip, AnOversizedWidthStaysInsideThePlane) {
  CanvasFixture f;
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Svga);
  // The strip's eighth and last row starts here; a width of 4000 would run far past the plane's
  // end.
  const int lastRow = g.StripOrigin + 7 * kCanvasRowBytes;
  for (int b = lastRow; b < kPlaneBytes; ++b) f.canvas.At(1, b) = 0xEE;
  Pc pc;
  SetVideoMode(pc, DisplayKind::Svga, false, 1, {});
  CopyStripToScreen(pc, f.canvas, g, DisplayKind::Svga, 0, 0, 4000);
  // Only the room left in the plane, kPlaneBytes − lastRow bytes, is copied from that row; the
  // screen byte after them stays zero.
  const int room = kPlaneBytes - lastRow;
  EXPECT_EQ(PlaneByte(pc, 1, 7 * 100 + room - 1), 0xEE);
  EXPECT_EQ(PlaneByte(pc, 1, 7 * 100 + room), 0x00);
  // The canvas is still cleared to the end of the plane after the cut copy.
  EXPECT_EQ(f.canvas.At(1, kPlaneBytes - 1), 0);

  f.canvas.At(1, g.StripOrigin) = 0x99;
  // The negative width writes nothing to the screen but still clears the strip's first byte.
  CopyStripToScreen(pc, f.canvas, g, DisplayKind::Svga, 0, 100, -3);
  EXPECT_EQ(PlaneByte(pc, 1, 100 * 100), 0x00);
  EXPECT_EQ(f.canvas.At(1, g.StripOrigin), 0);
}

TEST(AdapterDetection, FindsEachCard) {
  const std::tuple<CardType, DisplayKind, uint8_t> cases[] = {
      {CardType::Vga, DisplayKind::Vga, 3},
      {CardType::Ega, DisplayKind::Ega, 3},
      {CardType::Cga, DisplayKind::Cga, 3},
      {CardType::Hercules, DisplayKind::Hercules, 7},
  };
  // Colour cards report start mode 3 and Hercules mode 7, the mode a later RestoreVideoMode
  // returns to.
  for (const auto& [card, kind, mode] : cases) {
    Pc pc({.card = card});
    const DetectedAdapter found = DetectAdapter(pc);
    EXPECT_EQ(found.Kind, kind);
    EXPECT_EQ(found.StartVideoMode, mode);
  }
}

}  // namespace
}  // namespace caelorim
