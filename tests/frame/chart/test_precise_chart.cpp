// The precise mode on the program's records: what the chart draws comes from the precise sky
// of the chart's own instant and place, and follows it when the clock or the place moves.
#include <gtest/gtest.h>

#include "astro/precise_sky.hpp"
#include "frame/chart/context.hpp"
#include "frame/compute_view.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "platform/pc.hpp"
#include "test_paths.hpp"

namespace caelorim {
namespace {

struct PreciseProgram {
  platform::Pc pc;
  Program p;
  explicit PreciseProgram(int year) : pc(Options(year)) {
    p.precise.On = true;
    p.settings.MouseLevel = 0;
    StartUp(p, pc, {"N", "V"});
  }
  static platform::PcOptions Options(int year) {
    platform::PcOptions o;
    o.clock = platform::ClockMode::Frozen;
    o.clockStart = platform::DateTime{year, 3, 20, 21, 30};
    o.directory = CAELORIM_SOURCE_DIR "/data";  // SKYMOVE.DAT and the star files
    return o;
  }
  void Redraw() {
    p.flags.FrameDirty = 1;
    p.flags.ViewUpdateLevel = 2;
    ComputeView(p);
    DrawChart(p, pc);
  }
  void ExpectBodiesOfTheSky() const {
    for (int body = 0; body < kBodyCount; ++body) {
      if (body == kEarth) continue;
      const SkyVector want = PreciseBodyVector(p.precise.view.sky, body);
      const SkyVector got = p.bodies.BodyVector[body];
      EXPECT_TRUE(got.X == want.X && got.Y == want.Y && got.Z == want.Z) << "body " << body;
    }
  }
};

TEST(PreciseChart, BodiesFollowTheClockAndThePlace) {
  PreciseProgram run(2024);
  run.ExpectBodiesOfTheSky();
  const SkyVector moon = run.p.bodies.BodyVector[kMoon];
  // Five minutes: the default chart keeps its planets for a tenth of a day; the precise one
  // recomputes everything, the Moon's parallax turning with the Earth.
  run.p.time.Minutes += 5.0f;
  run.Redraw();
  run.ExpectBodiesOfTheSky();
  EXPECT_NE(run.p.bodies.BodyVector[kMoon].X, moon.X);
  // Across the globe at the same instant, the Moon moves by its parallax.
  const SkyVector before = run.p.bodies.BodyVector[kMoon];
  run.p.live.Latitude = -run.p.live.Latitude;
  run.p.live.Longitude += 90.0f;
  run.Redraw();
  run.ExpectBodiesOfTheSky();
  EXPECT_FALSE(run.p.bodies.BodyVector[kMoon].X == before.X &&
               run.p.bodies.BodyVector[kMoon].Y == before.Y);
  EXPECT_EQ(run.p.viewFrame.zenith.x, run.p.precise.view.sky.zenith.x);
}

TEST(PreciseChart, StarsMoveWithTheInstantAndTheFiguresWithThem) {
  PreciseProgram now(2000);
  ASSERT_EQ(now.p.precise.movedStars.Vectors.size(), size_t(kAllStars));
  const StarSources stars = ChartStars(now.p);
  EXPECT_EQ(stars.builtIn, now.p.precise.movedStars.Vectors.data());
  const int arcturus = 2;
  // In March 2000 Arcturus has moved a few arcseconds: not a unit of its vector yet.
  EXPECT_LE(std::abs(stars.builtIn[arcturus].X - BuiltInStars[arcturus].X), 1);
  PreciseProgram ancient(-10000);
  const SkyVector moved = ChartStars(ancient.p).builtIn[arcturus];
  const double dx = moved.X - BuiltInStars[arcturus].X, dy = moved.Y - BuiltInStars[arcturus].Y,
               dz = moved.Z - BuiltInStars[arcturus].Z;
  // 12,000 years before 2000 at 0.63 degree a millennium: 7.6 degrees, 4,320 units.
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 4320.0, 100.0);
  // The extension files' stars are moved too.
  EXPECT_GE(ancient.p.flags.CatalogueLevel, 2);
  EXPECT_NE(ChartStars(ancient.p).block8000, ancient.p.stars.block8000);
}

}  // namespace
}  // namespace caelorim
