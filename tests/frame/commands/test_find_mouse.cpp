// The left button centres the sky under the pointer; the right button goes back to the view
// before the last left click, in whole degrees.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/compute_view.hpp"
#include "frame/pointer.hpp"
#include "platform/mouse.hpp"
#include "test_find_harness.hpp"

namespace caelorim {
namespace {

using testing::Running;

void Look(Running& r, float dir, float elev) {
  r.p->live.Dir = dir;
  r.p->live.Elev = elev;
  r.p->flags.ViewUpdateLevel = 2;
  ComputeView(*r.p);
}

// A button is seen by the poll at the end of one pass and carried out by the next.
void Click(Running& r, uint16_t button) {
  platform::MouseSetButtons(*r.pc, button);
  r.Pass({});
  platform::MouseSetButtons(*r.pc, 0);
  r.Pass({});
}

// With the read-out on, the direction it found under the pointer is the one centred.
TEST(CentreOnPointer, ClickCentresThePointedSkyAndRightClickGoesBack) {
  Running r;
  Program& p = *r.p;
  ASSERT_NE(p.settings.MouseLevel, 0);
  ASSERT_NE(p.pointer.MousePresent, 0);
  Look(r, 123.75f, 30.6f);
  SetPointerPosition(p.pointer, *r.pc, 200, 150);
  r.Pass({});  // the read-out points at the sky under the pointer
  const SkyVector pointed = p.pointing.TargetVector;
  const ScreenPoint before = r.Projected(pointed);
  EXPECT_LE(std::abs(before.x - (200 + p.geometry.WindowLeft)), 1);
  EXPECT_LE(std::abs(before.y - (150 + p.geometry.WindowTop)), 1);
  const SkyTime time = p.time;

  platform::MouseSetButtons(*r.pc, platform::kLeftButton);
  r.Pass({});
  platform::MouseSetButtons(*r.pc, 0);
  // The chart is looked at as the centring left it, before the read-out of the next pass.
  Dispatch(p, *r.pc);
  EXPECT_EQ(p.settings.LastKey, 255);
  EXPECT_EQ(p.flags.FindStatus, 0);
  EXPECT_EQ(p.flags.CentreCount, 1);
  EXPECT_EQ(p.time.Hour, time.Hour);
  EXPECT_EQ(p.centring.SavedDir, 123);
  EXPECT_EQ(p.centring.SavedElev, 30);
  ComputeView(p);
  r.ExpectAtCentre(pointed);
  ShowChart(p, *r.pc);
  EXPECT_EQ(p.pointer.PointerX, p.geometry.HalfWidth) << "the pointer follows the sky";
  EXPECT_EQ(p.pointer.PointerY, p.geometry.HalfHeight);

  r.Pass({});
  Click(r, platform::kRightButton);
  EXPECT_EQ(p.settings.LastKey, 254);
  EXPECT_EQ(p.live.Dir, 123.0f);
  EXPECT_EQ(p.live.Elev, 30.0f);
}

// With the read-out off nothing has pointed yet: the click polls the mouse itself.
TEST(CentreOnPointer, WithoutTheReadOutTheClickPointsForItself) {
  Running r;
  Program& p = *r.p;
  p.settings.MouseLevel = 0;
  Look(r, 200.0f, 40.0f);
  p.pointing.TargetVector = SkyVector{};
  SetPointerPosition(p.pointer, *r.pc, 500, 300);
  PointingState expected = p.pointing;
  PointToSky(expected, static_cast<int16_t>(500 + p.geometry.WindowLeft),
             static_cast<int16_t>(300 + p.geometry.WindowTop), PointingViewFrom(p));
  ASSERT_GE(expected.PointerRA, 0.0);

  platform::MouseSetButtons(*r.pc, platform::kLeftButton);
  PollMouse(p.pointer, p.display.Kind, *r.pc);
  Dispatch(p, *r.pc);
  EXPECT_EQ(p.pointing.TargetVector.X, expected.TargetVector.X);
  EXPECT_EQ(p.pointing.TargetVector.Y, expected.TargetVector.Y);
  EXPECT_EQ(p.pointing.TargetVector.Z, expected.TargetVector.Z);
  ComputeView(p);
  r.ExpectAtCentre(expected.TargetVector);
}

TEST(RestoreSavedView, WholeDegreesCutTowardZero) {
  struct Case {
    float dir, elev;
    int16_t savedDir, savedElev;
  };
  const Case cases[] = {
      {123.75f, 30.6f, 123, 30},
      {359.99f, 89.9f, 359, 89},
      {0.5f, -5.9f, 0, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    Running r;
    Program& p = *r.p;
    // Before any left click the saved view is north on the horizon.
    Look(r, c.dir, c.elev);
    Click(r, platform::kRightButton);
    EXPECT_EQ(p.live.Dir, 0.0f);
    EXPECT_EQ(p.live.Elev, 0.0f);

    Look(r, c.dir, c.elev);
    Click(r, platform::kLeftButton);
    EXPECT_EQ(p.centring.SavedDir, c.savedDir);
    EXPECT_EQ(p.centring.SavedElev, c.savedElev);
    Click(r, platform::kRightButton);
    EXPECT_EQ(p.live.Dir, c.savedDir);
    EXPECT_EQ(p.live.Elev, c.savedElev);
  }
}

}  // namespace
}  // namespace caelorim
