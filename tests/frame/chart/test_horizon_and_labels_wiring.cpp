#include <gtest/gtest.h>

#include "../test_dispatch_harness.hpp"
#include "frame/chart/horizon.hpp"
#include "frame/chart/star_labels.hpp"
#include "frame/compute_view.hpp"

namespace caelorim {
namespace {

using testing::Harness;

bool CircleStartsAtNorth(const Program& p) {
  const Vec3f& n = p.viewFrame.northPoint;
  const SkyVector& first = p.horizon.HorizonCircle[0];
  return first.X == 2 * static_cast<int16_t>(static_cast<double>(n.x) * 16380) &&
         first.Y == 2 * static_cast<int16_t>(static_cast<double>(n.y) * 16380) &&
         first.Z == 2 * static_cast<int16_t>(static_cast<double>(n.z) * 16380) && first.Z != 0;
}

// The circle follows the frame through ComputeView while the horizon is shown; while it is
// off the circle is left alone, and the horizon key rebuilds it before switching it on.
TEST(HorizonWiring, CircleFollowsTheFrameWhileShownAndOnTheKey) {
  Harness h;
  Program& p = h.p;
  p.live.Latitude = 48.2f;
  p.settings.HorizonMode = 3;
  p.flags.FrameDirty = 1;
  ComputeView(p);
  EXPECT_TRUE(CircleStartsAtNorth(p));

  p.settings.HorizonMode = 0;
  const SkyVector before = p.horizon.HorizonCircle[0];
  p.live.Latitude = -20.0f;
  p.flags.FrameDirty = 1;
  ComputeView(p);
  EXPECT_EQ(p.horizon.HorizonCircle[0].Z, before.Z);  // stale while off
  EXPECT_FALSE(CircleStartsAtNorth(p));

  h.PressName("F5");
  EXPECT_EQ(p.settings.HorizonMode, 1);
  EXPECT_TRUE(CircleStartsAtNorth(p));
}

// The chart adapters read their settings from the program: the horizon in colour 3 only
// while HorizonMode is set, star numbers in the text colour only while StarLabels is set, the
// Find label only for a marked star.
TEST(HorizonWiring, ChartAdaptersFollowTheSettings) {
  Harness h;
  Program& p = h.p;
  p.flags.FrameDirty = 1;
  ComputeView(p);

  p.settings.HorizonMode = 0;
  DrawChartHorizon(p);
  EXPECT_EQ(h.CountColour(3), 0);
  p.settings.HorizonMode = 1;
  DrawChartHorizon(p);
  EXPECT_GT(h.CountColour(3), 300);

  ClearCanvas(p.canvas, p.geometry);
  p.settings.TextColour = 12;
  p.settings.StarLabels = 0;
  DrawChartStarLabels(p);
  EXPECT_EQ(h.CountColour(12), 0);
  p.settings.StarLabels = 1;
  p.settings.StarLabelLevel = 9;
  DrawChartStarLabels(p);
  EXPECT_GT(h.CountColour(12), 0);

  ClearCanvas(p.canvas, p.geometry);
  p.flags.MarkedStar = 0;
  DrawChartFindLabel(p);
  EXPECT_EQ(h.CountColour(15), 0);
}

}  // namespace
}  // namespace caelorim
