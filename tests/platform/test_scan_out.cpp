// The scan-out turns whole bytes of video memory into pixels through tables; every layout
// must give, pixel for pixel, the colour number the memory holds at that pixel's bit, in RGBA
// and in the indexed form the screenshots are written from.
#include <gtest/gtest.h>

#include <random>

#include "hercules_ports.hpp"
#include "platform/pc.hpp"

namespace caelorim::platform {
namespace {

int Bit(uint8_t byte, int x) {
  return (byte >> (7 - x % 8)) & 1;
}

// The colour number of one pixel, read bit by bit the way the adapter reads it.
int NumberAt(const VideoCard& v, int width, int x, int y) {
  const int rowBytes = width / 8;
  const size_t at = static_cast<size_t>(y) * rowBytes + x / 8;
  switch (v.layout) {
    case ScreenLayout::Mono640x480:
      return Bit(v.planes[at], x);
    case ScreenLayout::Mono640x350:
      return Bit(v.planes[at], x) | (Bit(v.planes[at] & v.planes[2 * kPlaneSize + at], x) << 1);
    case ScreenLayout::Cga640x200:
      return Bit(v.mono[0x8000 + (((y % 2) * 0x2000 + (y / 2) * rowBytes + x / 8) & 0x3FFF)], x);
    case ScreenLayout::Hercules: {
      const int banks = v.crtc[9] + 1;
      const uint32_t page = (v.hercMode & 0x80) ? 0x8000 : 0;
      return Bit(v.mono[page + (((y % banks) * 0x2000 + (y / banks) * rowBytes + x / 8) & 0x7FFF)],
                 x);
    }
    default: {
      int n = 0;
      for (int k = 0; k < 4; ++k) n |= Bit(v.planes[k * kPlaneSize + at], x) << k;
      return n;
    }
  }
}

TEST(ScanOut, EveryLayoutGivesEachPixelTheColourOfItsBits) {
  struct Case {
    CardType card;
    int mode;  // -1: Hercules graphics on its second page through the ports
  };
  const Case cases[] = {{CardType::Vga, 0x12},   {CardType::Vga, 0x6A}, {CardType::Vga, 0x11},
                        {CardType::Ega, 0x10},   {CardType::Ega, 0x0F}, {CardType::Cga, 0x06},
                        {CardType::Hercules, -1}};
  std::mt19937 random(12);
  Image reused;
  for (const Case& c : cases) {
    Pc pc({.card = c.card});
    if (c.mode >= 0) {
      VideoSetMode(pc, static_cast<uint8_t>(c.mode));
    } else {
      ProgramHerculesGraphics(pc, /*secondPage=*/true);
    }
    for (auto& b : pc.video.planes) b = static_cast<uint8_t>(random());
    for (auto& b : pc.video.mono) b = static_cast<uint8_t>(random());
    for (auto& rgb : pc.video.dac) {
      for (auto& level : rgb) level = static_cast<uint8_t>(random() % 64);
    }

    const Image rgba = ScanOut(pc);
    const IndexedImage indexed = ScanOutIndexed(pc);
    ScanOutInto(pc, reused);  // an image kept from a screen of another size
    ASSERT_EQ(indexed.width, rgba.width);
    ASSERT_EQ(indexed.height, rgba.height);
    ASSERT_EQ(indexed.numbers.size(), rgba.rgba.size());
    EXPECT_EQ(reused.rgba, rgba.rgba) << c.mode;
    size_t wrong = 0;
    for (int y = 0; y < rgba.height; ++y) {
      for (int x = 0; x < rgba.width; ++x) {
        const size_t i = static_cast<size_t>(y) * rgba.width + x;
        const int n = NumberAt(pc.video, rgba.width, x, y);
        if (indexed.numbers[i] != n || indexed.palette.at(n) != rgba.rgba[i]) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0u) << "mode " << c.mode;
  }
}

}  // namespace
}  // namespace caelorim::platform
