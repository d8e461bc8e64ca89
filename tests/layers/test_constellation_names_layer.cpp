#include <gtest/gtest.h>

#include <string>

#include "catalog/names.hpp"
#include "layer_sky.hpp"
#include "layers/constellation_names_layer.hpp"
#include "ui/text.hpp"

namespace caelorim {
namespace {

using testing::kLargestZoom;
using testing::LayerSky;
using testing::Toward;

// Andromeda's label point (0h30m +40deg, constellation 0) placed at a chosen canvas point on
// the VGA chart, zoomed in so far that no other label point is on the canvas. "Andromeda" has
// nine letters: the small-font name starts 27 pixels left of the point, the large-font name
// 36 pixels left; the abbreviation always 8 pixels left.
TEST(DrawConstellationNames, EachModePlacesTheTextUnderTheLabelPoint) {
  enum class Expect { Nothing, Small, Large };
  const struct Case {
    int mode, x;
    Expect expect;
    int textX;
    std::string text;
    const char* why;
  } cases[] = {
      {0, 300, Expect::Nothing, 0, "", "names off"},
      {1, 300, Expect::Small, 292, "And", "abbreviation"},
      {1, 12, Expect::Small, 4, "And", "no left-edge test for abbreviations"},
      {2, 300, Expect::Small, 273, "Andromeda", "small full name"},
      {2, 28, Expect::Small, 1, "Andromeda", "left end at x 1"},
      {2, 27, Expect::Nothing, 0, "", "left end would be at x 0"},
      {3, 300, Expect::Large, 264, "Andromeda", "large full name"},
      {3, 132, Expect::Large, 96, "Andromeda", "left end on the window's edge"},
      {3, 131, Expect::Nothing, 0, "", "left end left of the window"},
  };
  const Constellation& andromeda = ConstellationTable[0];
  ASSERT_STREQ(andromeda.Name, "Andromeda");
  for (const Case& c : cases) {
    LayerSky got;
    got.basis = Toward(0.5, 40.0, kLargestZoom);
    got.PlaceAt(andromeda.LabelPoint, c.x, 300);
    DrawConstellationNames(got.Context(), c.mode);

    LayerSky want;
    SelectColour(want.pen, want.canvas, 13);
    if (c.expect == Expect::Small) {
      DrawSmallString(want.canvas, want.pen, want.at, static_cast<uint16_t>(c.textX), 304, c.text);
    } else if (c.expect == Expect::Large) {
      DrawStringAtCanvasPoint(want.canvas, want.pen, want.geometry, want.at,
                              static_cast<int16_t>(c.textX), 304, c.text);
    }
    EXPECT_TRUE(got.SamePixels(want)) << c.why;
    EXPECT_EQ(got.LitCount() == 0, c.expect == Expect::Nothing) << c.why;
  }
}

// Both parts of Serpens show "SER" in the abbreviation mode, each at its own label point.
TEST(DrawConstellationNames, BothPartsOfSerpensAreLabelled) {
  for (const int index : {73, 74}) {
    const Constellation& serpens = ConstellationTable[index];
    LayerSky got;
    const SkyVector& v = serpens.LabelPoint;
    got.basis = Toward(std::atan2(v.Y, v.X) * 12.0 / M_PI, std::asin(v.Z / 32767.0) * 180.0 / M_PI,
                       kLargestZoom);
    got.PlaceAt(v, 400, 300);
    DrawConstellationNames(got.Context(), 1);
    LayerSky want;
    SelectColour(want.pen, want.canvas, 13);
    DrawSmallString(want.canvas, want.pen, want.at, 392, 304, "SER");
    EXPECT_TRUE(got.SamePixels(want)) << serpens.Name;
  }
}

}  // namespace
}  // namespace caelorim
