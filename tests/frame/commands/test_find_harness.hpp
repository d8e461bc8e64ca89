#pragma once
// A running program on a virtual PC with a frozen clock (2024-03-20 21:30) and no slot
// file (Greenwich): keys go into its keyboard and each pass is one main-loop pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "astro/pointing.hpp"
#include "catalog/star_catalogue.hpp"
#include "frame/compute_view.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/input/key_names.hpp"
#include "platform/keyboard.hpp"
#include "platform/pc.hpp"
#include "render/projection.hpp"

namespace caelorim::testing {

constexpr int kSirius = 0;    // ranks: star number - 1
constexpr int kPolaris = 50;  // star number 51

struct Running {
  std::unique_ptr<platform::Pc> pc;
  std::unique_ptr<Program> p = std::make_unique<Program>();

  Running() {
    platform::PcOptions o;
    o.clock = platform::ClockMode::Frozen;
    o.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
    pc = std::make_unique<platform::Pc>(o);
    EXPECT_EQ(StartUp(*p, *pc, {"N"}), StartResult::Running);
  }

  // The keys go into the buffer together; the pass's command reads what it needs of them.
  void Pass(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const auto key = host::KeyFromName(name);
      ASSERT_TRUE(key.has_value()) << name;
      platform::PushKey(*pc, key->character, key->scan);
    }
    MainLoopPass(*p, *pc);
  }

  // A Find of a star of rank 0..99 through the list's page of stars by rank.
  void FindStar(int rank) {
    p->settings.FindPickPage = 3;
    p->settings.FindPickCell = static_cast<int8_t>(rank);
    Pass({"f", "Enter"});
  }

  void MoveObserver(float latitude, int16_t hour, float minutes) {
    p->live.Latitude = latitude;
    p->time.Hour = hour;
    p->time.Minutes = minutes;
    p->flags.FrameDirty = 1;
    p->flags.ViewUpdateLevel = 2;
    ComputeView(*p);
  }

  ScreenPoint Projected(const SkyVector& v) const {
    return ProjectVector(v, p->viewBasis, p->geometry, p->settings.Inflate != 0);
  }

  void ExpectAtCentre(const SkyVector& v) const {
    const ScreenPoint at = Projected(v);
    EXPECT_LE(std::abs(at.x - p->geometry.CentreX), 1) << at.x;
    EXPECT_LE(std::abs(at.y - p->geometry.CentreY), 1) << at.y;
  }

  // The altitude of v at the given whole hour of the current day, from a frame of its own.
  double AltitudeAtHour(const SkyVector& v, int16_t day, int16_t hour) const {
    SkyTime t = p->time;
    t.Day = day;
    t.Hour = hour;
    NormaliseHours(t);
    TimeValues values;
    ViewFrame frame;
    ViewBasis basis;
    ComputeView(t, values, frame, basis, ViewInputsFrom(*p), true, 2);
    return HorizonCoordinates(v, frame).altitude;
  }
};

}  // namespace caelorim::testing
