/*
 * Tracks the mouse and paints the pointer cross straight into video memory on each display kind.
 * PollMouse adds the driver's motion counts to the program's own position and clamps it.
 * ShowPointer polls, records where it draws, saves each shape pixel while painting it white, then
 * tests the centre pixels for PointerOnDot. HidePointer writes the saved pixels back at the
 * recorded place, so show and hide must alternate: a second show without a hide would save the
 * white cross as if it were the chart. AddressOf maps a pixel to segment, offset and bit; CGA and
 * Hercules are handled a bit at a time, the other adapters through the planar routines.
 */
#include "frame/pointer.hpp"

#include "frame/program.hpp"
#include "platform/mouse.hpp"
#include "platform/pc.hpp"
#include "platform/video_memory.hpp"

namespace caelorim {

namespace {

// PointerLimitFor picks a row by the kind's value modulo 5; on VGA, 634 plus the cross's reach of
// 4 gives 638, inside the 640 columns.
constexpr PointerLimit kLimits[5] = {
    {634, 474},  // VGA
    {794, 594},  // SVGA
    {634, 344},  // EGA
    {634, 194},  // CGA
    {714, 342},  // Hercules
};

// The cross, in the order its pixels are saved and restored; the centre and its eight
// neighbours stay free so that what lies under the pointer remains visible.
constexpr int8_t kShape[kPointerPixels][2] = {
    {-2, -2}, {-3, -3}, {-4, -4}, {2, -2}, {3, -3}, {4, -4},
    {2, 2},   {3, 3},   {4, 4},   {-2, 2}, {-3, 3}, {-4, 4},
};

// The centre pixels tested for PointerOnDot, in order.
constexpr int8_t kCentre[7][2] = {{0, 0}, {0, -1}, {-1, 0}, {-1, -1}, {0, 1}, {1, 0}, {1, 1}};

constexpr uint8_t kWhite = 15;

bool IsOneBit(DisplayKind kind) {
  return kind == DisplayKind::Cga || kind == DisplayKind::Hercules;
}

struct PixelAddress {
  uint16_t segment;
  uint16_t offset;
  uint8_t bit;
};

PixelAddress AddressOf(DisplayKind kind, int x, int y) {
  // Pixel x lies in byte x / 8, with bit 7 the leftmost; x = 13 gives column 1 and mask 0x80 >> 5
  // = 0x04.
  const uint8_t bit = static_cast<uint8_t>(0x80u >> (x & 7));
  const int column = x / 8;
  switch (kind) {
    case DisplayKind::Svga:
      // SVGA rows are 100 bytes, 800 pixels at 8 a byte.
      return {0xA000, static_cast<uint16_t>(y * 100 + column), bit};
    case DisplayKind::Cga:
      // CGA interleaves rows: even rows from offset 0, odd rows from 0x2000, 80 bytes each; y = 5
      // gives 0x2000 + 2 * 80.
      return {0xB800, static_cast<uint16_t>((y % 2) * 0x2000 + (y / 2) * 80 + column), bit};
    case DisplayKind::Hercules:
      // Hercules spreads rows over four banks of 0x2000, 90 bytes a row; y = 6 gives 2 * 0x2000 +
      // 1 * 90.
      return {0xB000, static_cast<uint16_t>((y % 4) * 0x2000 + (y / 4) * 90 + column), bit};
    case DisplayKind::Vga:
    case DisplayKind::Ega:
      break;
  }
  // VGA and EGA: 80 bytes a row from segment 0xA000.
  return {0xA000, static_cast<uint16_t>(y * 80 + column), bit};
}

uint8_t ReadPlanar(platform::Pc& pc, const PixelAddress& a) {
  return platform::ReadPlanarPixel(pc, a.segment, a.offset, a.bit);
}

// Write mode 2: the colour goes to all four planes at once, the bit mask keeping the other
// seven pixels of the byte from the latches that the read loaded.
void WritePlanar(platform::Pc& pc, const PixelAddress& a, uint8_t colour) {
  platform::WritePlanarPixel(pc, a.segment, a.offset, a.bit, colour);
}

// Reads a pointer pixel and, while the draw switch is set, paints it white.
uint8_t ReadPointerPixel(PointerState& ptr, DisplayKind kind, platform::Pc& pc, int x, int y) {
  const PixelAddress a = AddressOf(kind, x, y);
  if (IsOneBit(kind)) {
    const uint8_t byte = platform::ReadVideoByte(pc, a.segment, a.offset);
    // On the one-bit adapters whitening sets the pixel's bit, and only that bit is returned, so
    // Saved holds 0 or the mask.
    if (ptr.DrawSwitch) platform::WriteVideoByte(pc, a.segment, a.offset, byte | a.bit);
    return static_cast<uint8_t>(byte & a.bit);
  }
  const uint8_t colour = ReadPlanar(pc, a);
  if (ptr.DrawSwitch) WritePlanar(pc, a, kWhite);
  return colour;
}

void RestorePointerPixel(DisplayKind kind, platform::Pc& pc, int x, int y, uint8_t saved) {
  const PixelAddress a = AddressOf(kind, x, y);
  if (IsOneBit(kind)) {
    const uint8_t byte = platform::ReadVideoByte(pc, a.segment, a.offset);
    // Only the pointer pixel's bit comes from the saved value; the other seven pixels of the byte
    // keep what the screen holds now.
    const uint8_t restored = static_cast<uint8_t>((byte & ~a.bit) | (saved & a.bit));
    platform::WriteVideoByte(pc, a.segment, a.offset, restored);
    return;
  }
  WritePlanar(pc, a, saved);
}

// Clamps to 4..largest; 2 becomes 4, and 700 on VGA becomes 634.
int16_t Limit(int value, int16_t largest) {
  if (value < 4) value = 4;  // a negative sum included
  if (value > largest) value = largest;
  return static_cast<int16_t>(value);
}

}  // namespace

PointerLimit PointerLimitFor(DisplayKind kind) {
  return kLimits[static_cast<int>(kind) % 5];
}

void ResetMouse(PointerState& ptr, const ScreenGeometry& g, platform::Pc& pc) {
  const platform::MouseResetResult r = platform::MouseReset(pc);
  // The low byte of the reset status is kept, and any non-zero value counts as a mouse being
  // present.
  ptr.MousePresent = static_cast<uint8_t>(r.status & 0xFF);
  SetPointerPosition(ptr, pc, g.HalfWidth, g.HalfHeight);
}

std::pair<int16_t, int16_t> PollMouse(PointerState& ptr, DisplayKind kind, platform::Pc& pc) {
  if (!ptr.MousePresent) {
    ptr.MouseButtons = 0;
    // The position stays where SetPointerPosition last put it.
    return {ptr.PointerX, ptr.PointerY};
  }
  ptr.MouseButtons = static_cast<uint8_t>(platform::MouseButtonState(pc).buttons & 3);
  const platform::MouseMotion m = platform::MouseReadMotion(pc);
  const PointerLimit lim = PointerLimitFor(kind);
  // Motion is added to the kept position, not read as an absolute place, then clamped; 630 + 10 on
  // VGA gives 634.
  ptr.PointerX = Limit(ptr.PointerX + m.dx, lim.maxX);
  ptr.PointerY = Limit(ptr.PointerY + m.dy, lim.maxY);
  return {ptr.PointerX, ptr.PointerY};
}

void SetPointerPosition(PointerState& ptr, platform::Pc& pc, int16_t x, int16_t y) {
  ptr.PointerX = x;
  ptr.PointerY = y;
  if (ptr.MousePresent) platform::MousePointerPlaced(pc, x, y);
}

void ShowPointer(PointerState& ptr, DisplayKind kind, platform::Pc& pc) {
  if (!ptr.MousePresent) return;
  // DrawSwitch is on only for the saving loop, so the same read that saves each pixel also paints
  // it white.
  ptr.DrawSwitch = 1;
  const auto [x, y] = PollMouse(ptr, kind, pc);
  ptr.DrawnX = x;
  ptr.DrawnY = y;
  for (int i = 0; i < kPointerPixels; ++i) {
    ptr.Saved[i] = ReadPointerPixel(ptr, kind, pc, x + kShape[i][0], y + kShape[i][1]);
  }
  ptr.DrawSwitch = 0;
  ptr.PointerOnDot = 0;
  // Stops at the first lit centre pixel.
  for (const auto& d : kCentre) {
    if (ReadScreenPixel(pc, kind, x + d[0], y + d[1]) != 0) {
      ptr.PointerOnDot = 1;
      break;
    }
  }
}

void HidePointer(PointerState& ptr, DisplayKind kind, platform::Pc& pc) {
  if (!ptr.MousePresent) return;
  for (int i = 0; i < kPointerPixels; ++i) {
    // Restores at DrawnX and DrawnY, where the cross was painted, not at PointerX and PointerY,
    // which a poll or SetPointerPosition may have moved.
    RestorePointerPixel(kind, pc, ptr.DrawnX + kShape[i][0], ptr.DrawnY + kShape[i][1],
                        ptr.Saved[i]);
  }
}

void RefreshPointer(PointerState& ptr, DisplayKind kind, platform::Pc& pc) {
  // Hiding first means the following show saves chart pixels rather than the white cross.
  HidePointer(ptr, kind, pc);
  ShowPointer(ptr, kind, pc);
}

void ShowPointer(Program& p, platform::Pc& pc) {
  ShowPointer(p.pointer, p.display.Kind, pc);
}
void HidePointer(Program& p, platform::Pc& pc) {
  HidePointer(p.pointer, p.display.Kind, pc);
}
void RefreshPointer(Program& p, platform::Pc& pc) {
  RefreshPointer(p.pointer, p.display.Kind, pc);
}

uint8_t ReadScreenPixel(platform::Pc& pc, DisplayKind kind, int x, int y) {
  const PixelAddress a = AddressOf(kind, x, y);
  if (IsOneBit(kind))
    return static_cast<uint8_t>(platform::ReadVideoByte(pc, a.segment, a.offset) & a.bit);
  return ReadPlanar(pc, a);
}

}  // namespace caelorim
