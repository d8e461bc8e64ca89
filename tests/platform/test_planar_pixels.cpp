// Both ways of turning plane bytes into pixels must give, for any start, length and output
// address, the colour of each pixel's four bits; the wide one only covers whole groups of four
// bytes and leaves the rest to the portable one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/planar_pixels.hpp"

namespace caelorim::platform {
namespace {

// Four planes of random bytes, and the number of the pixel's colour at (byte, bit).
struct RandomPlanes {
  RandomPlanes(std::mt19937& random, size_t bytes) {
    for (int k = 0; k < 4; ++k) {
      bytes_[k].resize(bytes);
      for (uint8_t& b : bytes_[k]) b = static_cast<uint8_t>(random());
      planes[k] = bytes_[k].data();
    }
  }
  int Number(size_t byte, int bit) const {
    int number = 0;
    for (int k = 0; k < 4; ++k) number |= ((planes[k][byte] >> bit) & 1) << k;
    return number;
  }
  std::vector<uint8_t> bytes_[4];
  const uint8_t* planes[4] = {};
};

TEST(PlanarPixels, EveryKernelGivesEachPixelTheColourOfItsBits) {
  std::mt19937 random(31);
  const RandomPlanes planes(random, 64);
  uint32_t colours[16];
  for (uint32_t& c : colours) c = static_cast<uint32_t>(random());  // alpha varies too

  for (const auto kernel : {PlanarPixels::Kernel::Masked256, PlanarPixels::Kernel::Plain256,
                            PlanarPixels::Kernel::Portable}) {
    const PlanarPixels pixels(colours, 16, kernel);
    for (size_t at : {size_t{0}, size_t{3}, size_t{17}}) {
      for (size_t count = 0; count + at <= 64 && count <= 40; ++count) {
        for (size_t shift : {size_t{0}, size_t{1}, size_t{5}}) {
          // Words around the output stay as they were.
          std::vector<uint32_t> out(8 * count + shift + 1, 0xDEADBEEF);
          pixels.ToRgba(planes.planes, at, count, out.data() + shift);
          PixelStoresDone();
          for (size_t i = 0; i < 8 * count; ++i) {
            const size_t byte = at + i / 8;
            const int bit = 7 - static_cast<int>(i % 8);
            ASSERT_EQ(out[shift + i], colours[planes.Number(byte, bit)])
                << "kernel " << static_cast<int>(pixels.kernel()) << " at " << at << " count "
                << count << " pixel " << i;
          }
          for (size_t i = 0; i < shift; ++i) ASSERT_EQ(out[i], 0xDEADBEEF);
          ASSERT_EQ(out.back(), 0xDEADBEEF);
        }
      }
    }
  }
}

TEST(PlanarPixels, EveryKernelGivesEachPixelItsColourNumber) {
  std::mt19937 random(32);
  const RandomPlanes planes(random, 48);
  for (const auto kernel : {PlanarPixels::Kernel::Best, PlanarPixels::Kernel::Portable}) {
    for (size_t at : {size_t{0}, size_t{5}}) {
      for (size_t count = 0; count + at <= 48; ++count) {
        std::vector<uint8_t> out(8 * count + 1, 0xEE);
        PlanarToNumbers(planes.planes, at, count, out.data(), kernel);
        for (size_t i = 0; i < 8 * count; ++i) {
          const int bit = 7 - static_cast<int>(i % 8);
          ASSERT_EQ(out[i], planes.Number(at + i / 8, bit))
              << "at " << at << " count " << count << " pixel " << i;
        }
        ASSERT_EQ(out.back(), 0xEE);
      }
    }
  }
}

// CAELORIM_CPU caps the vector code at a level, never above what the processor has, so that
// the pixel tests run again on every narrower path (tests/CMakeLists.txt).
TEST(PlanarPixels, CaelorimCpuCapsTheVectorLevel) {
  using L = VectorLevel;
  const struct {
    L processor;
    const char* cap;
    L level;
  } cases[] = {
      {L::Avx512, "sse2", L::Sse2},     {L::Avx512, "avx2", L::Avx2},
      {L::Avx512, "avx512", L::Avx512}, {L::Avx2, "avx512", L::Avx2},
      {L::Sse2, "avx2", L::Sse2},       {L::Avx2, "sse2", L::Sse2},
      {L::Avx512, nullptr, L::Avx512},  {L::Avx512, "", L::Avx512},
      {L::Avx2, "AVX1", L::Avx2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CappedVectorLevel(c.processor, c.cap), c.level) << (c.cap ? c.cap : "(unset)");
  }
  // This run's own level follows the variable it was started with, and the kernel with it.
  const L inUse = VectorLevelInUse();
  EXPECT_EQ(inUse, CappedVectorLevel(ProcessorVectorLevel(), std::getenv("CAELORIM_CPU")));
  const uint32_t colours[16] = {};
  const PlanarPixels::Kernel best = PlanarPixels(colours, 16).kernel();
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
  EXPECT_EQ(best, inUse == L::Avx512 ? PlanarPixels::Kernel::Masked256
                  : inUse == L::Avx2 ? PlanarPixels::Kernel::Plain256
                                     : PlanarPixels::Kernel::Portable);
  EXPECT_EQ(PlanarPixels(colours, 16, PlanarPixels::Kernel::Masked256).kernel(), best);
#endif
  if (const char* cap = std::getenv("CAELORIM_CPU")) {
    std::printf("vector level capped by CAELORIM_CPU=%s: kernel %d\n", cap, static_cast<int>(best));
  }
}

}  // namespace
}  // namespace caelorim::platform
