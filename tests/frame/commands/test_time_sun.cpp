// Tab and Shift-Tab: 10-minute steps to the Sun's crossing of the horizon, checked against
// the Sun's altitude worked out independently for the times before and after the last step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "../test_dispatch_harness.hpp"
#include "astro/bodies.hpp"
#include "frame/commands/keys.hpp"
#include "frame/compute_view.hpp"

namespace caelorim {
namespace {

using testing::Harness;

void Place(Harness& h, float latitude, SkyTime when) {
  h.p.live.Latitude = latitude;
  h.p.live.Longitude = 0.0f;
  h.p.live.TimeZone = 0.0f;
  h.p.settings.DstAuto = 0;
  h.p.time = when;
}

// The sine of the Sun's altitude at time t, the Sun's direction taken at time sunAt.
float SunSine(const Program& base, const SkyTime& sunAt, const SkyTime& t) {
  auto p = std::make_unique<Program>(base);
  p->time = sunAt;
  p->flags.FrameDirty = 1;
  ComputeView(*p);
  BodyPositions b;
  b.constants = ComputeBodyConstants();
  ComputeBody(b, kSun, p->timeValues.Days1980, p->timeValues.Centuries2000,
              p->settings.PrecessFlag);
  p->time = t;
  p->flags.FrameDirty = 1;
  ComputeView(*p);
  return SineOfAltitude(b.BodyVector[kSun], p->viewFrame.zenith);
}

double MinutesOfDay(const SkyTime& t) {
  return t.Day * 1440.0 + t.Hour * 60.0 + t.Minutes;
}

TEST(SunriseSunset, StepsToTheFirstTenMinutesAtOrPastTheCrossing) {
  const struct {
    const char* what;
    uint16_t key;
    SkyTime start;
    bool startsInDaylight;
    int hourLo, hourHi;  // where the crossing falls at 40 degrees north near the solstice
  } cases[] = {
      {"Tab by day goes to sunset", keys::Tab, {2024, 5, 20, 12, 0.0f}, true, 19, 19},
      {"Tab by night goes to sunrise", keys::Tab, {2024, 5, 20, 0, 3.0f}, false, 4, 4},
      {"Shift-Tab by day goes back to sunrise",
       keys::ShiftTab,
       {2024, 5, 20, 12, 0.0f},
       true,
       4,
       4},
      {"Shift-Tab by night goes back to sunset",
       keys::ShiftTab,
       {2024, 5, 20, 0, 3.0f},
       false,
       19,
       19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    Place(h, 40.0f, c.start);
    ASSERT_EQ(SunSine(h.p, c.start, c.start) > 0.0f, c.startsInDaylight);
    h.Press(c.key);
    const SkyTime end = h.p.time;
    EXPECT_EQ(h.p.flags.FrameDirty, 1);
    EXPECT_GE(end.Hour, c.hourLo);
    EXPECT_LE(end.Hour, c.hourHi);
    // Whole steps of 10 minutes from the start.
    const double moved = MinutesOfDay(end) - MinutesOfDay(c.start);
    EXPECT_NEAR(std::remainder(moved, 10.0), 0.0, 1e-3);
    // The last step reached or crossed the horizon; the one before had not.
    SkyTime before = end;
    before.Minutes += c.key == keys::Tab ? -10.0f : 10.0f;
    NormaliseMinutes(before);
    const float sEnd = SunSine(h.p, c.start, end);
    const float sBefore = SunSine(h.p, c.start, before);
    if (c.startsInDaylight) {
      EXPECT_LE(sEnd, 0.0f);
      EXPECT_GT(sBefore, 0.0f);
    } else {
      EXPECT_GE(sEnd, 0.0f);
      EXPECT_LT(sBefore, 0.0f);
    }
  }
}

// At 80 degrees north in June the Sun never sets: the search gives up and the time goes
// back to where it began, instead of running on for ever.
TEST(SunriseSunset, PolarDayLeavesTheTimeAlone) {
  for (uint16_t key : {keys::Tab, keys::ShiftTab}) {
    Harness h;
    const SkyTime start{2024, 5, 20, 12, 0.0f};
    Place(h, 80.0f, start);
    h.Press(key);
    EXPECT_EQ(h.p.time.Day, start.Day);
    EXPECT_EQ(h.p.time.Hour, start.Hour);
    EXPECT_FLOAT_EQ(h.p.time.Minutes, start.Minutes);
    EXPECT_EQ(h.p.flags.FrameDirty, 1);
  }
}

}  // namespace
}  // namespace caelorim
