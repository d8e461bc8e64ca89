// The sky brightness step of the chart redraw: the grey level it sets, the palette entry it
// reaches on VGA, and the displays it leaves alone.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../test_dispatch_harness.hpp"
#include "frame/chart/bodies.hpp"
#include "frame/chart/sky_brightness.hpp"
#include "frame/compute_view.hpp"
#include "frame/program_entry.hpp"
#include "host/headless/headless_host.hpp"
#include "platform/scan_out.hpp"
#include "platform/video_bios.hpp"

namespace caelorim {
namespace {

using testing::Harness;
using Rgb = std::array<uint8_t, 3>;

Rgb Dac0(const platform::Pc& pc) {
  return pc.video.dac[0];
}

// On the equator at Greenwich in March 2024, universal time, the bodies layer drawn: at noon
// the Sun stands near the zenith; at midnight near the nadir, with the Moon new on the 10th
// (down with the Sun) and full on the 25th (up, opposite it).
void BodiesAtGreenwich(Harness& h, int day, int hour) {
  Program& p = h.p;
  p.settings.MouseLevel = 0;
  p.settings.DstRule = 0;
  p.settings.PlanetsMode = 1;
  h.ObserveFrom(0.0f, 0.0f, 0.0f,
                SkyTime{2024, 2, static_cast<int16_t>(day - 1), static_cast<int16_t>(hour), 0.0f});
  InitBodies(p);
  ASSERT_TRUE(DrawChartBodies(p, h.pc));
}

TEST(ChartSkyBrightness, DayTwilightAndNightReachDacZeroOnVga) {
  const struct {
    int day, hour;
    uint8_t grey;
  } cases[] = {
      {20, 12, 10},  // Sun high
      {10, 0, 0},    // Sun and new Moon below
      {25, 0, 4},    // Sun below, full Moon up
  };
  for (const auto& c : cases) {
    Harness h;
    platform::VideoSetMode(h.pc, 0x12);
    h.p.settings.Background = 3;
    BodiesAtGreenwich(h, c.day, c.hour);
    h.p.settings.Twilight = 1;
    DrawChartSkyBrightness(h.p, h.pc);
    EXPECT_EQ(h.p.display.SkyGrey, c.grey) << c.day;
    EXPECT_EQ(Dac0(h.pc), (Rgb{c.grey, c.grey, static_cast<uint8_t>(c.grey + 12)})) << c.day;
    EXPECT_EQ(h.pc.video.dac[15][0], 53) << "the rest of the palette is loaded with it";
  }
}

TEST(ChartSkyBrightness, TwilightOffLeavesTheGreyAndThePaletteAlone) {
  Harness h;
  platform::VideoSetMode(h.pc, 0x12);
  BodiesAtGreenwich(h, 20, 12);
  h.p.settings.Twilight = 0;
  const auto dac = h.pc.video.dac;
  DrawChartSkyBrightness(h.p, h.pc);
  EXPECT_EQ(h.p.display.SkyGrey, 0);
  EXPECT_EQ(h.pc.video.dac, dac);
}

// The step always sets the level; only VGA and SVGA with four planes carry it to the screen.
TEST(ChartSkyBrightness, EgaAndOnePlaneKeepTheirPalette) {
  const struct {
    DisplayKind kind;
    uint8_t mode;
    bool singlePlane;
  } cases[] = {{DisplayKind::Ega, 0x10, false}, {DisplayKind::Vga, 0x11, true}};
  for (const auto& c : cases) {
    Harness h(c.kind);
    h.p.canvas.SinglePlane = c.singlePlane;
    platform::VideoSetMode(h.pc, c.mode);
    BodiesAtGreenwich(h, 20, 12);
    h.p.settings.Twilight = 1;
    const auto dac = h.pc.video.dac;
    const auto attr = h.pc.video.attr;
    UpdateSkyGrey(h.p, h.pc);
    EXPECT_EQ(h.p.display.SkyGrey, 10);
    EXPECT_EQ(h.pc.video.dac, dac) << int{c.mode};
    EXPECT_EQ(h.pc.video.attr, attr) << int{c.mode};
  }
}

// The whole program, headless, at noon at its default place (Greenwich) on the equinox.
struct NoonRun {
  // The run's current directory, for the slot files it saves and loads.
  struct TempDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("caelorim_noon_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { std::filesystem::create_directories(path); }
    ~TempDir() { std::filesystem::remove_all(path); }
  } dir;
  std::unique_ptr<platform::Pc> pc;
  std::unique_ptr<host::HeadlessHost> host;
  std::unique_ptr<Program> program = std::make_unique<Program>();
  Rgb dac0{};
  platform::Image screen;

  explicit NoonRun(std::initializer_list<const char*> keys) {
    platform::PcOptions o;
    o.clock = platform::ClockMode::Frozen;
    o.clockStart = platform::DateTime{2024, 3, 20, 12, 0};
    o.directory = dir.path;
    pc = std::make_unique<platform::Pc>(o);
    std::vector<std::string> names(keys.begin(), keys.end());
    names.push_back("q");
    host = std::make_unique<host::HeadlessHost>(host::StepsFromKeyNames(names).steps);
    pc->host = host.get();
  }
  void Go(const std::vector<std::string>& args) {
    ASSERT_EQ(RunProgram(*program, *pc, args,
                         [this] {
                           dac0 = Dac0(*pc);
                           screen = platform::ScanOut(*pc);
                         }),
              0);
  }
};

TEST(ChartSkyBrightness, TheRedrawAfterTwilightTurnsOnGreysTheVgaSky) {
  NoonRun plain({});
  plain.Go({"V", "N"});
  EXPECT_EQ(plain.dac0, (Rgb{0, 0, 0}));

  NoonRun day({"Alt-F4"});
  day.Go({"V", "N"});
  EXPECT_EQ(day.program->display.SkyGrey, 10);
  EXPECT_EQ(day.dac0, (Rgb{10, 10, 10}));

  // Turned off again: black at once, and the next redraws keep it so.
  NoonRun off({"Alt-F4", "Alt-F4", "h"});
  off.Go({"V", "N"});
  EXPECT_EQ(off.program->display.SkyGrey, 0);
  EXPECT_EQ(off.dac0, (Rgb{0, 0, 0}));

  // The Sun layer switched off (F3 from 2 wraps to 0) clears the grey, and no redraw sets it.
  NoonRun noBodies({"Alt-F4", "F3", "h"});
  noBodies.Go({"V", "N"});
  EXPECT_EQ(noBodies.program->settings.PlanetsMode, 0);
  EXPECT_EQ(noBodies.dac0, (Rgb{0, 0, 0}));
}

// A slot saved with the twilight sky off, loaded by day while it is on: the loaded setting
// rules the background at once, as turning it off with Alt-F4 does.
TEST(ChartSkyBrightness, LoadingASlotWithTwilightOffClearsTheGrey) {
  NoonRun before({"1", "0", "Alt-F4", "h"});
  before.Go({"V", "N"});
  ASSERT_EQ(before.program->display.SkyGrey, 10);

  NoonRun run({"1", "0", "Alt-F4", "h", "!"});
  run.Go({"V", "N"});
  EXPECT_EQ(run.program->settings.Twilight, 0);
  EXPECT_EQ(run.program->display.SkyGrey, 0);
  EXPECT_EQ(run.dac0, (Rgb{0, 0, 0}));
}

TEST(ChartSkyBrightness, TheEgaScreenIsTheSameWithTwilightOn) {
  NoonRun plain({"h"});
  plain.Go({"E", "N"});
  NoonRun day({"Alt-F4", "h"});
  day.Go({"E", "N"});
  EXPECT_EQ(day.program->settings.Twilight, 1);
  EXPECT_EQ(day.screen.rgba, plain.screen.rgba);
}

}  // namespace
}  // namespace caelorim
