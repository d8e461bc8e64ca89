// Start-up, the main loop and shut-down, run in-process on a virtual PC with a scripted host.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/headless/headless_host.hpp"
#include "platform/pc.hpp"
#include "test_paths.hpp"

namespace caelorim {
namespace {

using host::ScriptStep;

std::vector<ScriptStep> Keys(std::initializer_list<const char*> names) {
  std::vector<std::string> v(names.begin(), names.end());
  return host::StepsFromKeyNames(v).steps;
}

struct ProgramRun {
  std::unique_ptr<platform::Pc> pc;
  std::unique_ptr<host::HeadlessHost> host;
  std::unique_ptr<Program> program = std::make_unique<Program>();
  platform::Image lastScreen;  // as shown just before shut-down
  uint32_t freeBeforeShutDown = 0;

  explicit ProgramRun(platform::PcOptions options, std::vector<ScriptStep> steps = {}) {
    options.clock = platform::ClockMode::Frozen;
    options.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
    pc = std::make_unique<platform::Pc>(options);
    host = std::make_unique<host::HeadlessHost>(std::move(steps));
    pc->host = host.get();
  }
  int Go(const std::vector<std::string>& args) {
    return RunProgram(*program, *pc, args, [this] {
      lastScreen = platform::ScanOut(*pc);
      freeBeforeShutDown = platform::FreeParagraphs(*pc);
    });
  }
};

TEST(StartUp, EachDisplayLetterShowsItsScreen) {
  const struct {
    const char* letter;
    platform::CardType card;
    int width, height;
    bool singlePlane;
  } cases[] = {
      {"V", platform::CardType::Vga, 640, 480, false},
      {"S", platform::CardType::Vga, 800, 600, false},
      {"E", platform::CardType::Vga, 640, 350, false},
      {"C", platform::CardType::Vga, 640, 200, true},
      {"H", platform::CardType::Hercules, 720, 348, true},
  };
  for (const auto& c : cases) {
    platform::PcOptions o;
    o.card = c.card;
    ProgramRun run(o);
    EXPECT_EQ(run.Go({c.letter, "N"}), 0);
    EXPECT_EQ(run.lastScreen.width, c.width) << c.letter;
    EXPECT_EQ(run.lastScreen.height, c.height) << c.letter;
    EXPECT_EQ(run.program->canvas.SinglePlane, c.singlePlane) << c.letter;
    // Shut-down restores the start-up text mode and gives every block back.
    EXPECT_EQ(run.pc->video.mode, c.card == platform::CardType::Hercules ? 7 : 3) << c.letter;
    EXPECT_EQ(platform::FreeParagraphs(*run.pc), run.pc->memory.poolParagraphs) << c.letter;
  }
}

TEST(StartUp, MemoryForOnePlaneOnlyFallsBackToOnePlane) {
  platform::PcOptions o;
  o.memoryKb = 64;  // one 64,896-byte plane fits, a second does not
  ProgramRun run(o);
  EXPECT_EQ(run.Go({"N"}), 0);
  const Program& p = *run.program;
  EXPECT_TRUE(p.canvas.SinglePlane);
  EXPECT_EQ(p.display.ColourMemoryShort, 1);
  EXPECT_EQ(p.settings.RaDecGrid, 0);
  EXPECT_EQ(run.lastScreen.width, 640);
  EXPECT_EQ(run.pc->video.mode, 3);
}

// Pixels that differ between two screens where the start-up notice stands: window x 192..,
// rows 152..167.
int DifferInNoticeArea(const platform::Image& a, const platform::Image& b) {
  int differ = 0;
  for (int y = 152; y < 168; ++y) {
    for (int x = 192; x < 192 + 23 * 8; ++x) {
      const size_t i = static_cast<size_t>(y) * a.width + x;
      differ += a.rgba[i] != b.rgba[i];
    }
  }
  return differ;
}

TEST(StartUp, TheOnePlaneNoticeShowsDuringStartUpOnly) {
  // The same one-plane chart, once chosen with "M" and once forced by short memory: only
  // the latter carries the notice, and only until the first redraw after start-up.
  platform::PcOptions shortMemory;
  shortMemory.memoryKb = 64;
  ProgramRun chosen({});
  chosen.Go({"N", "M"});
  ProgramRun forced(shortMemory);
  forced.Go({"N"});
  EXPECT_GT(DifferInNoticeArea(chosen.lastScreen, forced.lastScreen), 150);

  ProgramRun chosenRedrawn({}, Keys({"x", "x"}));  // mirror twice: the same sky, redrawn
  chosenRedrawn.Go({"N", "M"});
  ProgramRun forcedRedrawn(shortMemory, Keys({"x", "x"}));
  forcedRedrawn.Go({"N"});
  EXPECT_EQ(DifferInNoticeArea(chosenRedrawn.lastScreen, forcedRedrawn.lastScreen), 0);
}

TEST(StartUp, WithoutMemoryForPlaneThreeItSaysSoAndNeverLeavesTextMode) {
  platform::PcOptions o;
  o.memoryKb = 63;
  ProgramRun run(o);
  testing::internal::CaptureStdout();
  EXPECT_EQ(run.Go({"N"}), kRunShortOfMemory);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Insufficient memory to run Caelorim.\n");
  EXPECT_EQ(run.pc->video.mode, 3);
  EXPECT_EQ(run.pc->video.layout, platform::ScreenLayout::Text);
}

TEST(StartUp, StarCountIsCutToTheStarFilesThatCouldBeLoaded) {
  // Four planes take 253.5 KB; then 46.9 KB for SKY8000.DAT and 58.6 KB for SKY10000.DAT.
  const struct {
    uint32_t memoryKb;
    int16_t stored, expected;
    uint8_t level;
  } cases[] = {
      {600, 20000, 20000, 3},
      {310, 20000, 15000, 2},
      {260, 20000, 7000, 1},
      {260, 5000, 5000, 1},
  };
  for (const auto& c : cases) {
    platform::PcOptions o;
    o.memoryKb = c.memoryKb;
    o.readFallbacks = {CAELORIM_BUILD_DATA_DIR};
    ProgramRun run(o);
    run.program->settings.StarCount = c.stored;
    run.Go({"N"});
    EXPECT_EQ(run.program->settings.StarCount, c.expected) << c.memoryKb;
    EXPECT_EQ(run.program->flags.CatalogueLevel, c.level) << c.memoryKb;
  }
}

// A place asked for at start-up comes after the slot's own, as choosing it from the list
// right after the load would.
TEST(StartUp, AStartPlaceIsAppliedAfterTheSlot) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() /
      ("caelorim-start-place-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  SettingsBlock slot;
  slot.LocationIndex = 127;  // London
  slot.LocationValid = 1;
  slot.Year = 2024;
  std::ofstream(dir / "CAELORIM.CF3", std::ios::binary)
      .write(reinterpret_cast<const char*>(&slot), sizeof slot);
  platform::PcOptions o;
  o.directory = dir;
  ProgramRun run(o);
  run.program->startPlace.kind = StartPlace::Kind::Listed;
  run.program->startPlace.LocationIndex = 133;  // Sydney
  EXPECT_EQ(run.Go({"3"}), 0);
  EXPECT_EQ(run.program->settings.LocationIndex, 133);
  EXPECT_EQ(run.program->settings.PrevLocation, 127);
  EXPECT_LT(run.program->live.Latitude, -33.0f);
  fs::remove_all(dir);
}

TEST(MainLoop, EachQuitKeyEndsTheProgramAndLeavesTheRestUnread) {
  for (const char* quit : {"q", "Q", "Esc"}) {
    ProgramRun run({}, Keys({"Right", quit, "Left"}));
    EXPECT_EQ(run.Go({"N"}), 0);
    EXPECT_EQ(run.program->live.Dir, 190.0f) << quit;  // Right ran, Left never did
  }
}

TEST(MainLoop, IdlePassesOfAScriptAreMainLoopPasses) {
  // Auto mode steps the time once per pass: five more idle passes, five more steps.
  auto minutesAfter = [](long passes) {
    auto steps = Keys({"a"});
    host::ScriptStep idle;
    idle.kind = host::ScriptStep::Kind::Pass;
    idle.count = passes;
    steps.push_back(idle);
    const auto quit = Keys({"q"});
    steps.insert(steps.end(), quit.begin(), quit.end());
    ProgramRun run({}, steps);
    run.Go({"N"});
    const SkyTime& t = run.program->time;
    return (t.Day - 19) * 24.0 * 60.0 + t.Hour * 60.0 + t.Minutes;  // from March 20, 0h
  };
  // One step in the pass of 'a', one in each idle pass and one in the pass of 'q' (the
  // Auto step ends every dispatcher call), 5 minutes each from 21:30.
  EXPECT_NEAR(minutesAfter(0), 21 * 60 + 30 + 2 * 5.0, 1e-3);
  EXPECT_NEAR(minutesAfter(5), 21 * 60 + 30 + 7 * 5.0, 1e-3);
}

// A host whose user presses Ctrl-Break at the n-th look at the keyboard.
class BreakingHost : public platform::Host {
 public:
  explicit BreakingHost(int polls) : polls_(polls) {}
  void Poll(platform::Pc& pc, bool) override {
    if (--polls_ == 0) platform::RequestBreak(pc);
    platform::PushKey(pc, 0, 0x4D);  // keep turning right until then
  }

 private:
  int polls_;
};

TEST(MainLoop, CtrlBreakRunsTheShutDownRoutine) {
  platform::PcOptions o;
  ProgramRun run(o);
  BreakingHost breaking(5);
  run.pc->host = &breaking;
  EXPECT_EQ(run.Go({"E", "N"}), 0);
  EXPECT_EQ(run.lastScreen.height, 350);  // it was in the EGA mode when the break came
  EXPECT_EQ(run.pc->video.mode, 3);
  EXPECT_EQ(platform::FreeParagraphs(*run.pc), run.pc->memory.poolParagraphs);
}

}  // namespace
}  // namespace caelorim
