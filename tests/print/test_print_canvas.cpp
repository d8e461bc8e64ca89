// The printer byte streams from a canvas with a few known pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "print/print_canvas.hpp"
#include "render/canvas.hpp"

namespace caelorim {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Of(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

struct PaperCanvas {
  std::vector<uint8_t> planes = std::vector<uint8_t>(kCanvasBytes);
  Canvas canvas;
  ScreenGeometry g;

  explicit PaperCanvas(DisplayKind kind) : g(SetScreenGeometry(kind)) {
    canvas.bytes = planes.data();
  }
  // A pixel in window coordinates, in one plane only.
  void Set(int plane, int x, int y) {
    canvas.At(plane, g.WindowOrigin + y * kCanvasRowBytes + x / 8) |=
        static_cast<uint8_t>(0x80u >> (x & 7));
  }
};

// Records the stream; a key "arrives" before the given line (or never, with -1).
struct Recorder {
  Bytes out;
  int keyAtCall = -1;
  int calls = 0;
  int discarded = 0;
  PrinterLink Link() {
    return PrinterLink{[this](uint8_t b) { out.push_back(b); },
                       [this] { return keyAtCall >= 0 && calls++ >= keyAtCall; },
                       [this] { ++discarded; }};
  }
};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const Bytes kNineStart = {0x1B, 0x40, 0x0D, 0x1B, 0x43, 0x63, 0x1B, 0x33, 0x18, 0x0D};
const Bytes kTwentyFourStart = {0x1B, 0x40, 0x0D, 0x1B, 0x43, 0x63, 0x1B, 0x33, 0x14, 0x0D};
const Bytes kLineStart = {0x1B, 0x4B, 0xE0, 0x01};
const Bytes kLaserStart = Of("\x1B*t100R\x1B*r3F\x1B*r0A");
const Bytes kRowStart = Of("\x1B*b75W");
const Bytes kLaserEnd = {0x1B, 0x2A, 0x72, 0x42, 0x0C};

// The expected dot-matrix stream: `lines[r]` holds the 480 graphics bytes of line r.
Bytes DotMatrixStream(const Bytes& start, const std::vector<Bytes>& lines, bool lineFeeds,
                      int feeds) {
  const Bytes end = lineFeeds ? Bytes{0x0A, 0x0D} : Bytes{0x0D};
  Bytes s = start;
  for (const Bytes& line : lines) s = Concat({s, kLineStart, line, end});
  for (int i = 0; i < feeds; ++i) s = Concat({s, end});
  return Concat({s, {0x1B, 0x40}});
}

struct DotMatrixCase {
  int type;
  bool lineFeeds;
  const Bytes* start;
  int feeds;
};

class DotMatrixStreams : public ::testing::TestWithParam<DotMatrixCase> {};

TEST_P(DotMatrixStreams, TurnsTheWindowAQuarterTurn) {
  const DotMatrixCase& c = GetParam();
  PaperCanvas paper(DisplayKind::Vga);
  paper.Set(3, 0, 479);  // bottom-left: first byte of the first line, top pin
  paper.Set(3, 0, 0);    // top-left: last byte of the first line
  paper.Set(3, 9, 100);  // second line, column 479 - 100, second pin
  paper.Set(3, 639, 0);  // top-right: last byte of the last line, bottom pin
  paper.Set(0, 20, 20);  // the other planes never print
  paper.Set(2, 21, 21);

  std::vector<Bytes> lines(kDotMatrixLines, Bytes(kDotMatrixColumns, 0));
  lines[0][0] = 0x80;
  lines[0][479] = 0x80;
  lines[1][379] = 0x40;
  lines[79][479] = 0x01;

  Recorder rec;
  PrintCanvas(c.type, paper.canvas, paper.g, c.lineFeeds, rec.Link());
  EXPECT_EQ(rec.out, DotMatrixStream(*c.start, lines, c.lineFeeds, c.feeds));
  EXPECT_EQ(rec.discarded, 0);
}

// Sizes: start 10 + 80 lines x (4 + 480 + line end) + feeds x line end + reset 2.
INSTANTIATE_TEST_SUITE_P(Types, DotMatrixStreams,
                         ::testing::Values(DotMatrixCase{1, true, &kNineStart, 19},
                                           DotMatrixCase{1, false, &kNineStart, 19},
                                           DotMatrixCase{2, true, &kTwentyFourStart, 18},
                                           DotMatrixCase{2, false, &kTwentyFourStart, 18}));

TEST(PrintCanvas, DotMatrixStreamSizes) {
  PaperCanvas paper(DisplayKind::Vga);
  const struct {
    int type;
    bool lineFeeds;
    size_t size;
  } cases[] = {
      {1, true, 10 + 80 * 486 + 19 * 2 + 2},
      {1, false, 10 + 80 * 485 + 19 + 2},
      {2, true, 10 + 80 * 486 + 18 * 2 + 2},
      {2, false, 10 + 80 * 485 + 18 + 2},
  };
  for (const auto& c : cases) {
    Recorder rec;
    PrintCanvas(c.type, paper.canvas, paper.g, c.lineFeeds, rec.Link());
    EXPECT_EQ(rec.out.size(), c.size) << c.type << " " << c.lineFeeds;
  }
}

TEST(PrintCanvas, LaserRowsAreWindowColumnsBottomFirst) {
  PaperCanvas paper(DisplayKind::Svga);
  paper.Set(3, 0, 599);  // row 0, byte 0, bit 7
  paper.Set(3, 0, 592);  // row 0, byte 0, bit 0
  paper.Set(3, 5, 300);  // row 5, byte 37 (rows 303..296), bit 4
  paper.Set(3, 799, 0);  // row 799, byte 74, bit 0
  paper.Set(1, 6, 300);  // another plane: not printed

  std::vector<Bytes> rows(kLaserRows, Bytes(kLaserRowBytes, 0));
  rows[0][0] = 0x81;
  rows[5][37] = 0x10;
  rows[799][74] = 0x01;
  Bytes expected = kLaserStart;
  for (const Bytes& row : rows) expected = Concat({expected, kRowStart, row});
  expected = Concat({expected, kLaserEnd});

  Recorder rec;
  PrintCanvas(kPrinterLaser, paper.canvas, paper.g, true, rec.Link());
  EXPECT_EQ(rec.out.size(), 17u + 800u * 81u + 5u);
  EXPECT_EQ(rec.out, expected);
}

TEST(PrintCanvas, AKeyStopsTheOutputButTheEndSequenceStillGoesOut) {
  PaperCanvas vga(DisplayKind::Vga);
  PaperCanvas svga(DisplayKind::Svga);
  vga.Set(3, 0, 479);
  svga.Set(3, 0, 599);
  const struct {
    int type;
    int keyAt;     // the line or row before which the key is pressed
    size_t lines;  // lines or rows sent
  } cases[] = {{1, 0, 0}, {1, 3, 3}, {2, 79, 79}, {3, 0, 0}, {3, 799, 799}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " key at " << c.keyAt);
    Recorder rec;
    rec.keyAtCall = c.keyAt;
    const PaperCanvas& paper = c.type == kPrinterLaser ? svga : vga;
    PrintCanvas(c.type, paper.canvas, paper.g, false, rec.Link());
    EXPECT_EQ(rec.discarded, 1);
    if (c.type == kPrinterLaser) {
      ASSERT_EQ(rec.out.size(), 17 + c.lines * 81 + 5);
      EXPECT_TRUE(std::equal(kLaserEnd.begin(), kLaserEnd.end(), rec.out.end() - 5));
    } else {
      const size_t feeds = c.type == 1 ? 19 : 18;
      ASSERT_EQ(rec.out.size(), 10 + c.lines * 485 + feeds + 2);
      EXPECT_EQ(rec.out[rec.out.size() - 3], 0x0D);
      EXPECT_EQ(rec.out[rec.out.size() - 2], 0x1B);
      EXPECT_EQ(rec.out.back(), 0x40);
    }
  }
}

TEST(PrintCanvas, UnknownTypesAndWindowsThatDoNotHoldTheImagePrintNothing) {
  PaperCanvas vga(DisplayKind::Vga);
  for (int type : {0, 4, -1, 207}) {
    Recorder rec;
    PrintCanvas(type, vga.canvas, vga.g, true, rec.Link());
    EXPECT_TRUE(rec.out.empty()) << type;
  }
  // The Hercules window starts 72 rows down: 600 rows from there leave the plane.
  PaperCanvas hercules(DisplayKind::Hercules);
  Recorder rec;
  PrintCanvas(kPrinterLaser, hercules.canvas, hercules.g, true, rec.Link());
  EXPECT_TRUE(rec.out.empty());
}

TEST(PrintCanvas, AspectFactorsPerType) {
  EXPECT_EQ(PrinterAspectFactor(1), 0.83f);
  EXPECT_EQ(std::bit_cast<uint32_t>(PrinterAspectFactor(2)), 0x3F5DDE16u);
  EXPECT_EQ(PrinterAspectFactor(3), 1.0f);
}

TEST(PrintCanvas, StringSenderStopsAtTheZero) {
  Recorder rec;
  SendPrinterString(rec.Link(), "\x1B@\0\x0C");
  EXPECT_EQ(rec.out, (Bytes{0x1B, 0x40}));
}

}  // namespace
}  // namespace caelorim
