// The 'p' command on a started program: the question, the port, the settings it borrows
// for the print and gives back, and a key or a dead port during the print.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "astro/view.hpp"
#include "frame/compute_view.hpp"
#include "platform/host.hpp"
#include "print/print_canvas.hpp"
#include "print_fixture.hpp"

namespace caelorim {
namespace {

using testing::PrintRun;
using Bytes = std::vector<uint8_t>;

constexpr size_t kNinePinSize = 10 + 80 * 486 + 19 * 2 + 2;  // line feeds on
constexpr size_t kTwentyFourPinSize = kNinePinSize - 2;      // one line end fewer
constexpr size_t kLaserSize = 17 + 800 * 81 + 5;

bool AnyGraphics(const Bytes& stream, size_t from, size_t to) {
  return std::any_of(stream.begin() + from, stream.begin() + to, [](uint8_t b) { return b != 0; });
}

bool WindowCleared(const Program& p) {
  for (int k = 0; k < 4; ++k) {
    for (int y = 0; y < p.geometry.WindowHeight; ++y) {
      const int row = p.geometry.WindowOrigin + y * kCanvasRowBytes;
      for (int b = 0; b < p.geometry.RowBytes; ++b)
        if (p.canvas.At(k, row + b) != 0) return false;
    }
  }
  return true;
}

TEST(PrintCommand, PrintsTheChartOnTheChosenPort) {
  for (int16_t port : {0, 1}) {
    SCOPED_TRACE(port);
    PrintRun run(platform::CardType::Vga, {"N"});
    run.p->settings.PrintPort = port;
    run.Command("p1");
    const Bytes out = run.Printed(port == 0 ? "LPT1.PRN" : "LPT2.PRN");
    ASSERT_EQ(out.size(), kNinePinSize);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 14),
              (Bytes{0x1B, 0x40, 0x0D, 0x1B, 0x43, 0x63, 0x1B, 0x33, 0x18, 0x0D, 0x1B, 0x4B, 0xE0,
                     0x01}));
    EXPECT_TRUE(AnyGraphics(out, 14, 14 + 480)) << "the chart was drawn for the printer";
    EXPECT_FALSE(run.Exists(port == 0 ? "LPT2.PRN" : "LPT1.PRN"));
    EXPECT_EQ(run.p->flags.RedrawNeeded, 1);
    EXPECT_EQ(run.p->flags.FrameDirty, 1);
  }
}

TEST(PrintCommand, AnAnswerOtherThanOneToThreePrintsNothing) {
  for (const char* answer : {"0", "4", "x", "\x1B"}) {
    SCOPED_TRACE(answer);
    PrintRun run(platform::CardType::Vga, {"N"});
    run.p->settings.AspectIndex = 4;
    run.p->live.AspectFactor = 0.5f;  // recomputed from the index afterwards
    const int8_t mouse = run.p->settings.MouseLevel;
    run.Command(std::string("p") + answer);
    EXPECT_FALSE(run.Exists("LPT1.PRN"));
    EXPECT_EQ(run.p->live.AspectFactor, AspectFactorFor(4));
    EXPECT_EQ(run.p->settings.MouseLevel, mouse);
    EXPECT_FALSE(platform::KeyWaiting(*run.pc));
  }
}

// The view that the print was drawn with stays in the view records until the next redraw.
ViewBasis ExpectedPrintView(const Program& p, float zoom, float aspect, DisplayKind kind) {
  SkyTime time = p.time;
  TimeValues values;
  ViewFrame frame;
  ViewBasis basis;
  ViewInputs in = ViewInputsFrom(p);
  in.scaling = {ZoomFactorFor(zoom), aspect, DisplayAspectFor(kind)};
  ComputeView(time, values, frame, basis, in, true, 2);
  return basis;
}

struct RestoreCase {
  platform::CardType card;
  const char* display;  // command-line letter
  char type;
  DisplayKind printKind;
  float zoomScale;  // the print's Zoom over the user's
  size_t size;
};

TEST(PrintCommand, BorrowsTheDisplaySettingsAndGivesThemBack) {
  const float twentyFour = std::bit_cast<float>(0x3F5DDE16u);
  const RestoreCase cases[] = {
      {platform::CardType::Vga, "V", '1', DisplayKind::Vga, 1.0f, kNinePinSize},
      {platform::CardType::Vga, "S", '2', DisplayKind::Vga, 1.0f, kTwentyFourPinSize},
      {platform::CardType::Ega, "E", '1', DisplayKind::Vga, 1.0f, kNinePinSize},
      {platform::CardType::Vga, "S", '3', DisplayKind::Svga, 1.0f, kLaserSize},
      {platform::CardType::Ega, "E", '3', DisplayKind::Svga, 1.25f, kLaserSize},
      {platform::CardType::Hercules, "H", '3', DisplayKind::Svga, 1.25f, kLaserSize},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.display << " type " << c.type);
    PrintRun run(c.card, {"N", c.display});
    Program& p = *run.p;
    const DisplayKind kind = p.display.Kind;
    const ScreenGeometry g = p.geometry;
    const bool singlePlane = p.canvas.SinglePlane;  // CGA and Hercules run on one plane
    p.settings.AspectIndex = 3;
    p.live.AspectFactor = AspectFactorFor(3);
    p.live.Zoom = 20.0f;
    p.live.ZoomFactor = ZoomFactorFor(20.0f);
    const int8_t milkyWay = p.settings.MilkyWay;
    const int8_t mouse = p.settings.MouseLevel;
    ASSERT_NE(milkyWay, 0);
    ASSERT_NE(mouse, 0);

    run.Command(std::string("p") + c.type);

    const Bytes out = run.Printed("LPT1.PRN");
    EXPECT_EQ(out.size(), c.size);
    const float aspect = c.type == '1' ? 0.83f : c.type == '2' ? twentyFour : 1.0f;
    const ViewBasis want = ExpectedPrintView(p, 20.0f * c.zoomScale, aspect, c.printKind);
    EXPECT_EQ(std::memcmp(&p.viewBasis, &want, sizeof want), 0) << "drawn with the print's view";

    EXPECT_EQ(p.display.Kind, kind);
    EXPECT_EQ(std::memcmp(&p.geometry, &g, sizeof g), 0);
    EXPECT_EQ(p.canvas.SinglePlane, singlePlane);
    EXPECT_EQ(p.live.Zoom, 20.0f);
    EXPECT_EQ(p.live.ZoomFactor, ZoomFactorFor(20.0f));
    EXPECT_EQ(p.live.AspectFactor, AspectFactorFor(3));
    EXPECT_EQ(p.settings.AspectIndex, 3);
    EXPECT_EQ(p.settings.MilkyWay, milkyWay);
    EXPECT_EQ(p.settings.MouseLevel, mouse);
    EXPECT_TRUE(WindowCleared(p));
  }
}

TEST(PrintCommand, OnePlaneProgramStaysOnePlane) {
  PrintRun run(platform::CardType::Vga, {"N", "M"});
  ASSERT_TRUE(run.p->canvas.SinglePlane);
  run.Command("p3");
  EXPECT_EQ(run.Printed("LPT1.PRN").size(), kLaserSize);
  EXPECT_TRUE(run.p->canvas.SinglePlane);
  EXPECT_TRUE(WindowCleared(*run.p));
}

TEST(PrintCommand, LineFeedsOffEndsLinesWithCarriageReturnOnly) {
  PrintRun run(platform::CardType::Vga, {"N"});
  run.p->settings.LineFeeds = 0;
  run.Command("p2");
  const Bytes out = run.Printed("LPT1.PRN");
  ASSERT_EQ(out.size(), 10 + 80 * 485 + 18 + 2u);
  EXPECT_EQ(out[10 + 484], 0x0D);
  EXPECT_EQ(out[10 + 485], 0x1B) << "the next line starts straight after the return";
}

TEST(PrintCommand, AKeyDuringThePrintStopsItAndIsThrownAway) {
  PrintRun run(platform::CardType::Vga, {"N"});
  run.Command("p1x");  // 'x' is waiting when the first line is due
  const Bytes out = run.Printed("LPT1.PRN");
  Bytes expected{0x1B, 0x40, 0x0D, 0x1B, 0x43, 0x63, 0x1B, 0x33, 0x18, 0x0D};
  for (int i = 0; i < 19; ++i) expected.insert(expected.end(), {0x0A, 0x0D});
  expected.insert(expected.end(), {0x1B, 0x40});
  EXPECT_EQ(out, expected);
  EXPECT_FALSE(platform::KeyWaiting(*run.pc));
  Dispatch(*run.p, *run.pc);
  EXPECT_EQ(run.p->settings.LastKey, 'p') << "the key never reached the dispatcher";
  EXPECT_EQ(run.p->flags.RedrawNeeded, 0);
}

// A host that types a key at its n-th look for one during the print, and keeps what the
// program tells the user.
struct StoppingHost : platform::Host {
  int keyAtPoll = 0;
  int polls = 0;
  std::vector<std::string> said;
  void Poll(platform::Pc& pc, bool) override {
    if (++polls == keyAtPoll) platform::PushKey(pc, 'x', 0x2D);
  }
  void PollMouse(platform::Pc&) override {}
  void Warn(const std::string& message) override { said.push_back(message); }
};

// A print cut short by a key says so, naming its port and how much of the chart went out;
// a whole print says nothing.
TEST(PrintCommand, APrintStoppedByAKeySaysSoNamingThePort) {
  const struct {
    char type;
    int16_t port;
    int keyAtPoll;  // 0: no key
    const char* said;
  } cases[] = {
      {'1', 0, 1, "printer LPT1: the print was stopped by a key after 0 of 80 lines"},
      {'2', 1, 31, "printer LPT2: the print was stopped by a key after 30 of 80 lines"},
      {'3', 0, 701, "printer LPT1: the print was stopped by a key after 700 of 800 raster rows"},
      {'3', 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    PrintRun run(platform::CardType::Vga, {"N"});
    StoppingHost host;
    host.keyAtPoll = c.keyAtPoll;
    run.pc->host = &host;
    run.p->settings.PrintPort = c.port;
    run.Command(std::string("p") + c.type);
    if (c.said) {
      EXPECT_EQ(host.said, std::vector<std::string>{c.said});
    } else {
      EXPECT_TRUE(host.said.empty()) << host.said.front();
    }
    run.pc->host = nullptr;
  }
}

TEST(PrintCommand, ADeadPortIsNotLookedAtAndChangesNothingElse) {
  // A port whose file cannot be opened, and a port number from a damaged slot file.
  struct {
    const char* lpt1;
    int16_t port;
  } cases[] = {{"no-such-dir/LPT1.PRN", 0}, {"LPT1.PRN", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lpt1);
    PrintRun run(platform::CardType::Vga, {"N"}, c.lpt1);
    run.p->settings.PrintPort = c.port;
    const float zoom = run.p->live.Zoom;
    run.Command("p3");
    EXPECT_FALSE(run.Exists("LPT1.PRN"));
    EXPECT_FALSE(run.Exists("LPT2.PRN"));
    EXPECT_EQ(run.p->live.Zoom, zoom);
    EXPECT_EQ(run.p->display.Kind, DisplayKind::Vga);
    EXPECT_TRUE(WindowCleared(*run.p));
    // The program goes on: the next command is an ordinary one.
    run.Command("p1");
    EXPECT_FALSE(run.Exists("LPT1.PRN"));
  }
}

}  // namespace
}  // namespace caelorim
