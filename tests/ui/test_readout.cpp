// The pointer read-out: its lines by mouse level, their formats, the names of what is
// pointed at, and where they go (canvas or screen).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/names.hpp"
#include "catalog/star_catalogue.hpp"
#include "glyph_reader.hpp"
#include "platform/pc.hpp"
#include "text_canvas.hpp"
#include "ui/panel.hpp"

namespace caelorim {
namespace {

using testing::TextCanvas;

// Rows of the read-out lines, from the top: Alt, Az, RA, Dec, first, name.
constexpr int kRowOffsets[6] = {-24, -16, -8, 0, 8, 16};

struct ReadoutFixture {
  TextCanvas t;
  platform::Pc pc;
  ReadoutSettings settings{3, 13, false};
  PointingState pointed;
  ViewFrame frame;
  PointedObject object{PointedObject::Star, 300};
  int identifyCalls = 0;

  ReadoutFixture() {
    pointed.PointerRA = 5.5766;  // 05h 34.6'
    pointed.PointerDec = -5.39;  // -05 deg 23.4'
    // An observer frame with the zenith on the z axis: altitude is the declination-like
    // angle of the target, azimuth is measured from x (north) toward y (east).
    frame.zenith = {0.0f, 0.0f, 1.0f};
    frame.northPoint = {1.0f, 0.0f, 0.0f};
    frame.eastPoint = {0.0f, 1.0f, 0.0f};
    pointed.TargetVector = Direction(30.25, 100.55);
  }
  static SkyVector Direction(double altitude, double azimuth) {
    const double a = altitude * M_PI / 180.0, z = azimuth * M_PI / 180.0;
    return SkyVector{static_cast<int16_t>(32760 * std::cos(a) * std::cos(z)),
                     static_cast<int16_t>(32760 * std::cos(a) * std::sin(z)),
                     static_cast<int16_t>(32760 * std::sin(a))};
  }
  void Draw(uint8_t toScreen = 0) {
    DrawReadout(t.canvas, t.pen, t.geometry, t.at, ReadoutTarget{pc, DisplayKind::Vga, toScreen},
                settings, pointed, frame, [this] {
                  ++identifyCalls;
                  return object;
                });
  }
  std::string Line(int i) {
    return testing::Trimmed(testing::ReadCells(t.canvas, t.geometry, 0,
                                               t.geometry.BottomTextRow + kRowOffsets[i], 12,
                                               settings.inverseText));
  }
  bool Untouched(int i) {
    // A line never placed is still the black of a fresh canvas.
    const ScreenGeometry& g = t.geometry;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 96; ++x)
        if (TestPixel(t.canvas, g.WindowLeft + x,
                      g.WindowTop + g.BottomTextRow + kRowOffsets[i] + y))
          return false;
    return true;
  }
};

TEST(DrawReadout, AllSixLinesAtMouseLevel3) {
  ReadoutFixture f;
  f.Draw();
  EXPECT_EQ(f.Line(0), "Alt=30.2°");
  EXPECT_EQ(f.Line(1), "Az =100.5°");
  EXPECT_EQ(f.Line(2), "RA =05h 34'");
  EXPECT_EQ(f.Line(3), "Dec=-05° 23'");
  EXPECT_EQ(f.Line(4), "Mag 3.5");
  EXPECT_EQ(f.Line(5), testing::Trimmed(std::string(StarNames[300]).substr(0, 12)));
  EXPECT_EQ(f.t.at.TextXor, 0);
  EXPECT_EQ(f.identifyCalls, 1);
}

TEST(DrawReadout, LinesByMouseLevel) {
  for (int level = 0; level <= 3; ++level) {
    ReadoutFixture f;
    f.settings.mouseLevel = level;
    f.object = {PointedObject::Messier, 0};  // "No Object": every shown line has text but one
    f.Draw();
    EXPECT_EQ(!f.Untouched(0), level == 3) << level;
    EXPECT_EQ(!f.Untouched(1), level == 3) << level;
    EXPECT_EQ(!f.Untouched(2), level >= 2) << level;
    EXPECT_EQ(!f.Untouched(3), level >= 2) << level;
    EXPECT_EQ(f.Line(5), level >= 1 ? "No Object" : "") << level;
    EXPECT_EQ(f.identifyCalls, level >= 1 ? 1 : 0) << level;
  }
}

TEST(DrawReadout, BlankLinesAreStillPlacedSoOldTextGoes) {
  ReadoutFixture f;
  f.Draw();
  ASSERT_EQ(f.Line(4), "Mag 3.5");
  f.object = {PointedObject::Body, 10};
  f.Draw();
  EXPECT_EQ(f.Line(4), "");
  EXPECT_EQ(f.Line(5), "Moon");
}

TEST(DrawReadout, NamesOfWhatIsPointedAt) {
  struct Case {
    PointedObject object;
    std::string first, name;
  };
  const Case cases[] = {
      {{PointedObject::Star, 1}, "Mag-1.5", StarNames[1]},
      {{PointedObject::Star, 301}, "Mag 3.5", "Star# 301"},
      {{PointedObject::Star, 7000}, "Mag 6.3", "Star# 7000"},
      {{PointedObject::Messier, 101}, "", "M101"},
      {{PointedObject::Messier, 102}, "", "M103"},  // there is no record for M102
      {{PointedObject::Messier, 109}, "", "M110"},
      {{PointedObject::Messier, 1}, "", "M1"},
      {{PointedObject::Messier, 0}, "", "No Object"},
      {{PointedObject::Body, 0}, "", PlanetNames[0]},
      {{PointedObject::Body, 4}, "", PlanetNames[4]},
  };
  for (const Case& c : cases) {
    ReadoutFixture f;
    f.object = c.object;
    f.Draw();
    EXPECT_EQ(f.Line(4), c.first) << c.name;
    EXPECT_EQ(f.Line(5), testing::Trimmed(c.name.substr(0, 12)));
  }
}

TEST(DrawReadout, CoordinateFormatsTruncate) {
  struct Case {
    double ra, dec, alt, az;
    const char* raText;
    const char* decText;
    const char* altText;
    const char* azText;
  };
  // Azimuths away from north and south: there the arc cosine of the int16 vector is coarse.
  const Case cases[] = {
      {0.0, -0.5, -0.25, 89.96, "RA =00h 00'", "Dec=-00° 30'", "Alt=-0.2°", "Az =89.9°"},
      {23.999, 89.999, 75.95, 270.05, "RA =23h 59'", "Dec=89° 59'", "Alt=75.9°", "Az =270.0°"},
      {12.5, 0.0, -45.05, 135.55, "RA =12h 30'", "Dec=00° 00'", "Alt=-45.0°", "Az =135.5°"},
      // The zenith has no azimuth: 0.
      {6.0, 45.0, 90.0, 0.0, "RA =06h 00'", "Dec=45° 00'", "Alt=90.0°", "Az =0.0°"},
  };
  for (const Case& c : cases) {
    ReadoutFixture f;
    f.pointed.PointerRA = c.ra;
    f.pointed.PointerDec = c.dec;
    f.pointed.TargetVector = ReadoutFixture::Direction(c.alt, c.az);
    f.Draw();
    EXPECT_EQ(f.Line(2), c.raText);
    EXPECT_EQ(f.Line(3), c.decText);
    EXPECT_EQ(f.Line(0), c.altText);
    EXPECT_EQ(f.Line(1), c.azText);
  }
}

TEST(DrawReadout, OffTheSkyPlacesNothing) {
  ReadoutFixture f;
  f.t.Pattern();
  const TextCanvas before = f.t;
  f.pointed.PointerRA = -1.0;
  f.settings.inverseText = true;
  f.t.at.TextXor = 0x00FF;
  f.Draw();
  // The window is as it was (only the strip below it is cleared) and nothing was asked.
  for (int k = 0; k < 4; ++k) {
    for (int row = 0; row < kStripFirstRow; ++row) {
      for (int b = 0; b < kCanvasRowBytes; ++b) {
        const int i = row * kCanvasRowBytes + b;
        ASSERT_EQ(f.t.At(k, i), before.At(k, i)) << k << " " << row << " " << b;
      }
    }
  }
  EXPECT_EQ(f.identifyCalls, 0);
  EXPECT_EQ(f.t.at.TextXor, 0);  // never left inverse for whatever draws next
}

TEST(DrawReadout, InverseText) {
  ReadoutFixture f;
  f.settings.inverseText = true;
  f.Draw();
  EXPECT_EQ(f.Line(2), "RA =05h 34'");
  EXPECT_EQ(f.Line(4), "Mag 3.5");
  EXPECT_EQ(f.t.at.TextXor, 0);
}

TEST(DrawReadout, StraightToTheScreenLeavesTheCanvasAlone) {
  ReadoutFixture onScreen;
  onScreen.Draw(1);
  EXPECT_TRUE(onScreen.t.SamePlanes(TextCanvas()));
  // The screen holds the same bytes the canvas path puts in the window.
  ReadoutFixture inCanvas;
  inCanvas.Draw(0);
  const ScreenGeometry& g = inCanvas.t.geometry;
  constexpr size_t kVideoPlane = 64 * 1024;
  for (int k = 0; k < 4; ++k) {
    for (int row = g.BottomTextRow - 24; row < g.BottomTextRow + 24; ++row) {
      for (int b = 0; b < 12; ++b) {
        const uint8_t screen = onScreen.pc.video.planes[k * kVideoPlane + row * g.RowBytes + b];
        const uint8_t canvas = inCanvas.t.At(k, g.WindowOrigin + row * kCanvasRowBytes + b);
        ASSERT_EQ(screen, canvas) << "plane " << k << " row " << row << " byte " << b;
      }
    }
  }
}

}  // namespace
}  // namespace caelorim
