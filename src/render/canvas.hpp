#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

namespace caelorim {

enum class DisplayKind : uint8_t { Vga = 0, Svga = 1, Ega = 2, Cga = 3, Hercules = 4 };

inline constexpr int kCanvasWidth = 832;
inline constexpr int kCanvasHeight = 624;
inline constexpr int kCanvasRowBytes = 104;
inline constexpr int kPlaneBytes = kCanvasRowBytes * kCanvasHeight;  // 64,896 = 4056 paragraphs
inline constexpr int kStripFirstRow = 616;

// The off-screen chart: four bit planes, plane k carrying colour bit 2^k. The planes are
// kept interleaved, so that the four bytes holding the same eight pixels share a cache
// line: plane k's byte at offset o (row * kCanvasRowBytes + byte column) is
// bytes[kPlaneStride * o + slot[k]]. A steep line or a star then touches one line of
// memory a pixel rather than four. In single-plane mode, when memory held only one plane,
// all four planes are that one: every slot is 3.
inline constexpr int kPlaneStride = 4;
inline constexpr int kCanvasBytes = kPlaneStride * kPlaneBytes;

struct FineCanvas;

struct Canvas {
  uint8_t* bytes = nullptr;  // kCanvasBytes, owned by the program
  uint8_t slot[4] = {0, 1, 2, 3};
  bool SinglePlane = false;
  // The same chart K times finer, drawn beside this one when set (render/fine_canvas.hpp).
  FineCanvas* fine = nullptr;

  uint8_t& At(int plane, int offset) const { return bytes[kPlaneStride * offset + slot[plane]]; }
  // Plane k's first byte; its bytes follow kPlaneStride apart.
  uint8_t* Plane(int plane) const { return bytes + slot[plane]; }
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
// Zeroes one plane's bytes in the window.
void ClearWindowPlane(Canvas& c, int plane, const ScreenGeometry& g);
void ClearCanvas(Canvas& c, const ScreenGeometry& g);
// Zeroes every plane around the window: the rows above and below it and the margins beside
// it, the text strip included.
void ClearOutsideWindow(Canvas& c, const ScreenGeometry& g);
void ClearStrip(Canvas& c);
void CopyStripToCanvas(Canvas& c, const ScreenGeometry& g, int x, int y, int widthBytes);
void DrawCanvasFrame(Canvas& c);
void SelectColour(ColourPen& pen, const Canvas& c, int colour);
// `rows` rows of `width` bytes of one plane, from offset `origin` on (rows kCanvasRowBytes
// apart), packed one row after another into out.
void CopyPlaneRows(const Canvas& c, int plane, int origin, int width, int rows, uint8_t* out);
// The same for all four planes at once, plane k into out[k].
void CopyPlanesRows(const Canvas& c, int origin, int width, int rows, uint8_t* const out[4]);

// FFh in the byte of a group's 32-bit word that holds a slot's plane. Worked out with a
// shift rather than by storing the byte and reading the word back: a narrow store read back
// wider waits for the store to reach the cache, and pens and glyphs take these for every
// shape.
inline uint32_t SlotLane(int slot) {
  const int byte = std::endian::native == std::endian::little ? slot & 3 : 3 - (slot & 3);
  return uint32_t{0xFF} << (8 * byte);
}

// What a run of plane writes does to a pixel group's four plane bytes, which lie side by
// side: the last write naming a slot decides whether its bits are set, cleared or left.
// Applied to a group at the bits of a mask, it is one read-modify-write of the group's word.
struct GroupWrite {
  uint32_t sets = 0, clears = 0;  // FFh in the byte of each slot set or cleared

  void Step(int slot, bool set) {
    const uint32_t lane = SlotLane(slot);
    sets = set ? sets | lane : sets & ~lane;
    clears = set ? clears & ~lane : clears | lane;
  }

  void Apply(uint8_t* bytes, int offset, uint8_t mask) const {
    const uint32_t lanes = mask * 0x01010101u;
    uint8_t* at = bytes + kPlaneStride * offset;
    uint32_t w;
    std::memcpy(&w, at, 4);
    w = (w & ~(lanes & clears)) | (lanes & sets);
    std::memcpy(at, &w, 4);
  }

  // The groups at offset and offset + 1 at once: the pair's high byte masks the first, its
  // low byte the second. The caller keeps offset + 1 within the canvas.
  void ApplyPair(uint8_t* bytes, int offset, uint16_t pair) const;
};

// Byte b of a group's 32-bit word, for two groups side by side read as one 64-bit word: a
// 16-bit pair's high byte spread over the first group's four bytes, its low byte over the
// second's. Little-endian hosts only.
inline uint64_t SpreadPair(unsigned pair) {
  return ((uint64_t{(pair >> 8) & 0xFF}) | (uint64_t{pair & 0xFF} << 32)) * 0x01010101u;
}

inline void GroupWrite::ApplyPair(uint8_t* bytes, int offset, uint16_t pair) const {
  if constexpr (std::endian::native != std::endian::little) {
    Apply(bytes, offset, static_cast<uint8_t>(pair >> 8));
    Apply(bytes, offset + 1, static_cast<uint8_t>(pair));
  } else {
    const uint64_t lanes = SpreadPair(pair);
    const uint64_t both = uint64_t{1} << 32 | 1;
    uint8_t* at = bytes + kPlaneStride * offset;
    uint64_t w;
    std::memcpy(&w, at, 8);
    w = (w & ~(lanes & clears * both)) | (lanes & sets * both);
    std::memcpy(at, &w, 8);
  }
}

// What the pen does to a pixel: the set planes ORed, the clear planes cleared, in the order
// set1, set2, set3, clear0, clear1, clear2, set0, so that a plane named in both lists
// (colour 15, single plane) ends up set. Taken once per shape.
struct PenPlanes {
  uint8_t* bytes;
  GroupWrite write;

  PenPlanes(const Canvas& c, const ColourPen& pen) : bytes(c.bytes) {
    for (int i = 1; i < 4; ++i) write.Step(c.slot[pen.Set[i] & 3], true);
    for (const uint8_t plane : pen.Clear) write.Step(c.slot[plane & 3], false);
    write.Step(c.slot[pen.Set[0] & 3], true);
  }

  void Write(int offset, uint8_t m) const { write.Apply(bytes, offset, m); }
  void WritePair(int offset, uint16_t pair) const { write.ApplyPair(bytes, offset, pair); }
};

// The byte offset and bit of pixel (x, y).
inline int PixelOffset(int x, int y) {
  return y * kCanvasRowBytes + (x >> 3);
}
inline uint8_t PixelBit(int x) {
  return static_cast<uint8_t>(0x80u >> (x & 7));
}

void FinePutPixel(const Canvas& c, const ColourPen& pen, int x, int y);

// One pixel in the pen's colour; the caller keeps (x, y) inside the canvas.
inline void PutPixel(Canvas& c, const ColourPen& pen, int x, int y) {
  if (c.fine) FinePutPixel(c, pen, x, y);
  PenPlanes(c, pen).Write(PixelOffset(x, y), PixelBit(x));
}

inline bool TestPixel(const Canvas& c, int x, int y) {
  const int b = PixelOffset(x, y);
  return ((c.At(0, b) | c.At(1, b) | c.At(2, b) | c.At(3, b)) & PixelBit(x)) != 0;
}

// The colour index (0..15) of a canvas pixel, for tests and the printer.
int PixelColour(const Canvas& c, int x, int y);

}  // namespace caelorim
