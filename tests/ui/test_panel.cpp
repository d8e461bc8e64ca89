// The information panel: each line as the user reads it, level by level, read back from
// the canvas glyph by glyph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/locations.hpp"
#include "glyph_reader.hpp"
#include "text_canvas.hpp"
#include "ui/panel.hpp"

namespace caelorim {
namespace {

using testing::PanelLine;
using testing::TextCanvas;

// Each test builds a fresh fixture so that no input set by one case leaks into the next.
struct PanelFixture {
  TextCanvas t;
  PanelInputs in;

  PanelFixture() {
    // Month and day are zero-based: 0, 0 is shown as Jan 01.
    in.time = SkyTime{1992, 0, 0, 21, 5.7f};
    in.PanelLevel = 4;
    in.LocationIndex = 3;
    in.Latitude = 42.5f;
    in.Longitude = 83.25f;
    in.StarCount = 3000;
    in.Zoom = 10.0f;
    in.Dir = 180.0f;
    in.Elev = 45.0f;
  }
  void Draw() { DrawPanelLines(t.canvas, t.pen, t.geometry, t.at, in); }
  // Passes InverseText so that the reader decodes inverse cells as well as plain ones.
  std::string Line(int k) { return PanelLine(t.canvas, t.geometry, k, in.InverseText); }
};

TEST(PanelTimeLine, FlagsAndBothClocks) {
  struct Case {
    int8_t realTime, siderealRun;
    bool daylight;
    int8_t clock24;
    int16_t hour;
    float minutes;
    const char* shown;
  };
  // Hour 0 shows as 12 AM, 12 as PM and 13 as " 1" with a leading blank; 21 with Clock24 set shows
  // "21:05" with no AM or PM. The flags prefix the clock: RealTime gives R, then SiderealRun with
  // daylight saving gives SD.
  const Case cases[] = {
      {1, 0, false, 0, 21, 5.7f, "R 9:05 PM"},  // minutes are truncated
      {0, 0, false, 0, 0, 0.0f, "12:00 AM"},   {0, 0, false, 0, 12, 30.0f, "12:30 PM"},
      {0, 0, false, 0, 13, 0.0f, " 1:00 PM"},  {0, 0, false, 0, 11, 59.9f, "11:59 AM"},
      {1, 1, true, 0, 9, 7.0f, "RSD 9:07 AM"}, {0, 0, false, 1, 21, 5.0f, "21:05"},
      {0, 1, true, 1, 0, 0.0f, "SD00:00"},
  };
  for (const Case& c : cases) {
    PanelFixture f;
    f.in.PanelLevel = 1;
    f.in.RealTime = c.realTime;
    f.in.SiderealRun = c.siderealRun;
    f.in.daylightSaving = c.daylight;
    f.in.Clock24 = c.clock24;
    f.in.time.Hour = c.hour;
    f.in.time.Minutes = c.minutes;
    f.Draw();
    EXPECT_EQ(f.Line(0), c.shown) << "hour " << c.hour;
  }
}

TEST(PanelDateLine, MonthDayAndEra) {
  struct Case {
    int16_t year, month, day;
    const char* shown;
  };
  // Years below 1000 get AD; year 0 shows as 1BC and −30000 as 30001BC, that is 1 − year.
  const Case cases[] = {
      {1992, 0, 0, "Jan 01 1992"},   {500, 2, 14, "Mar 15 500AD"}, {0, 6, 3, "Jul 04 1BC"},
      {999, 11, 30, "Dec 31 999AD"}, {1000, 1, 27, "Feb 28 1000"}, {-30000, 5, 9, "Jun 10 30001BC"},
  };
  for (const Case& c : cases) {
    PanelFixture f;
    f.in.PanelLevel = 1;
    f.in.time.Year = c.year;
    f.in.time.Month = c.month;
    f.in.time.Day = c.day;
    f.Draw();
    EXPECT_EQ(f.Line(1), c.shown);
  }
}

TEST(PanelPlaceLines, NameMovedMarkAndRoundedMinutes) {
  struct Case {
    float latitude, longitude;
    const char* latText;
    const char* lonText;
  };
  // Minutes are rounded: 42.9999° is 59.994′, which rounds to 60 and becomes 43°00′. Negative
  // latitude reads S and negative longitude E. Latitude keeps two degree digits (00°) while
  // longitude does not.
  const Case cases[] = {
      {42.5f, 83.25f, "42°30′N", "83°15′W"},
      {42.9999f, 0.0f, "43°00′N", "0°00′W"},  // the half minute carries into the degrees
      {-0.5f, -2.5f, "00°30′S", "2°30′E"},
      {-33.87f, -151.21f, "33°52′S", "151°13′E"},
  };
  for (const Case& c : cases) {
    PanelFixture f;
    f.in.PanelLevel = 2;
    f.in.Latitude = c.latitude;
    f.in.Longitude = c.longitude;
    f.Draw();
    EXPECT_EQ(f.Line(3), c.latText);
    EXPECT_EQ(f.Line(4), c.lonText);
  }
  PanelFixture f;
  f.in.PanelLevel = 2;
  f.Draw();
  // The fixture's LocationIndex is 3; the panel shows at most 16 characters of the name.
  const std::string name = LocationName(3);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(f.Line(2), testing::Trimmed(name.substr(0, 16)));
  // Moved away from the listed place: a star over the name's first letter.
  f.in.LocationValid = 0;
  // With LocationValid cleared, the name's first character is replaced by a star and the other 15
  // are kept.
  f.Draw();
  std::string marked(1, '*');
  marked += testing::Trimmed(name.substr(1, 15));
  EXPECT_EQ(f.Line(2), marked);
}

TEST(PanelViewLines, StarsZoomDirectionElevation) {
  struct Case {
    int16_t stars;
    float zoom, dir, elev;
    const char* starLine;
    const char* zoomValue;
    const char* dirValue;
    const char* elevValue;
  };
  // The zoom value is Zoom / 5: 10 gives 2.00, 65 gives 13.00 and 12.34 gives 2.468, shown as
  // 2.46. Elevation −12.7 shows as −12 and direction 4.4 as 4°. The magnitude follows the star
  // count: 3000 gives M5.5.
  const Case cases[] = {
      {3000, 10.0f, 180.0f, 45.0f, "3000 Stars M5.5", "2.00", "180°=South", "45°"},
      {7000, 1.0f, 200.0f, -12.7f, "7000 Stars M6.3", "0.20", "200°=SSW", "-12°"},
      {25000, 65.0f, 4.4f, 90.0f, "25000 Stars M7.5", "13.00", "4°=North", "90°"},
      {10, 12.34f, 355.0f, 0.0f, "10 Stars M0.5", "2.46", "355°=NNW", "0°"},
  };
  for (const Case& c : cases) {
    PanelFixture f;
    f.in.PanelLevel = 3;
    f.in.StarCount = c.stars;
    f.in.Zoom = c.zoom;
    f.in.Dir = c.dir;
    f.in.Elev = c.elev;
    f.Draw();
    EXPECT_EQ(f.Line(5), c.starLine);
    EXPECT_EQ(f.Line(6), std::string("Zoom ") + c.zoomValue);
    EXPECT_EQ(f.Line(7), std::string("Dir  ") + c.dirValue);
    EXPECT_EQ(f.Line(8), std::string("Elev ") + c.elevValue);
  }
}

TEST(PanelParameterLines, LabelsAndValues) {
  PanelFixture f;
  // 12.9 shows as 12. AutoDir 1 shows as B, AutoType 0 as T, PrintPort 1 as port 2, and the flags
  // 0 and 1 as N, ON and OFF.
  f.in.AutoTSpeed = 12.9f;
  f.in.AutoDSpeed = 3;
  f.in.AutoDir = 1;
  f.in.AutoType = 0;
  f.in.PrintPort = 1;
  f.in.LineFeeds = 0;
  f.in.PrecessFlag = 1;
  f.in.Background = 4;
  f.in.Twilight = 0;
  f.Draw();
  // Values start at x 96, after the 12th cell.
  const std::vector<std::string> expected = {
      "AutoTSpeed  12", "AutoDSpeed  3",  "AutoDir     B", "AutoType    T",   "Print Port  2",
      "Line Feeds? N",  "PrecessFlag ON", "Background  4", "Twilight    OFF",
  };
  for (int k = 0; k < 9; ++k) EXPECT_EQ(f.Line(9 + k), expected[k]) << "line " << 9 + k;
}

TEST(PanelLevels, EachLevelAddsItsLinesOnly) {
  // The last line each level paints; nothing below it.
  const int lastLine[] = {-1, 1, 4, 8, 17};
  for (int level = 0; level <= 4; ++level) {
    PanelFixture f;
    f.in.PanelLevel = static_cast<int8_t>(level);
    f.Draw();
    for (int k = 0; k <= 18; ++k) {
      const bool painted =
          testing::ReadCells(f.t.canvas, f.t.geometry, 0, 8 * k, 16) != std::string(16, ' ');
      // Line 2 holds a name and line 0 the time, so every line up to the last is non-blank.
      EXPECT_EQ(painted, k <= lastLine[level]) << "level " << level << " line " << k;
    }
  }
}

TEST(PanelLines, OpaqueBlockInTheTextColourAndInverse) {
  PanelFixture f;
  // Fills the canvas first, so any pixel the panel leaves unpainted would keep a pattern colour.
  f.t.Pattern();
  f.in.PanelLevel = 3;
  f.in.TextColour = 14;
  f.Draw();
  const ScreenGeometry& g = f.t.geometry;
  // The whole 128-pixel block of every line is rewritten: only black and colour 14 remain.
  for (int y = 0; y < 72; ++y) {
    for (int x = 0; x < 128; ++x) {
      const int colour = PixelColour(f.t.canvas, g.WindowLeft + x, g.WindowTop + y);
      ASSERT_TRUE(colour == 0 || colour == 14) << x << "," << y;
    }
  }
  // Normal text leaves the XOR mask at zero.
  EXPECT_EQ(f.t.at.TextXor, 0);

  PanelFixture inv;
  inv.in.PanelLevel = 1;
  inv.in.InverseText = 1;
  inv.Draw();
  // In inverse mode the line reads back the same as in plain mode.
  EXPECT_EQ(inv.Line(0), " 9:05 PM");
  // The blank cell between minutes and PM is not painted: it stays as the blank line left it.
  EXPECT_EQ(inv.t.at.TextXor, 0x00FF);  // left for the notices that follow
}

// Panel level 0 still runs both hooks, help column first and then the read-out, and still shows
// the turbo notice 104 pixels left of centre, two text rows below BottomTextRow.
TEST(DrawPanel, OrderOfItsPartsAndTheTurboNotice) {
  PanelFixture f;
  f.in.PanelLevel = 0;
  f.in.TurboOn = 1;
  std::vector<std::string> calls;
  PanelHooks hooks;
  hooks.helpColumn = [&] { calls.push_back("help"); };
  hooks.readout = [&] { calls.push_back("readout"); };
  DrawPanel(f.t.canvas, f.t.pen, f.t.geometry, f.t.at, f.in, hooks);
  EXPECT_EQ(calls, (std::vector<std::string>{"help", "readout"}));
  const ScreenGeometry& g = f.t.geometry;
  EXPECT_EQ(testing::ReadCells(f.t.canvas, g, g.HalfWidth - 104, g.BottomTextRow + 16, 25),
            "Press SPACE to Exit TURBO");
  // A pixel inside the notice's first glyph must be colour 13.
  EXPECT_EQ(PixelColour(f.t.canvas, g.WindowLeft + g.HalfWidth - 104 + 1,
                        g.WindowTop + g.BottomTextRow + 16 + 2),
            13);
  // Panel level 0: nothing in the panel's corner.
  EXPECT_EQ(testing::ReadCells(f.t.canvas, g, 0, 0, 16), std::string(16, ' '));
  EXPECT_EQ(f.t.at.TextXor, 0);
}

// Four runs cover every pairing of startupPhase and colourMemoryShort; the notice must appear only
// when both are set.
TEST(DrawPanel, StartupNoticeOnlyDuringStartUpWithShortMemory) {
  for (int phase = 0; phase < 2; ++phase) {
    for (int shortMemory = 0; shortMemory < 2; ++shortMemory) {
      PanelFixture f;
      PanelInputs in = f.in;
      in.startupPhase = phase != 0;
      in.colourMemoryShort = shortMemory != 0;
      DrawPanel(f.t.canvas, f.t.pen, f.t.geometry, f.t.at, in, PanelHooks{});
      const ScreenGeometry& g = f.t.geometry;
      // The notice's 23 cells start 128 pixels left of the window-relative centre, on row 152.
      const std::string shown =
          testing::ReadCells(f.t.canvas, g, g.CentreX - g.WindowLeft - 128, 152, 23);
      EXPECT_EQ(shown == "Insufficient memory for", phase && shortMemory)
          << phase << shortMemory << " " << shown;
    }
  }
}

}  // namespace
}  // namespace caelorim
