// Find on a running program: the list driven by keys, the chart drawn after it.
#include <gtest/gtest.h>

#include <cmath>

#include "../test_dispatch_harness.hpp"
#include "catalog/names.hpp"
#include "frame/commands/keys.hpp"
#include "frame/screen_lists.hpp"
#include "test_find_harness.hpp"
#include "ui/prompts.hpp"

namespace caelorim {
namespace {

using testing::Harness;
using testing::kPolaris;
using testing::kSirius;
using testing::Running;

TEST(Find, StarNeverRisingTurnsToTheHorizonAndKeepsTheTime) {
  Running r;
  r.MoveObserver(-34.0f, 21, 30.0f);
  const SkyTime before = r.p->time;
  r.FindStar(kPolaris);
  const Program& p = *r.p;
  EXPECT_EQ(p.flags.FindStatus, 1);
  EXPECT_EQ(p.flags.MarkedStar, 0) << "a star that never rises gets no label";
  EXPECT_EQ(p.time.Year, before.Year);
  EXPECT_EQ(p.time.Month, before.Month);
  EXPECT_EQ(p.time.Day, before.Day);
  EXPECT_EQ(p.time.Hour, before.Hour);
  EXPECT_EQ(p.time.Minutes, before.Minutes);
  EXPECT_EQ(p.live.Elev, 0.0f);
  EXPECT_LE(std::fmin(p.live.Dir, 360.0f - p.live.Dir), 1.0f) << p.live.Dir;
}

// Sirius at 40 degrees north: the hour it sets is looked up first, the Find starts between
// two and three hours after it.
TEST(Find, StarThatHasSetMovesTheTimeOnByWholeHoursUntilItIsUp) {
  Running r;
  r.MoveObserver(40.0f, 0, 17.5f);
  const SkyVector sirius = BuiltInStar(kSirius);
  const int16_t day = r.p->time.Day;
  int setHour = -1;
  for (int16_t h = 0; h < 24 && setHour < 0; ++h) {
    const auto next = static_cast<int16_t>((h + 1) % 24);
    if (r.AltitudeAtHour(sirius, day, h) > 0.0 && r.AltitudeAtHour(sirius, day, next) < 0.0) {
      setHour = h;
    }
  }
  ASSERT_GE(setHour, 0);
  const int16_t start = static_cast<int16_t>(setHour + 3);  // wraps into the next day's hours
  r.p->time.Day = static_cast<int16_t>(day + start / 24);
  r.MoveObserver(40.0f, start % 24, 17.5f);
  const int startHours = r.p->time.Day * 24 + r.p->time.Hour;

  r.FindStar(kSirius);
  const Program& p = *r.p;
  EXPECT_EQ(p.flags.FindStatus, 2);
  EXPECT_EQ(p.flags.MarkedStar, kSirius + 1);
  EXPECT_EQ(p.time.Minutes, 17.5f);
  const int moved = p.time.Day * 24 + p.time.Hour - startHours;
  EXPECT_GE(moved, 1);
  EXPECT_LT(moved, 24);
  EXPECT_GE(r.AltitudeAtHour(sirius, p.time.Day, p.time.Hour), 0.0);
  EXPECT_LT(r.AltitudeAtHour(sirius, p.time.Day, static_cast<int16_t>(p.time.Hour - 1)), 0.0)
      << "one hour less would have left it below the horizon";
  r.ExpectAtCentre(sirius);
}

// Each kind of object from its page of the list: the chart drawn after the Find has it in
// the middle, its layer on, and the pointer brought to the window's centre.
TEST(Find, EachKindOfObjectEndsAtTheChartCentreWithItsLayerOn) {
  struct Case {
    const char* what;
    int8_t page, cell;
    int16_t code;
  };
  const Case cases[] = {
      {"Sun", 1, 0, 0},  {"Moon", 1, 3, 10},        {"Jupiter", 1, 5, 5}, {"Orion", 1, 25 + 53, 0},
      {"M31", 2, 30, 0}, {"Sirius", 3, kSirius, 0}, {"Vega", 3, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Running r;
    Program& p = *r.p;
    p.settings.PlanetsMode = 0;
    p.settings.ConLabels = 3;
    p.settings.MessierMode = 0;
    p.settings.AutoOn = 1;
    p.settings.RealTime = 1;
    p.settings.FindPickPage = c.page;
    p.settings.FindPickCell = c.cell;
    SetPointerPosition(p.pointer, *r.pc, 40, 40);

    SkyVector target{};
    const auto key = host::KeyFromName("f");
    platform::PushKey(*r.pc, key->character, key->scan);
    platform::PushKey(*r.pc, 13, 0x1C);
    // The body's direction is the one computed for the Find, before the redraw after it
    // recomputes the bodies for a time that may have moved.
    Dispatch(p, *r.pc);
    if (c.page == 1 && c.cell < 25) {
      target = p.bodies.BodyVector[c.code];
      EXPECT_EQ(p.settings.PlanetsMode, 2);
    } else if (c.page == 1) {
      target = ConstellationTable[c.cell - 25].LabelPoint;
      EXPECT_EQ(p.settings.ConLabels, 1);
    } else if (c.page == 2) {
      target = MessierTable[c.cell].Position;
      EXPECT_EQ(p.settings.MessierMode, 2);
    } else {
      target = BuiltInStar(c.cell);
      EXPECT_EQ(p.flags.MarkedStar, c.cell + 1);
    }
    ASSERT_NE(target.X | target.Y | target.Z, 0);
    EXPECT_NE(p.flags.FindStatus, 1);
    EXPECT_EQ(p.settings.AutoOn, 0);
    EXPECT_EQ(p.settings.RealTime, 0);
    EXPECT_EQ(p.flags.CentreCount, 1);
    ComputeView(p);
    DrawChart(p, *r.pc);
    ShowChart(p, *r.pc);
    r.ExpectAtCentre(target);
    EXPECT_EQ(p.pointer.PointerX, p.geometry.HalfWidth);
    EXPECT_EQ(p.pointer.PointerY, p.geometry.HalfHeight);
  }
}

TEST(Find, EscInTheListCentresNothing) {
  Running r;
  const float dir = r.p->live.Dir, elev = r.p->live.Elev;
  r.Pass({"f", "Esc"});
  EXPECT_EQ(r.p->live.Dir, dir);
  EXPECT_EQ(r.p->live.Elev, elev);
  EXPECT_EQ(r.p->flags.CentreCount, 0);
  EXPECT_EQ(r.p->flags.FindStatus, 0);
  EXPECT_EQ(r.p->flags.QuitRequested, 0) << "Esc leaves the list, not the program";
}

// TURBO repeating Find or a mouse button does it once more and stops; other keys go on.
TEST(Find, TurboOnFindOrAButtonStopsAfterOneMore) {
  const struct {
    uint16_t code;
    int turboAfter;
  } cases[] = {{'f', 0}, {keys::LeftButton, 0}, {keys::RightButton, 0}, {'x', 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Harness h;
    h.p.settings.TurboOn = 1;
    h.p.settings.TurboKey = static_cast<int16_t>(c.code);
    h.Idle();  // no key waiting: TURBO's repetition; the Find list reads Esc
    EXPECT_EQ(h.p.flags.RedrawNeeded, 1);
    EXPECT_EQ(h.p.settings.TurboOn, c.turboAfter);
  }
}

// Between the list and the redraw the screen says what is going on, even after Esc.
TEST(Find, SaysItIsSearchingOnTheScreen) {
  Harness shown;
  shown.PushName("f");
  shown.PushName("Esc");
  shown.Idle();
  Harness expected;
  PickFindObject(expected.p, expected.pc);  // the same list, left the same way
  PutPrompt(expected.pc, expected.p.canvas, expected.p.pen, expected.p.geometry,
            expected.p.penPoints, expected.p.display.Kind, expected.p.geometry.HalfWidth - 88,
            expected.p.geometry.BottomTextRow + 16, "Now Searching for Object", 24);
  EXPECT_EQ(shown.pc.video.planes, expected.pc.video.planes);
  Harness listOnly;
  PickFindObject(listOnly.p, listOnly.pc);
  EXPECT_NE(shown.pc.video.planes, listOnly.pc.video.planes) << "the prompt is on the screen";
}

}  // namespace
}  // namespace caelorim
