#pragma once
#include <cstdint>

namespace caelorim {

enum class DisplayKind : uint8_t { Vga = 0, Svga = 1, Ega = 2, Cga = 3, Hercules = 4 };

inline constexpr int kCanvasWidth = 832;
inline constexpr int kCanvasHeight = 624;
inline constexpr int kCanvasRowBytes = 104;
inline constexpr int kPlaneBytes = kCanvasRowBytes * kCanvasHeight;  // 64,896 = 4056 paragraphs
inline constexpr int kStripFirstRow = 616;

// The off-screen chart: four bit planes, plane k carrying colour bit 2^k. The plane
// pointers name memory blocks owned by the DOS memory service; in single-plane mode all
// four name plane 3's block.
struct Canvas {
  uint8_t* plane[4] = {nullptr, nullptr, nullptr, nullptr};
  bool SinglePlane = false;
};

// The visible window of the canvas and the projection centre for one display kind.
struct ScreenGeometry {
  int16_t WindowLeft = 0, WindowTop = 0;
  int16_t WindowWidth = 0, WindowHeight = 0;
  int16_t RowBytes = 0, RowSkip = 0;
  uint16_t WindowOrigin = 0, StripOrigin = 0;
  int16_t CentreX = 0, CentreY = 0;
  int16_t ClipLeft = 3, ClipRight = 823, ClipTop = 3, ClipBottom = 615;
  int16_t HalfWidth = 0, HalfHeight = 0;
  int16_t BottomTextRow = 0;
};

// The current drawing colour as plane roles: the planes whose bit is set in the colour,
// and those whose bit is clear. Current starts at 17, which no selection produces.
struct ColourPen {
  uint8_t Set[4] = {0, 0, 0, 0};
  uint8_t Clear[3] = {0, 0, 0};
  uint8_t Current = 17;
};

ScreenGeometry SetScreenGeometry(DisplayKind kind);
void ClearWindowPlane(uint8_t* plane, const ScreenGeometry& g);
void ClearCanvas(Canvas& c, const ScreenGeometry& g);
// Zeroes every plane around the window: the rows above and below it and the margins beside
// it, the text strip included.
void ClearOutsideWindow(Canvas& c, const ScreenGeometry& g);
void ClearStrip(Canvas& c);
void CopyStripToCanvas(Canvas& c, const ScreenGeometry& g, int x, int y, int widthBytes);
void DrawCanvasFrame(Canvas& c);
void SelectColour(ColourPen& pen, const Canvas& c, int colour);

// The pen's planes as plain pointers, taken once per shape. Byte writes may alias any
// object, so writes through the canvas would otherwise make the compiler read the pen and
// the plane table again after every byte; these copies stay in registers.
struct PenPlanes {
  uint8_t *set0, *set1, *set2, *set3, *clear0, *clear1, *clear2;

  PenPlanes(const Canvas& c, const ColourPen& pen)
      : set0(c.plane[pen.Set[0]]),
        set1(c.plane[pen.Set[1]]),
        set2(c.plane[pen.Set[2]]),
        set3(c.plane[pen.Set[3]]),
        clear0(c.plane[pen.Clear[0]]),
        clear1(c.plane[pen.Clear[1]]),
        clear2(c.plane[pen.Clear[2]]) {}

  // Set planes ORed, clear planes cleared, set0 last so that a plane named in both lists
  // (colour 15, single plane) ends up set.
  void Write(int offset, uint8_t m) const {
    const auto keep = static_cast<uint8_t>(~m);
    set1[offset] |= m;
    set2[offset] |= m;
    set3[offset] |= m;
    clear0[offset] &= keep;
    clear1[offset] &= keep;
    clear2[offset] &= keep;
    set0[offset] |= m;
  }
};

// One pixel in the pen's colour; the caller keeps (x, y) inside the canvas.
inline void PutPixel(Canvas& c, const ColourPen& pen, int x, int y) {
  const int b = y * kCanvasRowBytes + (x >> 3);
  const uint8_t m = static_cast<uint8_t>(0x80u >> (x & 7));
  c.plane[pen.Set[1]][b] |= m;
  c.plane[pen.Set[2]][b] |= m;
  c.plane[pen.Set[3]][b] |= m;
  c.plane[pen.Clear[0]][b] &= static_cast<uint8_t>(~m);
  c.plane[pen.Clear[1]][b] &= static_cast<uint8_t>(~m);
  c.plane[pen.Clear[2]][b] &= static_cast<uint8_t>(~m);
  // Set0 last: a plane named in both lists (colour 15, single plane) ends up set.
  c.plane[pen.Set[0]][b] |= m;
}

inline bool TestPixel(const Canvas& c, int x, int y) {
  const int b = y * kCanvasRowBytes + (x >> 3);
  const uint8_t m = static_cast<uint8_t>(0x80u >> (x & 7));
  return ((c.plane[0][b] | c.plane[1][b] | c.plane[2][b] | c.plane[3][b]) & m) != 0;
}

// The colour index (0..15) of a canvas pixel, for tests and the printer.
int PixelColour(const Canvas& c, int x, int y);

}  // namespace caelorim
