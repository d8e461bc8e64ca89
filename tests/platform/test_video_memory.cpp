// Planar memory through the sequencer and graphics controller, the CGA and Hercules
// windows, and the block helpers against byte-wise writes.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "platform/pc.hpp"

namespace caelorim::platform {
namespace {

uint8_t PlaneByte(const Pc& pc, int plane, int offset) {
  return pc.video.planes[plane * kPlaneSize + offset];
}
void Gc(Pc& pc, uint8_t index, uint8_t value) {
  OutPortWord(pc, 0x3CE, value << 8 | index);
}
void MapMask(Pc& pc, uint8_t mask) {
  OutPortWord(pc, 0x3C4, mask << 8 | 2);
}

class PlanarTest : public ::testing::Test {
 protected:
  PlanarTest() { VideoSetMode(pc, 0x12); }
  Pc pc;
};

TEST_F(PlanarTest, WriteModeZeroGoesToTheMaskedPlanesOnly) {
  MapMask(pc, 0x05);
  WriteVideoByte(pc, 0xA000, 10, 0xAB);
  EXPECT_EQ(PlaneByte(pc, 0, 10), 0xAB);
  EXPECT_EQ(PlaneByte(pc, 1, 10), 0x00);
  EXPECT_EQ(PlaneByte(pc, 2, 10), 0xAB);
  EXPECT_EQ(PlaneByte(pc, 3, 10), 0x00);
}

TEST_F(PlanarTest, SetResetUnderTheBitMaskKeepsTheLatchedBits) {
  MapMask(pc, 0x0F);
  WriteVideoByte(pc, 0xA000, 5, 0x3C);  // all planes 0011 1100
  Gc(pc, 0, 0x09);                      // set/reset: planes 0 and 3 on
  Gc(pc, 1, 0x0F);
  Gc(pc, 8, 0xF0);
  ReadVideoByte(pc, 0xA000, 5);  // loads the latches
  WriteVideoByte(pc, 0xA000, 5, 0x00);
  EXPECT_EQ(PlaneByte(pc, 0, 5), 0xFC);
  EXPECT_EQ(PlaneByte(pc, 1, 5), 0x0C);
  EXPECT_EQ(PlaneByte(pc, 2, 5), 0x0C);
  EXPECT_EQ(PlaneByte(pc, 3, 5), 0xFC);
}

TEST_F(PlanarTest, WithoutAReadTheLatchesOfAnotherAddressAreWritten) {
  MapMask(pc, 0x0F);
  WriteVideoByte(pc, 0xA000, 0, 0xFF);
  ReadVideoByte(pc, 0xA000, 0);  // latches FFh
  Gc(pc, 8, 0x01);
  WriteVideoByte(pc, 0xA000, 1, 0x00);  // bits 7..1 come from the latches
  EXPECT_EQ(PlaneByte(pc, 2, 1), 0xFE);
}

TEST_F(PlanarTest, RotateAndXorFunction) {
  MapMask(pc, 0x01);
  WriteVideoByte(pc, 0xA000, 0, 0xF0);
  ReadVideoByte(pc, 0xA000, 0);
  Gc(pc, 3, (3 << 3) | 4);  // XOR, rotate right by 4
  WriteVideoByte(pc, 0xA000, 0, 0xF1);
  EXPECT_EQ(PlaneByte(pc, 0, 0), 0xF0 ^ 0x1F);
}

TEST_F(PlanarTest, ReadMapSelectChoosesThePlaneRead) {
  for (int p = 0; p < 4; ++p) {
    MapMask(pc, static_cast<uint8_t>(1 << p));
    WriteVideoByte(pc, 0xA000, 7, static_cast<uint8_t>(0x10 + p));
  }
  for (int p = 0; p < 4; ++p) {
    Gc(pc, 4, static_cast<uint8_t>(p));
    EXPECT_EQ(ReadVideoByte(pc, 0xA000, 7), 0x10 + p);
  }
}

// The pointer's way with a pixel: read its colour plane by plane, paint it white in write
// mode 2 behind a one-bit mask, then write the saved colour back the same way. The screen
// must come back exactly, neighbouring pixels included.
TEST_F(PlanarTest, PointerPaintsAndRestoresAPixelInWriteModeTwo) {
  std::mt19937 rng(7);
  for (int p = 0; p < 4; ++p) {
    MapMask(pc, static_cast<uint8_t>(1 << p));
    for (int i = 0; i < 200; ++i) WriteVideoByte(pc, 0xA000, i, static_cast<uint8_t>(rng()));
  }
  MapMask(pc, 0x0F);
  Gc(pc, 1, 0x0F);  // as the screen copies leave it
  const std::vector<uint8_t> before = pc.video.planes;

  const int pixels[][2] = {{0, 0}, {7, 0}, {13, 1}, {100, 2}, {639, 1}};
  uint8_t saved[5];
  for (int n = 0; n < 5; ++n) {
    const int x = pixels[n][0], y = pixels[n][1];
    const uint16_t at = static_cast<uint16_t>(y * 80 + x / 8);
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
    int colour = 0;
    for (int p = 3; p >= 0; --p) {
      Gc(pc, 4, static_cast<uint8_t>(p));
      colour = colour << 1 | ((ReadVideoByte(pc, 0xA000, at) & bit) ? 1 : 0);
    }
    saved[n] = static_cast<uint8_t>(colour);
    Gc(pc, 8, bit);
    Gc(pc, 5, 2);
    ReadVideoByte(pc, 0xA000, at);
    WriteVideoByte(pc, 0xA000, at, 15);
    Gc(pc, 5, 0);
    Gc(pc, 8, 0xFF);
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(PlaneByte(pc, p, at) & bit) << n;
  }
  for (int n = 4; n >= 0; --n) {
    const int x = pixels[n][0], y = pixels[n][1];
    const uint16_t at = static_cast<uint16_t>(y * 80 + x / 8);
    Gc(pc, 8, static_cast<uint8_t>(0x80 >> (x % 8)));
    Gc(pc, 5, 2);
    ReadVideoByte(pc, 0xA000, at);
    WriteVideoByte(pc, 0xA000, at, saved[n]);
    Gc(pc, 5, 0);
    Gc(pc, 8, 0xFF);
  }
  EXPECT_EQ(pc.video.planes, before);
}

// The same random planes and register state in every Pc given: each register either in
// the block copy's own state or random, so that every single departure from that state is
// met on its own as well as in combination; the latches loaded from a random address.
void RandomPlanarState(std::mt19937& rng, std::initializer_list<Pc*> pcs) {
  for (Pc* pc : pcs) VideoSetMode(*pc, 0x12);
  for (size_t i = 0; i < 4 * 1024; ++i) {
    const uint8_t b = static_cast<uint8_t>(rng());
    for (Pc* pc : pcs) pc->video.planes[(i / 1024) * kPlaneSize + i % 1024] = b;
  }
  auto pick = [&](uint8_t plain, uint8_t mask) {
    return (rng() & 1) ? plain : static_cast<uint8_t>(rng() & mask);
  };
  const uint8_t mapMask = static_cast<uint8_t>(rng() & 0x0F), setReset = pick(0, 0x0F),
                enable = pick(0, 0x0F), function = pick(0, 0x1F), mode = pick(0, 0x03),
                bitMask = pick(0xFF, 0xFF);
  const uint16_t latchAt = static_cast<uint16_t>(rng() % 256);
  for (Pc* pc : pcs) {
    MapMask(*pc, mapMask);
    Gc(*pc, 0, setReset);
    Gc(*pc, 1, enable);
    Gc(*pc, 3, function);
    Gc(*pc, 5, mode);
    Gc(*pc, 8, bitMask);
    ReadVideoByte(*pc, 0xA000, latchAt);
  }
}

// The block helpers must leave video memory as the same byte writes would, in any register
// state: compare both ways over random states, latches included.
TEST(VideoBlock, MatchesByteWritesInAnyRegisterState) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 300; ++round) {
    Pc fast, slow;
    RandomPlanarState(rng, {&fast, &slow});
    uint8_t src[64];
    for (uint8_t& b : src) b = static_cast<uint8_t>(rng());
    const uint16_t at = static_cast<uint16_t>(rng() % 192);
    WriteVideoBlock(fast, 0xA000, at, src, sizeof src);
    for (size_t i = 0; i < sizeof src; ++i) {
      WriteVideoByte(slow, 0xA000, static_cast<uint16_t>(at + i), src[i]);
    }
    ASSERT_TRUE(fast.video.planes == slow.video.planes) << "round " << round;
  }
}

// Rows from a source with a stride of its own, packed one after another on the screen: the
// window's widths (80 and 100 bytes) and odd ones, in any register state.
TEST(VideoBlock, RowsMatchByteWritesRowByRow) {
  std::mt19937 rng(99);
  constexpr size_t kStride = 104;
  std::vector<uint8_t> src(kStride * 6);
  for (int round = 0; round < 300; ++round) {
    Pc fast, slow;
    RandomPlanarState(rng, {&fast, &slow});
    for (uint8_t& b : src) b = static_cast<uint8_t>(rng());
    const size_t widths[] = {80, 100, 1 + rng() % kStride};
    const size_t count = widths[round % 3];
    const int rows = 1 + static_cast<int>(rng() % 6);
    const uint16_t at = static_cast<uint16_t>(rng() % 256);
    WriteVideoRows(fast, 0xA000, at, src.data(), count, rows, kStride);
    for (int r = 0; r < rows; ++r) {
      for (size_t i = 0; i < count; ++i) {
        WriteVideoByte(slow, 0xA000, static_cast<uint16_t>(at + r * count + i),
                       src[r * kStride + i]);
      }
    }
    ASSERT_TRUE(fast.video.planes == slow.video.planes) << "round " << round;
  }
}

// Direct access to the planes is given only where four plain blocks of writes would store
// their bytes unchanged, and then filling the planes directly leaves what those writes do.
TEST(VideoBlock, DirectPlanesOnlyWhereWritesArePlain) {
  std::mt19937 rng(7);
  int given = 0;
  for (int round = 0; round < 300; ++round) {
    Pc direct, written;
    RandomPlanarState(rng, {&direct, &written});
    if (round % 2 == 0) {
      // The copy's own state half the time, so that both answers are met often.
      for (Pc* pc : {&direct, &written}) {
        MapMask(*pc, 0x0F);
        Gc(*pc, 1, 0);
        Gc(*pc, 3, 0);
        Gc(*pc, 5, 0);
        Gc(*pc, 8, 0xFF);
      }
    }
    uint8_t src[4][40];
    for (auto& plane : src) {
      for (uint8_t& b : plane) b = static_cast<uint8_t>(rng());
    }
    const uint16_t at = static_cast<uint16_t>(rng() % 512);
    const auto before = direct.video.planes;
    uint8_t* planes[4];
    if (!DirectPlanes(direct, 0xA000, at, sizeof src[0], planes)) {
      ASSERT_TRUE(direct.video.planes == before) << "round " << round;
      continue;
    }
    ++given;
    for (int k = 0; k < 4; ++k) std::memcpy(planes[k], src[k], sizeof src[k]);
    const uint8_t mapMask = written.video.seq[2];
    for (int k = 0; k < 4; ++k) {
      MapMask(written, static_cast<uint8_t>(1 << k));
      WriteVideoBlock(written, 0xA000, at, src[k], sizeof src[k]);
    }
    MapMask(written, mapMask);
    ASSERT_TRUE(direct.video.planes == written.video.planes) << "round " << round;
  }
  EXPECT_GE(given, 100);
}

// The pointer's pixel reads and writes leave memory, latches and registers as the port
// steps they stand for, in any register state (colour compare reads among them) and on
// every card: planar memory is taken directly, the rest goes through the ports.
TEST(PointerPixels, MatchThePortStepsTheyStandFor) {
  std::mt19937 rng(21);
  auto portRead = [](Pc& pc, uint16_t seg, uint16_t at, uint8_t bit) {
    int colour = 0;
    for (int p = 3; p >= 0; --p) {
      Gc(pc, 4, static_cast<uint8_t>(p));
      colour = colour << 1 | ((ReadVideoByte(pc, seg, at) & bit) ? 1 : 0);
    }
    return static_cast<uint8_t>(colour);
  };
  auto portWrite = [](Pc& pc, uint16_t seg, uint16_t at, uint8_t bit, uint8_t colour) {
    Gc(pc, 8, bit);
    Gc(pc, 5, 2);
    ReadVideoByte(pc, seg, at);
    WriteVideoByte(pc, seg, at, colour);
    Gc(pc, 5, 0);
    Gc(pc, 8, 0xFF);
  };
  for (int round = 0; round < 400; ++round) {
    Pc direct, ports;
    RandomPlanarState(rng, {&direct, &ports});
    const uint8_t readMode = (rng() & 1) ? 0x08 : 0, compare = static_cast<uint8_t>(rng() & 15),
                  care = static_cast<uint8_t>(rng() & 15), index = static_cast<uint8_t>(rng() % 9);
    const uint8_t modes[] = {0x12, 0x10, 0x04, 0x03};  // VGA, EGA, CGA, text
    const uint8_t mode = modes[round % 4 == 3 ? rng() % 4 : rng() % 2];
    for (Pc* pc : {&direct, &ports}) {
      Gc(*pc, 5, static_cast<uint8_t>(pc->video.gc[5] | readMode));
      Gc(*pc, 2, compare);
      Gc(*pc, 7, care);
      OutPort(*pc, 0x3CE, index);
      if (mode != 0x12) VideoSetMode(*pc, mode);
    }
    const uint16_t segment = (rng() % 8 == 0) ? 0xB800 : 0xA000;
    const uint16_t at = static_cast<uint16_t>(rng() % 1024);
    const auto bit = static_cast<uint8_t>(0x80 >> (rng() % 8));
    const auto colour = static_cast<uint8_t>(rng() & 15);
    if (round % 2 == 0) {
      ASSERT_EQ(ReadPlanarPixel(direct, segment, at, bit), portRead(ports, segment, at, bit))
          << "round " << round;
    } else {
      WritePlanarPixel(direct, segment, at, bit, colour);
      portWrite(ports, segment, at, bit, colour);
    }
    const VideoCard &a = direct.video, &b = ports.video;
    ASSERT_TRUE(a.planes == b.planes && a.latch == b.latch && a.gc == b.gc &&
                a.gcIndex == b.gcIndex && a.seq == b.seq && a.generation == b.generation)
        << "round " << round;
  }
}

TEST(VideoBlock, WrapsWithinTheSegment) {
  Pc pc({.card = CardType::Cga});
  VideoSetMode(pc, 6);
  const uint8_t src[4] = {1, 2, 3, 4};
  WriteVideoBlock(pc, 0xB800, 0xFFFE, src, 4);
  // B800:FFFE is B800:3FFE in a 16 KB window seen four times; the move wraps to B800:0000.
  EXPECT_EQ(ReadVideoByte(pc, 0xB800, 0x3FFE), 1);
  EXPECT_EQ(ReadVideoByte(pc, 0xB800, 0x3FFF), 2);
  EXPECT_EQ(ReadVideoByte(pc, 0xB800, 0x0000), 3);
  EXPECT_EQ(ReadVideoByte(pc, 0xB800, 0x0001), 4);
}

TEST(VideoMemoryMap, EachCardAnswersOnlyWhereItHasMemory) {
  Pc cga({.card = CardType::Cga});
  WriteVideoByte(cga, 0xB800, 0x4005, 0x5A);
  EXPECT_EQ(ReadVideoByte(cga, 0xB800, 0x0005), 0x5A);  // 16 KB mirrored
  EXPECT_EQ(ReadVideoByte(cga, 0xA000, 0), 0xFF);       // no planar memory
  EXPECT_EQ(ReadVideoByte(cga, 0xB000, 0), 0xFF);

  Pc herc({.card = CardType::Hercules});
  WriteVideoByte(herc, 0xB800, 0, 0x11);
  EXPECT_EQ(ReadVideoByte(herc, 0xB800, 0), 0xFF);  // page 1 off until 3BFh allows it
  OutPort(herc, 0x3BF, 0x03);
  WriteVideoByte(herc, 0xB800, 0, 0x11);
  EXPECT_EQ(ReadVideoByte(herc, 0xB800, 0), 0x11);
  WriteVideoByte(herc, 0xB000, 0x7FFF, 0x22);
  EXPECT_EQ(ReadVideoByte(herc, 0xB7FF, 0x000F), 0x22);  // the same byte by another segment
}

TEST(VideoGeneration, MovesOnWritesAndPaletteButNotOnReads) {
  Pc pc;
  VideoSetMode(pc, 0x12);
  uint64_t g = VideoGeneration(pc);
  ReadVideoByte(pc, 0xA000, 0);
  OutPortWord(pc, 0x3C4, 0x0F02);
  EXPECT_EQ(VideoGeneration(pc), g);
  WriteVideoByte(pc, 0xA000, 0, 1);
  EXPECT_GT(VideoGeneration(pc), g);
  g = VideoGeneration(pc);
  const uint8_t rgb[3] = {1, 2, 3};
  VideoSetDacBlock(pc, 0, 1, rgb);
  EXPECT_GT(VideoGeneration(pc), g);
}

}  // namespace
}  // namespace caelorim::platform
