#include "platform/planar_pixels.hpp"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#include <cpuid.h>
#include <immintrin.h>
#define CAELORIM_WIDE_PIXELS 1
#endif

namespace caelorim::platform {

namespace {

static_assert(std::endian::native == std::endian::little,
              "the pixel tables put the left pixel in the low half of a word");

using PairTable = std::array<uint64_t, 256>;

// Eight colour numbers, one per byte, as eight pixels. The screen is written once and not
// read back here, so on x86 the pixels go straight to memory past the caches: a frame is
// larger than the caches, and filling them with it only costs time.
inline void Store8(uint64_t numbers, const PairTable& pairs, uint32_t* out) {
  const uint64_t packed = numbers | (numbers >> 4);
#if defined(__SSE2__)
  if ((reinterpret_cast<uintptr_t>(out) & 15) == 0) {
    auto* o = reinterpret_cast<__m128i*>(out);
    _mm_stream_si128(o, _mm_set_epi64x(static_cast<int64_t>(pairs[(packed >> 16) & 0xFF]),
                                       static_cast<int64_t>(pairs[packed & 0xFF])));
    _mm_stream_si128(o + 1, _mm_set_epi64x(static_cast<int64_t>(pairs[(packed >> 48) & 0xFF]),
                                           static_cast<int64_t>(pairs[(packed >> 32) & 0xFF])));
    return;
  }
#endif
  const uint64_t words[4] = {pairs[packed & 0xFF], pairs[(packed >> 16) & 0xFF],
                             pairs[(packed >> 32) & 0xFF], pairs[(packed >> 48) & 0xFF]};
  std::memcpy(out, words, sizeof words);
}

void PortableToRgba(const uint8_t* const planes[4], size_t at, size_t count, const PairTable& pairs,
                    uint32_t* out) {
  for (size_t i = at; i < at + count; ++i, out += 8) {
    Store8(kBitSpread[planes[0][i]] | (kBitSpread[planes[1][i]] << 1) |
               (kBitSpread[planes[2][i]] << 2) | (kBitSpread[planes[3][i]] << 3),
           pairs, out);
  }
}

#if CAELORIM_WIDE_PIXELS

// The vector units in use, asked once when first needed: the library's own check asks
// many more questions at every start, and each one is slow in a virtual machine.
struct VectorUnits {
  bool wide = false;    // 256-bit integer vectors
  bool masked = false;  // and the mask registers and byte operations of the 512-bit set
};

VectorLevel AskVectorLevel() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX)) {
    return VectorLevel::Sse2;
  }
  // The system must save the registers across task switches: the 256-bit halves (bits 1-2)
  // and, for the masked forms, the mask and upper registers (bits 5-7).
  unsigned low = 0, high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  if ((low & 6) != 6 || __get_cpuid_max(0, nullptr) < 7) return VectorLevel::Sse2;
  __cpuid_count(7, 0, a, b, c, d);
  if (!(b & bit_AVX2)) return VectorLevel::Sse2;
  const bool masked =
      (low & 0xE0) == 0xE0 && (b & bit_AVX512F) && (b & bit_AVX512BW) && (b & bit_AVX512VL);
  return masked ? VectorLevel::Avx512 : VectorLevel::Avx2;
}

const VectorUnits& Units() {
  static const VectorUnits units = [] {
    const VectorLevel level = VectorLevelInUse();
    return VectorUnits{level >= VectorLevel::Avx2, level >= VectorLevel::Avx512};
  }();
  return units;
}

// Four bytes of one plane spread one to eight bytes, leftmost pixel first, and the bit each
// byte then stands for: a pixel's bit is set where (spread & bit) != 0.
__attribute__((target("avx2"), always_inline)) inline __m256i SpreadPlane(const uint8_t* bytes) {
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                          2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
  uint32_t word;
  std::memcpy(&word, bytes, 4);
  return _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(word)), spread);
}
__attribute__((target("avx2"), always_inline)) inline __m256i PixelBits() {
  return _mm256_setr_epi8(-128, 0x40, 0x20, 0x10, 8, 4, 2, 1, -128, 0x40, 0x20, 0x10, 8, 4, 2, 1,
                          -128, 0x40, 0x20, 0x10, 8, 4, 2, 1, -128, 0x40, 0x20, 0x10, 8, 4, 2, 1);
}

// The colour numbers of 32 pixels, one per byte, from four bytes of each plane at byte i:
// each plane's spread bytes compared with their bits. Inlined into the loops below, the
// constants stay in registers.
__attribute__((target("avx2"), always_inline)) inline __m256i Numbers32(
    const uint8_t* const planes[4], size_t i) {
  const __m256i bits = PixelBits();
  __m256i numbers = _mm256_setzero_si256();
  for (int k = 0; k < 4; ++k) {
    const __m256i lit = _mm256_cmpeq_epi8(_mm256_and_si256(SpreadPlane(planes[k] + i), bits), bits);
    numbers = _mm256_or_si256(numbers,
                              _mm256_and_si256(lit, _mm256_set1_epi8(static_cast<char>(1 << k))));
  }
  return numbers;
}

// 32 pixels per step: four 16-entry byte look-ups turn the colour numbers into the colours'
// bytes, and interleaving those gives the pixel words.
__attribute__((target("avx2"))) void WideToRgba(const uint8_t* const planes[4], size_t at,
                                                size_t count,
                                                const std::array<std::array<uint8_t, 16>, 4>& ch,
                                                uint32_t* out) {
  __m256i table[4];
  for (int j = 0; j < 4; ++j) {
    table[j] = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(ch[j].data())));
  }
  for (size_t i = at; i + 4 <= at + count; i += 4, out += 32) {
    const __m256i numbers = Numbers32(planes, i);
    // Word bytes in memory order: byte 0 is the low byte of 0xRRGGBBAA.
    const __m256i b0 = _mm256_shuffle_epi8(table[0], numbers);
    const __m256i b1 = _mm256_shuffle_epi8(table[1], numbers);
    const __m256i b2 = _mm256_shuffle_epi8(table[2], numbers);
    const __m256i b3 = _mm256_shuffle_epi8(table[3], numbers);
    // Each 128-bit half interleaves its own 16 pixels: the low half pixels 0-15, the high
    // half 16-31.
    const __m256i lo01 = _mm256_unpacklo_epi8(b0, b1), lo23 = _mm256_unpacklo_epi8(b2, b3);
    const __m256i hi01 = _mm256_unpackhi_epi8(b0, b1), hi23 = _mm256_unpackhi_epi8(b2, b3);
    const __m256i w0 = _mm256_unpacklo_epi16(lo01, lo23);  // pixels 0-3 | 16-19
    const __m256i w1 = _mm256_unpackhi_epi16(lo01, lo23);  // 4-7 | 20-23
    const __m256i w2 = _mm256_unpacklo_epi16(hi01, hi23);  // 8-11 | 24-27
    const __m256i w3 = _mm256_unpackhi_epi16(hi01, hi23);  // 12-15 | 28-31
    const __m256i words[4] = {
        _mm256_permute2x128_si256(w0, w1, 0x20), _mm256_permute2x128_si256(w2, w3, 0x20),
        _mm256_permute2x128_si256(w0, w1, 0x31), _mm256_permute2x128_si256(w2, w3, 0x31)};
    // Plain stores: measured, streaming them past the caches made this no faster.
    auto* o = reinterpret_cast<__m256i*>(out);
    for (int j = 0; j < 4; ++j) _mm256_storeu_si256(o + j, words[j]);
  }
}

// The colour numbers alone, one byte per pixel, 32 at a time.
__attribute__((target("avx2"))) void WideToNumbers(const uint8_t* const planes[4], size_t at,
                                                   size_t count, uint8_t* out) {
  for (size_t i = at; i + 4 <= at + count; i += 4, out += 32) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), Numbers32(planes, i));
  }
}

// With mask registers: a plane's bits are tested straight into a mask, and each group of
// eight colour numbers is widened to words and looked up among all 16 colours in one step.
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) void MaskedToRgba(
    const uint8_t* const planes[4], size_t at, size_t count, const uint32_t* colours,
    uint32_t* out) {
  const __m256i bits = PixelBits();
  const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours));
  const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours + 8));
  for (size_t i = at; i + 4 <= at + count; i += 4, out += 32) {
    __m256i numbers = _mm256_setzero_si256();
    for (int k = 0; k < 4; ++k) {
      const __mmask32 lit = _mm256_test_epi8_mask(SpreadPlane(planes[k] + i), bits);
      numbers =
          _mm256_mask_add_epi8(numbers, lit, numbers, _mm256_set1_epi8(static_cast<char>(1 << k)));
    }
    const __m128i low = _mm256_castsi256_si128(numbers);
    const __m128i high = _mm256_extracti128_si256(numbers, 1);
    const __m128i eights[4] = {low, _mm_srli_si128(low, 8), high, _mm_srli_si128(high, 8)};
    auto* o = reinterpret_cast<__m256i*>(out);
    for (int j = 0; j < 4; ++j) {
      const __m256i index = _mm256_cvtepu8_epi32(eights[j]);
      _mm256_storeu_si256(o + j, _mm256_permutex2var_epi32(first, index, second));
    }
  }
}

#endif

}  // namespace

VectorLevel ProcessorVectorLevel() {
#if CAELORIM_WIDE_PIXELS
  static const VectorLevel level = AskVectorLevel();
  return level;
#else
  return VectorLevel::Sse2;
#endif
}

VectorLevel CappedVectorLevel(VectorLevel processor, const char* cap) {
  const std::string_view asked = cap != nullptr ? cap : "";
  VectorLevel most = processor;
  if (asked == "sse2") {
    most = VectorLevel::Sse2;
  } else if (asked == "avx2") {
    most = VectorLevel::Avx2;
  }
  return most < processor ? most : processor;
}

VectorLevel VectorLevelInUse() {
  static const VectorLevel level =
      CappedVectorLevel(ProcessorVectorLevel(), std::getenv("CAELORIM_CPU"));
  return level;
}

void PlanarToNumbers(const uint8_t* const planes[4], size_t at, size_t count, uint8_t* out,
                     PlanarPixels::Kernel kernel) {
#if CAELORIM_WIDE_PIXELS
  if (kernel != PlanarPixels::Kernel::Portable && count >= 4 && Units().wide) {
    const size_t wide = count & ~size_t{3};
    WideToNumbers(planes, at, wide, out);
    at += wide;
    count -= wide;
    out += 8 * wide;
  }
#else
  (void)kernel;
#endif
  for (size_t i = at; i < at + count; ++i, out += 8) {
    const uint64_t numbers = kBitSpread[planes[0][i]] | (kBitSpread[planes[1][i]] << 1) |
                             (kBitSpread[planes[2][i]] << 2) | (kBitSpread[planes[3][i]] << 3);
    std::memcpy(out, &numbers, 8);
  }
}

PlanarPixels::PlanarPixels(const uint32_t* colours, int count, Kernel kernel) {
  for (int hi = 0; hi < count; ++hi) {
    for (int lo = 0; lo < count; ++lo) {
      pairs_[(hi << 4) | lo] = colours[lo] | (static_cast<uint64_t>(colours[hi]) << 32);
    }
  }
  for (int c = 0; c < count; ++c) {
    for (int j = 0; j < 4; ++j) channels_[j][c] = static_cast<uint8_t>(colours[c] >> (8 * j));
  }
  for (int c = 0; c < count; ++c) colours_[c] = colours[c];
#if CAELORIM_WIDE_PIXELS
  // The vector kernels look colour numbers up in all 16 entries; fewer colours mean fewer
  // planes, whose numbers never reach the empty entries.
  const VectorUnits& units = Units();
  if (kernel == Kernel::Best) kernel = Kernel::Masked256;
  if (kernel == Kernel::Masked256 && !units.masked) kernel = Kernel::Plain256;
  if (kernel == Kernel::Plain256 && !units.wide) kernel = Kernel::Portable;
  kernel_ = kernel;
#else
  (void)kernel;
#endif
}

void PlanarPixels::ToRgba(const uint8_t* const planes[4], size_t at, size_t count,
                          uint32_t* out) const {
#if CAELORIM_WIDE_PIXELS
  if (kernel_ != Kernel::Portable && count >= 4) {
    const size_t wide = count & ~size_t{3};
    if (kernel_ == Kernel::Masked256) {
      MaskedToRgba(planes, at, wide, colours_.data(), out);
    } else {
      WideToRgba(planes, at, wide, channels_, out);
    }
    at += wide;
    count -= wide;
    out += 8 * wide;
  }
#endif
  PortableToRgba(planes, at, count, pairs_, out);
}

void PlanarPixels::NumbersToRgba(uint64_t numbers, uint32_t* out) const {
  Store8(numbers, pairs_, out);
}

void PixelStoresDone() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace caelorim::platform
