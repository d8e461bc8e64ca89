#pragma once
// The program's contact with the display hardware: the graphics mode and palette for each
// kind of adapter, and the copies of the canvas window and of the text strip to video
// memory, all through the video BIOS and the adapter ports of the virtual PC.
#include <cstdint>

#include "render/canvas.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

// The display options the palette is computed from (settings block and sky brightness).
struct PaletteOptions {
  uint8_t StarBright = 0;   // 0..5
  uint8_t Background = 0;   // 0..5
  uint8_t MilkyWay = 0;     // 0 off, 1 outline, 2 filled grey, 3 filled blue
  uint8_t MilkyBright = 0;  // 0..5
  uint8_t MilkyFaint = 0;   // 0..5
  uint8_t SkyGrey = 0;      // 0, 4, 5, 6, 8, 9 or 10
};

// The 16 DAC entries (6-bit red, green, blue) LoadPalette would load for these options.
void ComputeDacTable(const PaletteOptions& options, uint8_t dac[16][3]);

void SetVideoMode(platform::Pc& pc, DisplayKind kind, bool singlePlane, uint8_t svgaChip,
                  const PaletteOptions& options);
// Loads DAC 0..15; does nothing in single-plane mode or on EGA, CGA and Hercules.
void LoadPalette(platform::Pc& pc, DisplayKind kind, bool singlePlane,
                 const PaletteOptions& options);
void RestoreVideoMode(platform::Pc& pc, uint8_t startVideoMode);

// The window of all four planes to a planar adapter.
void CopyCanvasToScreen(platform::Pc& pc, const Canvas& canvas, const ScreenGeometry& g);
// The window of plane 3 to CGA, Hercules or (into every plane) a planar adapter.
void CopyPlaneToScreen(platform::Pc& pc, const Canvas& canvas, const ScreenGeometry& g,
                       DisplayKind kind);
// The 8 strip rows to the screen at (x, y) (x a multiple of 8, y a screen row; even on
// CGA, a multiple of 4 on Hercules), widthBytes wide; then the strip is cleared.
void CopyStripToScreen(platform::Pc& pc, Canvas& canvas, const ScreenGeometry& g, DisplayKind kind,
                       int x, int y, int widthBytes);
// CopyStripToScreen when stripToScreen is set, else CopyStripToCanvas.
void PlaceStrip(platform::Pc& pc, Canvas& canvas, const ScreenGeometry& g, DisplayKind kind,
                uint8_t stripToScreen, int x, int y, int widthBytes);

}  // namespace caelorim
