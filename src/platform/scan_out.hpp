#pragma once
// What the monitor would show: the current mode's memory and palette as RGB pixels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace caelorim::platform {

struct Pc;

// Pixels row by row, each packed 0xRRGGBBAA (alpha always FFh).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgba;
  // What a kept image's pixels were made from (the four planes' bytes and the colours of a
  // planar screen), so that the next scan-out into it rewrites only what changed. Empty
  // after any other screen. The pixels must not be changed between scan-outs into it.
  std::vector<uint8_t> madeFromPlanes;
  std::array<uint32_t, 16> madeWithColours{};
};

// The same screen as colour numbers, one byte per pixel, and the 0xRRGGBBAA colour each
// stands for (at most 16): palette[numbers[i]] is the pixel ScanOut gives.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> palette;
  std::vector<uint8_t> numbers;
};

// The same colour numbers packed two a byte, the left pixel in the high four bits (every
// screen has at most 16 colours, and every width is a multiple of eight), each row led by
// `lead` zero bytes for the caller's use: the scan lines of a 4-bit PNG with lead 1, made
// without a screen-sized copy of one number a byte.
struct PackedImage {
  int width = 0;
  int height = 0;
  size_t lead = 0;
  std::vector<uint32_t> palette;
  std::vector<uint8_t> rows;  // height rows of lead + width / 2 bytes
};

// Eight colour numbers (below 16), byte k the k-th pixel, as four bytes of two pixels each.
void PackNumbers(uint64_t eight, uint8_t* out);

// VGA 640x480, 800x600, EGA 640x350 (16 colours through the palette registers and, on a
// VGA, the DAC), 11h and 0Fh monochrome, CGA 640x200, Hercules 720x348 (from its CRTC
// values); a text mode is a black 640x400 screen (720x350 for mode 7).
Image ScanOut(const Pc& pc);
// Into an image kept between frames: its storage is reused when the size stays.
void ScanOutInto(const Pc& pc, Image& img);
IndexedImage ScanOutIndexed(const Pc& pc);
PackedImage ScanOutPacked(const Pc& pc, size_t lead);

// Moves whenever what ScanOut would return may have changed.
uint64_t VideoGeneration(const Pc& pc);

}  // namespace caelorim::platform
