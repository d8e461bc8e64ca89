#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/names.hpp"
#include "layer_sky.hpp"
#include "layers/messier_layer.hpp"
#include "ui/text.hpp"

namespace caelorim {
namespace {

using testing::kLargestZoom;
using testing::LayerSky;
using testing::Toward;

double RaHours(const SkyVector& v) {
  return std::atan2(v.Y, v.X) * 12.0 / M_PI;
}
double DecDegrees(const SkyVector& v) {
  return std::asin(v.Z / 32767.0) * 180.0 / M_PI;
}

// The 8 x 8 symbol cell centred on the object, in window coordinates, when its corner lies
// right of and below the window's corner.
void WantSymbol(LayerSky& want, ScreenPoint s, uint8_t symbol) {
  const int x = s.x - 4 - want.geometry.WindowLeft, y = s.y - 4 - want.geometry.WindowTop;
  if (x <= 0 || y <= 0) return;
  want.at.PenX = static_cast<uint16_t>(x);
  want.at.PenY = static_cast<uint16_t>(y);
  DrawChar(want.canvas, want.pen, want.geometry, want.at, symbol);
}

// Each object aimed at and placed at (400, 300) in the most zoomed-in view, mode 3: the
// symbol from the table of shapes, the label "M" and number under it, starting 7 pixels left
// of the object and 3 more per digit beyond the first.
TEST(DrawMessier, NumberedModeDrawsSymbolAndLabelAtTheObject) {
  const struct Case {
    int record;  // 0-based
    uint8_t symbol;
    int labelLeft;
    std::string label;
  } cases[] = {
      {108, 0x82, 13, "M110"},                           // elliptical galaxy
      {4, 0x84, 7, "M5"},                                // globular cluster
      {12, 0x84, 10, "M13"},   {101, 0x85, 13, "M103"},  // the record after M101: open cluster
      {56, 0xB4, 10, "M57"},                             // nebula
      {32, 0x83, 10, "M33"},                             // spiral galaxy
  };
  for (const Case& c : cases) {
    const SkyVector& v = MessierTable[c.record].Position;
    LayerSky got;
    got.basis = Toward(RaHours(v), DecDegrees(v), kLargestZoom);
    got.PlaceAt(v, 400, 300);
    DrawMessier(got.Context(), 3);

    LayerSky want;
    SelectColour(want.pen, want.canvas, 13);
    WantSymbol(want, ScreenPoint{400, 300}, c.symbol);
    DrawSmallString(want.canvas, want.pen, want.at, static_cast<uint16_t>(400 - c.labelLeft), 304,
                    c.label);
    EXPECT_TRUE(got.SameRegion(want, 380, 290, 420, 312)) << c.label;
  }
}

struct Aim {
  double ra, dec;
};
// Andromeda with M31, M32 and M110; Sagittarius and Scorpius, crowded with clusters; the
// winter sky from the Pleiades to the Beehive; and the north pole.
constexpr Aim kAims[] = {{0.7, 41}, {18, -25}, {6, 15}, {0, 90}};

// Mode 1: only the thirteen bright objects, in the order of the short list; modes 2 and 3:
// every record from M110 down to M1, so that the lower numbers lie on top.
TEST(DrawMessier, ModesChooseTheObjects) {
  const int bright[] = {3, 4, 5, 6, 7, 13, 15, 22, 31, 42, 44, 45, 57};
  for (const Aim& aim : kAims) {
    for (const int mode : {0, 1, 2}) {
      LayerSky got;
      got.basis = Toward(aim.ra, aim.dec, 1.0f);
      got.inflate = true;
      DrawMessier(got.Context(), mode);

      LayerSky want;
      want.CopyViewFrom(got);
      SelectColour(want.pen, want.canvas, 13);
      const auto draw = [&](int number) {
        const int record = number <= 101 ? number - 1 : number - 2;
        const ScreenPoint s = want.Project(MessierTable[record].Position);
        if (IsDrawable(s)) WantSymbol(want, s, MessierSymbols[number - 1]);
      };
      if (mode == 1) {
        for (const int n : bright) draw(n);
      } else if (mode == 2) {
        for (int n = 110; n >= 1; --n)
          if (n != 102) draw(n);
      }
      EXPECT_TRUE(got.SamePixels(want)) << "mode " << mode << " at " << aim.ra << "h";
      EXPECT_EQ(got.LitCount() == 0, mode == 0 || want.LitCount() == 0);
    }
  }
}

// In the Andromeda view, the full mode shows M32 and M110 beside M31, the short one M31 only.
TEST(DrawMessier, ShortModeLeavesOutTheFaintObjects) {
  const auto lit = [](int mode) {
    LayerSky sky;
    sky.basis = Toward(0.7, 41, kLargestZoom);
    DrawMessier(sky.Context(), mode);
    return sky.LitCount();
  };
  EXPECT_GT(lit(1), 0);
  EXPECT_GT(lit(2), lit(1));
  EXPECT_GT(lit(3), lit(2));
}

}  // namespace
}  // namespace caelorim
