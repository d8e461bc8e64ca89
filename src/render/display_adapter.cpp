#include "render/display_adapter.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/pc.hpp"
#include "render/fine_canvas.hpp"

namespace caelorim {

namespace {

using platform::OutPortWord;
using platform::Pc;

constexpr uint16_t kSequencer = 0x3C4;
constexpr uint16_t kGraphics = 0x3CE;
constexpr uint16_t kPlanarSegment = 0xA000;
constexpr uint16_t kCgaSegment = 0xB800;
constexpr uint16_t kHerculesSegment = 0xB000;

// Each colour index uses the DAC register of the same number; border 0.
constexpr uint8_t kAttributeMap[17] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};

constexpr uint8_t kDacFixed[16][3] = {
    {0, 0, 0},    {58, 24, 15}, {0, 0, 0},  {15, 55, 15}, {0, 0, 0}, {63, 63, 35},
    {63, 38, 20}, {53, 18, 10}, {38, 9, 5}, {0, 0, 0},    {0, 0, 0}, {0, 0, 0},
    {0, 0, 0},    {0, 0, 0},    {0, 0, 0},  {0, 0, 0},
};
constexpr uint8_t kStarGreyBase[7] = {10, 20, 33, 38, 43, 48, 53};

// Colours 9, 10 dark grey, 11, 12 light grey, 13..15 white; border black.
constexpr uint8_t kEgaPalette[17] = {0x00, 0x3C, 0x08, 0x3A, 0x01, 0x3E, 0x3C, 0x04, 0x04,
                                     0x38, 0x38, 0x07, 0x07, 0x3F, 0x3F, 0x3F, 0x00};

constexpr uint8_t kHerculesCrtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                       0x57, 0x57, 0x02, 0x03, 0x00, 0x00};

bool IsPlanar(DisplayKind kind) {
  return kind <= DisplayKind::Ega;
}

void SetGraphics(Pc& pc, uint8_t index, uint8_t value) {
  OutPortWord(pc, kGraphics, static_cast<uint16_t>(value << 8 | index));
}
void SetMapMask(Pc& pc, uint8_t mask) {
  OutPortWord(pc, kSequencer, static_cast<uint16_t>(mask << 8 | 2));
}

// Whole bytes straight into the planes: no set/reset, all bits, replace without rotation.
void PrepareBlockCopy(Pc& pc) {
  SetGraphics(pc, 1, 0x00);
  SetGraphics(pc, 8, 0xFF);
  SetGraphics(pc, 3, 0x00);
}
// The state the pointer code expects to find.
void FinishBlockCopy(Pc& pc) {
  SetMapMask(pc, 0x0F);
  SetGraphics(pc, 1, 0x0F);
}

uint16_t CgaRow(int r) {
  return static_cast<uint16_t>((r & 1) * 0x2000 + (r >> 1) * 80);
}
uint16_t HerculesRow(int r) {
  return static_cast<uint16_t>((r & 3) * 0x2000 + (r >> 2) * 90);
}

void SetHerculesGraphics(Pc& pc) {
  platform::FillVideoBlock(pc, kHerculesSegment, 0, 0, 32768);
  platform::OutPort(pc, 0x3BF, 0x03);
  platform::OutPort(pc, 0x3B8, 0x00);  // display off while the CRTC changes
  for (uint8_t i = 0; i < 12; ++i) {
    platform::OutPort(pc, 0x3B4, i);
    platform::OutPort(pc, 0x3B5, kHerculesCrtc[i]);
  }
  platform::OutPort(pc, 0x3B8, 0x0A);  // graphics, display on, page 0
}

}  // namespace

void ComputeDacTable(const PaletteOptions& o, uint8_t dac[16][3]) {
  for (int i = 0; i < 16; ++i) std::copy(kDacFixed[i], kDacFixed[i] + 3, dac[i]);
  dac[0][0] = o.SkyGrey;
  dac[0][1] = o.SkyGrey;
  dac[0][2] = static_cast<uint8_t>(o.SkyGrey + 4 * o.Background);
  for (int k = 0; k < 7; ++k) {
    const uint8_t grey = static_cast<uint8_t>(kStarGreyBase[k] + 2 * o.StarBright);
    std::fill(dac[9 + k], dac[9 + k] + 3, grey);
  }
  std::fill(dac[2], dac[2] + 3, static_cast<uint8_t>(2 * o.MilkyFaint + 5));
  std::fill(dac[4], dac[4] + 3, static_cast<uint8_t>(2 * o.MilkyBright + 15));
  if (o.MilkyWay == 0 || o.MilkyWay == 3) {
    dac[2][0] = dac[2][1] = 0;
    dac[4][0] = dac[4][1] = 0;
  }
}

void LoadPalette(Pc& pc, DisplayKind kind, bool singlePlane, const PaletteOptions& options) {
  if (singlePlane || kind > DisplayKind::Svga) return;
  uint8_t dac[16][3];
  ComputeDacTable(options, dac);
  platform::VideoSetDacBlock(pc, 0, 16, &dac[0][0]);
}

void SetVideoMode(Pc& pc, DisplayKind kind, bool singlePlane, uint8_t svgaChip,
                  const PaletteOptions& options) {
  switch (kind) {
    case DisplayKind::Vga:
      if (singlePlane) {
        platform::VideoSetMode(pc, 0x11);
        return;
      }
      platform::VideoSetMode(pc, 0x12);
      break;
    case DisplayKind::Svga: {
      constexpr uint8_t kChipModes[6] = {0, 0, 0x6A, 0x29, 0x5B, 0x58};
      if (svgaChip >= 2 && svgaChip <= 5) {
        platform::VideoSetMode(pc, kChipModes[svgaChip]);
      } else {
        platform::VesaSetMode(pc, 0x102);
      }
      break;
    }
    case DisplayKind::Ega:
      if (singlePlane) {
        platform::VideoSetMode(pc, 0x0F);
      } else {
        platform::VideoSetMode(pc, 0x10);
        platform::VideoSetPaletteRegisters(pc, kEgaPalette);
      }
      return;
    case DisplayKind::Cga:
      platform::VideoSetMode(pc, 6);
      return;
    case DisplayKind::Hercules:
      SetHerculesGraphics(pc);
      return;
  }
  // The planar set-up shared by VGA and SVGA.
  SetGraphics(pc, 5, 0x00);
  SetGraphics(pc, 1, 0x0F);
  platform::VideoSetPaletteRegisters(pc, kAttributeMap);
  LoadPalette(pc, kind, singlePlane, options);
}

void RestoreVideoMode(Pc& pc, uint8_t startVideoMode) {
  platform::VideoSetMode(pc, startVideoMode);
}

namespace {

void CopyWindowPlanes(Pc& pc, const Canvas& canvas, const ScreenGeometry& g) {
  PrepareBlockCopy(pc);
  const size_t rowBytes = static_cast<size_t>(g.RowBytes);
  const size_t planeBytes = rowBytes * static_cast<size_t>(std::max<int>(g.WindowHeight, 0));
  // Plain writes through all four planes: the canvas's planes go straight into them, as a
  // plane-by-plane copy would leave them.
  SetMapMask(pc, 0x0F);
  uint8_t* video[4];
  if (platform::DirectPlanes(pc, kPlanarSegment, 0, planeBytes, video)) {
    CopyPlanesRows(canvas, g.WindowOrigin, g.RowBytes, g.WindowHeight, video);
    FinishBlockCopy(pc);
    return;
  }
  // Left uninitialised: every byte is written before it is read.
  const std::unique_ptr<uint8_t[]> planes(new uint8_t[4 * planeBytes]);
  uint8_t* const plane[4] = {planes.get(), planes.get() + planeBytes, planes.get() + 2 * planeBytes,
                             planes.get() + 3 * planeBytes};
  CopyPlanesRows(canvas, g.WindowOrigin, g.RowBytes, g.WindowHeight, plane);
  // A plane at a time: one map-mask change per plane rather than per row and plane.
  for (int k = 0; k < 4; ++k) {
    SetMapMask(pc, static_cast<uint8_t>(1 << k));
    platform::WriteVideoRows(pc, kPlanarSegment, 0, plane[k], rowBytes, g.WindowHeight, rowBytes);
  }
  FinishBlockCopy(pc);
}

// The fine chart to the screen. With the planes in their own slots a fine pixel's byte is its
// colour: the screen takes the fine canvas itself and gives back the buffer it held, whose
// window the canvas's clear empties (what lies around the window is never shown, and the
// fill clears it before it runs). Otherwise the window goes as colours.
void TakeFineWindow(Pc& pc, const Canvas& canvas, const ScreenGeometry& g) {
  FineCanvas& f = *canvas.fine;
  const int k = f.scale;
  bool ownSlots = true;
  for (int p = 0; p < 4; ++p) ownSlots &= canvas.slot[p] == p;
  if (!ownSlots) {
    FineWindowColours(f, canvas, g, f.spare);
    platform::TakeFineChart(pc, g.WindowWidth, g.WindowHeight, f.spare, {k * g.WindowWidth, 0, 0});
    return;
  }
  const size_t size = f.pixels.size();
  platform::TakeFineChart(pc, g.WindowWidth, g.WindowHeight, f.pixels,
                          {f.width, k * (g.WindowLeft / 8 * 8), k * g.WindowTop});
  if (f.pixels.size() != size) f.pixels.assign(size, 0);
}

}  // namespace

void CopyCanvasToScreen(Pc& pc, const Canvas& canvas, const ScreenGeometry& g) {
  CopyWindowPlanes(pc, canvas, g);
  // A copy of the window's top rows only (a pick list over the chart) leaves the fine chart
  // shown: those rows were written over it and show enlarged.
  const int screenRows = pc.video.layout == platform::ScreenLayout::Planar800x600 ? 600 : 480;
  if (canvas.fine && g.WindowHeight == screenRows) TakeFineWindow(pc, canvas, g);
}

void CopyPlaneToScreen(Pc& pc, const Canvas& canvas, const ScreenGeometry& g, DisplayKind kind) {
  const size_t rowBytes = static_cast<size_t>(g.RowBytes);
  std::vector<uint8_t> window(rowBytes * static_cast<size_t>(std::max<int>(g.WindowHeight, 0)));
  CopyPlaneRows(canvas, 3, g.WindowOrigin, g.RowBytes, g.WindowHeight, window.data());
  if (IsPlanar(kind)) {
    SetGraphics(pc, 8, 0xFF);
    SetGraphics(pc, 1, 0x00);
    SetGraphics(pc, 3, 0x00);
  }
  for (int r = 0; r < g.WindowHeight; ++r) {
    const uint8_t* source = window.data() + static_cast<size_t>(r) * rowBytes;
    if (kind == DisplayKind::Cga) {
      platform::WriteVideoBlock(pc, kCgaSegment, CgaRow(r), source, rowBytes);
    } else if (kind == DisplayKind::Hercules) {
      platform::WriteVideoBlock(pc, kHerculesSegment, HerculesRow(r), source, rowBytes);
    } else {
      platform::WriteVideoBlock(pc, kPlanarSegment, static_cast<uint16_t>(r * g.RowBytes), source,
                                rowBytes);
    }
  }
}

void CopyStripToScreen(Pc& pc, Canvas& canvas, const ScreenGeometry& g, DisplayKind kind, int x,
                       int y, int widthBytes) {
  // A strip row never reaches past the end of the plane, whatever the width asked for.
  const size_t lastRow = g.StripOrigin + 7u * kCanvasRowBytes;
  const size_t room = lastRow < static_cast<size_t>(kPlaneBytes) ? kPlaneBytes - lastRow : 0;
  const size_t width = std::min(static_cast<size_t>(std::max(widthBytes, 0)), room);
  if (x >= 0 && y >= 0 && width > 0) {
    const int column = x / 8;
    // The strip's eight rows of each plane shown, packed: strip[k] + i * width is row i of
    // plane k. The CGA and Hercules show plane 0 only.
    std::vector<uint8_t> strip[4];
    for (int k = 0; k < (IsPlanar(kind) ? 4 : 1); ++k) {
      strip[k].resize(8 * width);
      CopyPlaneRows(canvas, k, g.StripOrigin, static_cast<int>(width), 8, strip[k].data());
    }
    if (IsPlanar(kind)) PrepareBlockCopy(pc);
    for (int i = 0; i < 8; ++i) {
      const size_t source = static_cast<size_t>(i) * width;
      const int row = y + i;
      if (kind == DisplayKind::Cga) {
        platform::WriteVideoBlock(pc, kCgaSegment, static_cast<uint16_t>(CgaRow(row) + column),
                                  strip[0].data() + source, width);
      } else if (kind == DisplayKind::Hercules) {
        platform::WriteVideoBlock(pc, kHerculesSegment,
                                  static_cast<uint16_t>(HerculesRow(row) + column),
                                  strip[0].data() + source, width);
      } else {
        const uint16_t target = static_cast<uint16_t>(row * g.RowBytes + column);
        for (int k = 0; k < 4; ++k) {
          SetMapMask(pc, static_cast<uint8_t>(1 << k));
          platform::WriteVideoBlock(pc, kPlanarSegment, target, strip[k].data() + source, width);
        }
      }
    }
    if (IsPlanar(kind)) FinishBlockCopy(pc);
  }
  ClearStrip(canvas);
}

void PlaceStrip(Pc& pc, Canvas& canvas, const ScreenGeometry& g, DisplayKind kind,
                uint8_t stripToScreen, int x, int y, int widthBytes) {
  if (stripToScreen) {
    CopyStripToScreen(pc, canvas, g, kind, x, y, widthBytes);
  } else {
    CopyStripToCanvas(canvas, g, x, y, widthBytes);
  }
}

}  // namespace caelorim
