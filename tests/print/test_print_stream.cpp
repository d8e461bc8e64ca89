// The virtual printer reads back what the program prints: for each printer, a chart drawn by
// the program and sent through the printer output comes back as the page the paper would
// show, under the printer's known geometry; streams it does not understand are refused with
// the byte offset and give no page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/program_entry.hpp"
#include "print/print_canvas.hpp"
#include "print/print_stream.hpp"
#include "print_fixture.hpp"

namespace caelorim {
namespace {

using testing::PrintRun;
using Bytes = std::vector<uint8_t>;

// The bytes of a literal, zero bytes included.
template <size_t N>
Bytes Of(const char (&s)[N]) {
  return Bytes(s, s + N - 1);
}

Bytes Join(const Bytes& a, const Bytes& b, const Bytes& c = {}) {
  Bytes joined;
  joined.reserve(a.size() + b.size() + c.size());
  joined.insert(joined.end(), a.begin(), a.end());
  joined.insert(joined.end(), b.begin(), b.end());
  joined.insert(joined.end(), c.begin(), c.end());
  return joined;
}

// A chart drawn in one plane on the given display, and what each printer makes of it.
struct Chart {
  PrintRun run;
  explicit Chart(const char* display) : run(platform::CardType::Vga, {"N", display, "M"}) {
    DrawChart(*run.p, *run.pc);
  }
  bool Pixel(int x, int y) const {
    const Program& p = *run.p;
    return (p.canvas.At(3, p.geometry.WindowOrigin + y * kCanvasRowBytes + x / 8) &
            (0x80 >> (x % 8))) != 0;
  }
  Bytes Print(int type, bool lineFeeds) const {
    Bytes out;
    const PrinterLink link{[&out](uint8_t b) { out.push_back(b); }, [] { return false; }, [] {}};
    PrintCanvas(type, run.p->canvas, run.p->geometry, lineFeeds, link);
    return out;
  }
};

size_t Dots(const PrintedPage& page) {
  size_t n = 0;
  for (uint8_t b : page.bits) n += static_cast<size_t>(__builtin_popcount(b));
  return n;
}

// The paper geometry, stated here from the printers' manuals rather than taken from the
// decoder: 360 dots per inch on the dot-matrix page, a 1/4-inch margin at the left and at
// the top of form, 60 columns to the inch, 8-dot lines 1/9 inch apart with the pins 1/72
// inch (9-pin) or 1/60 inch (24-pin) apart. Without line feeds in the stream the printer
// adds one to every carriage return, so the two returns of the start sequence feed 1/6 inch
// (before the spacing is set) and 1/9 inch.
TEST(PrintStream, DotMatrixPagesAreTheChartUnderThePrintersGeometry) {
  Chart chart("V");
  const struct {
    int type;
    bool lineFeeds;
    int pinDots;
  } cases[] = {{kPrinterNinePin, true, 5},
               {kPrinterNinePin, false, 5},
               {kPrinterTwentyFourPin, true, 6},
               {kPrinterTwentyFourPin, false, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " line feeds " << c.lineFeeds);
    const DecodedPrint print = DecodePrintStream(chart.Print(c.type, c.lineFeeds));
    ASSERT_EQ(print.error, "");
    ASSERT_EQ(print.pages.size(), 1u);
    const PrintedPage& page = print.pages[0];
    EXPECT_EQ(page.dotsPerInch, 360);
    EXPECT_EQ(page.width, 3060);  // 8.5 x 11 inches
    EXPECT_EQ(page.height, 3960);
    const int top = 90 + (c.lineFeeds ? 0 : 60 + 40);
    PrintedPage expected = PrintedPage::Letter(360);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (!chart.Pixel(x, y)) continue;
        const int column = 479 - y;  // the chart's bottom row at the paper's left edge
        expected.Fill(90 + 6 * column, top + 40 * (x / 8) + c.pinDots * (x % 8), 6, c.pinDots);
      }
    }
    EXPECT_GT(Dots(expected), 1000u) << "the chart has something on it";
    EXPECT_TRUE(page.bits == expected.bits);
  }
}

// The laser page at its 100 dots per inch is the one-plane Super VGA chart, pixel for pixel,
// a quarter turn clockwise, 1/4 inch from the left and 1/2 inch from the top.
TEST(PrintStream, TheLaserPageIsTheSuperVgaChartPixelForPixel) {
  Chart chart("S");
  const DecodedPrint print = DecodePrintStream(chart.Print(kPrinterLaser, true));
  ASSERT_EQ(print.error, "");
  ASSERT_EQ(print.pages.size(), 1u);
  const PrintedPage& page = print.pages[0];
  EXPECT_EQ(page.dotsPerInch, 100);
  EXPECT_EQ(page.width, 850);
  EXPECT_EQ(page.height, 1100);
  size_t set = 0;
  size_t mismatches = 0;
  for (int x = 0; x < 800; ++x) {
    for (int y = 0; y < 600; ++y) {
      const bool pixel = chart.Pixel(x, y);
      set += pixel;
      mismatches += pixel != page.Black(25 + (599 - y), 50 + x);
    }
  }
  EXPECT_GT(set, 1000u);
  EXPECT_EQ(mismatches, 0u);
  EXPECT_EQ(Dots(page), set) << "nothing outside the chart";
}

// Charts collected in one port file follow each other: dot-matrix charts down the same
// fanfold (99 lines of 1/9 inch fill an 11-inch sheet exactly), the laser on its own pages.
TEST(PrintStream, AppendedChartsGiveAPageEach) {
  Chart vga("V");
  Bytes stream = vga.Print(kPrinterNinePin, true);
  const Bytes one = stream;
  stream.insert(stream.end(), one.begin(), one.end());
  Chart svga("S");
  const Bytes laser = svga.Print(kPrinterLaser, true);
  stream.insert(stream.end(), laser.begin(), laser.end());
  const DecodedPrint print = DecodePrintStream(stream);
  ASSERT_EQ(print.error, "");
  ASSERT_EQ(print.pages.size(), 3u);
  EXPECT_TRUE(print.pages[0].bits == print.pages[1].bits);
  EXPECT_EQ(print.pages[2].dotsPerInch, 100);
}

TEST(PrintStream, WhatItDoesNotUnderstandIsRefusedWithTheOffset) {
  Chart chart("V");
  const Bytes nine = chart.Print(kPrinterNinePin, true);
  const size_t firstImage = 10;  // after the start sequence
  const struct {
    const char* what;
    Bytes stream;
    std::string error;
  } cases[] = {
      {"empty", {}, "byte 0: the stream is empty"},
      {"cut inside a bit image", Bytes(nine.begin(), nine.begin() + firstImage + 100),
       "byte 10: ESC K announces 480 columns but only 96 bytes follow"},
      {"cut after a line", Bytes(nine.begin(), nine.begin() + firstImage + 486),
       "byte 496: the stream ends inside a dot-matrix chart"},
      {"cut inside an escape", Bytes(nine.begin(), nine.end() - 1),
       "byte " + std::to_string(nine.size() - 2) + ": the stream ends inside an escape sequence"},
      {"unknown escape", Of("\x1B@\x1B\x33\x18\x1BL\x01\x00\x80\x1B@"),
       "byte 5: unknown escape ESC 0x4C"},
      {"text", Of("\x1B@Hello\x1B@"), "byte 2: byte 0x48 is not part of a dot-matrix chart"},
      {"other line spacing", Of("\x1B@\x1B\x33\x10\x1BK\x01\x00\xFF\x0D\x1B@"),
       "byte 2: line spacing ESC 3 16 is neither the 9-pin 24/216 inch nor the 24-pin 20/180 "
       "inch"},
      {"bit image past the line",
       Join(Of("\x1B@\x1B\x33\x18\x1BK\xE1\x01"), Bytes(481, 1), Of("\x1B@")),
       "byte 5: bit image runs past the end of the 8-inch line"},
      {"no reset first", Of("\x0D\x1B@"),
       "byte 0: a chart begins with a printer reset (ESC @) or a laser command (ESC *); found "
       "0x0D"},
      {"laser row count past the end", Of("\x1B*t100R\x1B*r0A\x1B*b75W\x01\x02"),
       "byte 12: raster row announces 75 bytes but only 2 follow"},
      {"laser page never ejected", Of("\x1B*t100R\x1B*r0A\x1B*b1W\x01\x1B*rB"),
       "byte 22: the stream ends before the page is ejected"},
      {"laser row too wide", Join(Of("\x1B*t100R\x1B*r0A\x1B*b104W"), Bytes(104, 0), Of("\x0C")),
       "byte 12: raster row runs past the right edge of the page"},
      {"laser row outside raster", Of("\x1B*t100R\x1B*b1W\x01\x0C"),
       "byte 7: raster row outside raster graphics"},
      {"unknown laser command", Of("\x1B*t100R\x1B*c5A\x0C"), "byte 7: unknown escape ESC * cA"},
      {"nothing printed", Of("\x1B@\x0D\x0A\x0D\x1B@"), "byte 7: the stream prints nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DecodedPrint print = DecodePrintStream(c.stream);
    EXPECT_EQ(print.error, c.error);
    EXPECT_TRUE(print.pages.empty());
  }
}

// Counts what a decoder hands on, keeping none of it.
class PageCount final : public PageSink {
 private:
  void Take(PrintedPage&&) override {}
};

Bytes Repeated(const Bytes& b, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), b.begin(), b.end());
  return out;
}

// A stream of any length is decoded a sheet at a time: each page leaves as it is finished, so
// no more sheets are held than lie under the print head, and a sheet that nothing was printed
// on (a form feed after a form feed) is no page.
TEST(PrintStream, PagesLeaveOneAtATimeAndBlankSheetsAreNoPages) {
  const Bytes dotPage = Of("\x1BK\x01\x00\x80\x0D\x0C");  // one dot, then the next sheet
  const Bytes laserPage = Of("\x1B*r0A\x1B*b1W\x80\x1B*rB\x0C");
  const struct {
    const char* what;
    Bytes stream;
    size_t pages;
    int peakHeld;
  } cases[] = {
      {"form feeds", Join(Of("\x1B@"), Bytes(1020, 0x0C), Of("\x1B@")), 0, 0},
      {"dot-matrix pages", Join(Of("\x1B@\x1B\x33\x18"), Repeated(dotPage, 300), Of("\x1B@")), 300,
       1},
      {"dot-matrix pages among form feeds",
       Join(Of("\x1B@\x1B\x33\x18"), Repeated(Join(dotPage, Bytes(40, 0x0C)), 300), Of("\x1B@")),
       300, 1},
      // The line that crosses a perforation prints on two sheets at once.
      {"lines across sheets",
       Join(Of("\x1B@\x1B\x33\x18"), Repeated(Of("\x1BK\x01\x00\xFF\x0A\x0D"), 500), Of("\x1B@")),
       6, 2},
      {"laser form feeds", Join(Of("\x1B*t100R"), Bytes(10000, 0x0C)), 0, 0},
      {"laser pages", Join(Of("\x1B*t100R"), Repeated(Join(laserPage, Bytes(30, 0x0C)), 300)), 300,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PageCount count;
    const std::string error = DecodePrintStream(c.stream, count);
    EXPECT_EQ(error, c.pages == 0
                         ? "byte " + std::to_string(c.stream.size()) + ": the stream prints nothing"
                         : "");
    EXPECT_EQ(count.Pages(), c.pages);
    EXPECT_EQ(count.PeakHeld(), c.peakHeld);
  }
}

}  // namespace
}  // namespace caelorim
