#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../test_dispatch_harness.hpp"
#include "frame/chart/figures.hpp"

namespace caelorim {
namespace {

using testing::Harness;

// Orion and its neighbours fill the middle of the chart, north up.
void AimAtOrion(Program& p) {
  const float a = static_cast<float>(5.6 * M_PI / 12.0);
  const Vec3f dir{std::cos(a), std::sin(a), 0.0f};
  const Vec3f up{0.0f, 0.0f, 1.0f};
  const Vec3f east{-std::sin(a), std::cos(a), 0.0f};
  MakeViewBasis(p.viewBasis, east, up, dir, {1.0f, 1.0f, 1.0});
}

bool AnyLit(const Harness& h) {
  return std::any_of(h.planes.begin(), h.planes.end(), [](uint8_t b) { return b != 0; });
}

// Each layer follows its own setting on the program's records; the figures also need
// ConLinesOn, whatever the level.
TEST(ChartFigures, EachLayerFollowsItsSettings) {
  const struct Case {
    int8_t conLinesOn, conLineLevel, messierMode, conLabels;
    bool drawn;
  } cases[] = {
      {0, 8, 0, 0, false}, {1, 0, 0, 0, false}, {1, 1, 0, 0, true},
      {0, 8, 2, 0, true},  {0, 8, 0, 1, true},
  };
  for (const Case& c : cases) {
    Harness h;
    h.p.settings.MouseLevel = 0;
    h.p.settings.ConLinesOn = c.conLinesOn;
    h.p.settings.ConLineLevel = c.conLineLevel;
    h.p.settings.MessierMode = c.messierMode;
    h.p.settings.ConLabels = c.conLabels;
    AimAtOrion(h.p);
    DrawFigures(h.p, h.pc);
    DrawMessier(h.p);
    DrawConstellationNames(h.p);
    EXPECT_EQ(AnyLit(h), c.drawn) << int{c.conLinesOn} << " " << int{c.conLineLevel} << " "
                                  << int{c.messierMode} << " " << int{c.conLabels};
  }
}

}  // namespace
}  // namespace caelorim
