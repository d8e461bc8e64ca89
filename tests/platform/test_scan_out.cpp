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

    // Packed: each row a lead byte, then the same numbers two a byte, the left one high.
    const PackedImage packed = ScanOutPacked(pc, 1);
    ASSERT_EQ(packed.palette, indexed.palette);
    const size_t rowBytes = 1 + static_cast<size_t>(indexed.width) / 2;
    ASSERT_EQ(packed.rows.size(), rowBytes * indexed.height) << c.mode;
    size_t misplaced = 0;
    for (int y = 0; y < indexed.height; ++y) {
      const uint8_t* row = packed.rows.data() + y * rowBytes;
      misplaced += row[0] != 0;
      for (int x = 0; x < indexed.width; x += 2) {
        const uint8_t* n = indexed.numbers.data() + static_cast<size_t>(y) * indexed.width + x;
        misplaced += row[1 + x / 2] != ((n[0] << 4) | n[1]);
      }
    }
    EXPECT_EQ(misplaced, 0u) << "mode " << c.mode;
  }
}

// A kept image rewrites only what changed since the last scan-out into it; after any mix of
// changed bytes (one pixel, a run's first and last byte, a whole plane), a new palette and
// another screen in between, it must still equal a fresh scan-out.
TEST(ScanOut, KeptImageFollowsEveryChange) {
  Pc pc({.card = CardType::Vga});
  VideoSetMode(pc, 0x12);
  std::mt19937 random(7);
  for (auto& b : pc.video.planes) b = static_cast<uint8_t>(random());
  Image kept;
  const auto expectFresh = [&](const char* step) {
    ScanOutInto(pc, kept);
    EXPECT_EQ(kept.rgba, ScanOut(pc).rgba) << step;
  };
  expectFresh("first");
  expectFresh("unchanged");
  pc.video.planes[2 * kPlaneSize + 1234] ^= 0x10;
  expectFresh("one pixel of plane 2");
  pc.video.planes[0] ^= 0x80;
  pc.video.planes[3 * kPlaneSize + 80 * 480 - 1] ^= 0x01;
  expectFresh("first and last byte");
  for (int i = 0; i < kPlaneSize; ++i) pc.video.planes[kPlaneSize + i] = 0;
  expectFresh("a whole plane");
  pc.video.dac[pc.video.attr[5] & 0x3F][1] ^= 0x3F;
  expectFresh("palette");
  VideoSetMode(pc, 0x11);
  expectFresh("monochrome in between");
  VideoSetMode(pc, 0x12);
  for (auto& b : pc.video.planes) b = static_cast<uint8_t>(random());
  expectFresh("back to colour");
}

}  // namespace
}  // namespace caelorim::platform
