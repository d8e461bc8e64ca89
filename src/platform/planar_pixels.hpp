#pragma once
// A planar screen's bytes as pixels: byte i of the four planes holds eight pixels, leftmost
// in bit 7, and plane k gives bit k of each pixel's colour number.
#include <array>
#include <cstddef>
#include <cstdint>

namespace caelorim::platform {

// A byte of one plane spread over eight bytes, one per pixel, leftmost pixel (bit 7) in
// byte 0: OR-ing four planes shifted by their bit numbers gives eight colour numbers at once.
inline constexpr std::array<uint64_t, 256> kBitSpread = [] {
  std::array<uint64_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    for (int pixel = 0; pixel < 8; ++pixel) {
      t[b] |= static_cast<uint64_t>((b >> (7 - pixel)) & 1) << (8 * pixel);
    }
  }
  return t;
}();

// The widest vector code the pixels are made with. Sse2 is the baseline: 128-bit vectors
// where the build has them, the portable form elsewhere.
enum class VectorLevel : uint8_t { Sse2, Avx2, Avx512 };

// What the processor has (and the system saves): Avx512 needs its mask registers and byte
// operations as well.
VectorLevel ProcessorVectorLevel();
// The processor's level capped by a CAELORIM_CPU value ("sse2", "avx2" or "avx512"), so
// that the tests can run every path on one machine; no value, or another, caps nothing.
VectorLevel CappedVectorLevel(VectorLevel processor, const char* cap);
// The level in use: the processor's, capped by CAELORIM_CPU, read once.
VectorLevel VectorLevelInUse();

// Turns runs of plane bytes into 0xRRGGBBAA pixels in up to 16 colours. Where the processor
// has 256-bit integer vectors, 32 pixels are made at once (with the 512-bit set's mask
// registers, in fewer steps); the portable form makes the same pixels eight at a time.
class PlanarPixels {
 public:
  // Best is the fastest of the level in use; asking for one above it gives the next below.
  enum class Kernel : uint8_t { Best, Masked256, Plain256, Portable };

  PlanarPixels(const uint32_t* colours, int count, Kernel kernel = Kernel::Best);

  // The pixels of bytes [at, at + count) of the planes, 8 * count words from `out` on.
  void ToRgba(const uint8_t* const planes[4], size_t at, size_t count, uint32_t* out) const;
  // Eight colour numbers, one per byte with the leftmost pixel in the low byte, as pixels.
  void NumbersToRgba(uint64_t numbers, uint32_t* out) const;
  Kernel kernel() const { return kernel_; }

 private:
  std::array<uint64_t, 256> pairs_{};  // two neighbouring pixels per byte of colour numbers
  std::array<std::array<uint8_t, 16>, 4> channels_{};  // byte j of each colour's word
  std::array<uint32_t, 16> colours_{};
  Kernel kernel_ = Kernel::Portable;
};

// The colour numbers of bytes [at, at + count) of the planes, one byte per pixel.
void PlanarToNumbers(const uint8_t* const planes[4], size_t at, size_t count, uint8_t* out,
                     PlanarPixels::Kernel kernel = PlanarPixels::Kernel::Best);

// Streamed pixel stores must be fenced before anyone reads the image.
void PixelStoresDone();

}  // namespace caelorim::platform
