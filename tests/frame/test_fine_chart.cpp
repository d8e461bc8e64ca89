// The whole chart drawn K times finer: the canvas exactly as without it, and the fine chart
// lit where, and only where, K times the canvas is lit (give or take a canvas pixel or two,
// for lines and fill edges placed from the finer projection). The sanitizer build runs every
// layer at every scale here.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "frame/compute_view.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/headless/headless_host.hpp"
#include "platform/pc.hpp"

namespace caelorim {
namespace {

struct ChartRun {
  std::unique_ptr<platform::Pc> pc;
  std::unique_ptr<host::HeadlessHost> host;
  std::unique_ptr<Program> p = std::make_unique<Program>();

  explicit ChartRun(int scale, const char* display = "V") {
    platform::PcOptions o;
    o.clock = platform::ClockMode::Frozen;
    o.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
    pc = std::make_unique<platform::Pc>(o);
    host = std::make_unique<host::HeadlessHost>(std::vector<host::ScriptStep>{});
    pc->host = host.get();
    pc->video.fine.scale = scale;
    EXPECT_EQ(StartUp(*p, *pc, {display, "N"}), StartResult::Running);
  }

  // Draws the chart of a view without showing it.
  void Draw(float dir, float elev, float zoom, bool inflate, int messier) {
    p->live.Dir = dir;
    p->live.Elev = elev;
    p->live.Zoom = zoom;
    p->live.ZoomFactor = ZoomFactorFor(zoom);
    p->settings.Inflate = inflate ? 1 : 0;
    p->settings.MessierMode = static_cast<int8_t>(messier);
    p->flags.FrameDirty = 1;
    p->flags.ViewUpdateLevel = 2;
    ClearCanvas(p->canvas, p->geometry);
    ComputeView(*p);
    DrawChart(*p, *pc);
  }
};

bool Lit(const Canvas& c, int x, int y) {
  return x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight && TestPixel(c, x, y);
}

TEST(FineChart, EveryScaleDrawsTheCanvasUnchangedAndTheFineChartOverIt) {
  std::mt19937 rng(1428);
  std::uniform_real_distribution<float> dir(0, 360), elev(-30, 90), zoom(1, 65);
  ChartRun plain(1);
  EXPECT_EQ(plain.p->canvas.fine, nullptr);
  for (int k = 2; k <= kLargestScale; ++k) {
    ChartRun fine(k);
    ASSERT_EQ(fine.p->canvas.fine, &fine.p->fine);
    for (int view = 0; view < 3; ++view) {
      const float d = dir(rng), e = elev(rng), z = zoom(rng);
      const bool inflate = view == 1;
      const int messier = view;
      plain.Draw(d, e, z, inflate, messier);
      fine.Draw(d, e, z, inflate, messier);
      const std::string where = "K " + std::to_string(k) + " view " + std::to_string(view);
      ASSERT_TRUE(std::equal(plain.p->blocks.canvasBytes.begin(), plain.p->blocks.canvasBytes.end(),
                             fine.p->blocks.canvasBytes.begin()))
          << where;
      const Canvas& c = fine.p->canvas;
      const FineCanvas& f = fine.p->fine;
      const ScreenGeometry& g = fine.p->geometry;
      int missing = 0, extra = 0;
      for (int y = g.WindowTop; y < g.WindowTop + g.WindowHeight; ++y) {
        for (int x = g.WindowLeft; x < g.WindowLeft + g.WindowWidth; ++x) {
          // The canvas pixel's block, grown by a canvas pixel all round.
          bool fineNear = false;
          for (int fy = k * (y - 1); fy < k * (y + 2) && !fineNear; ++fy) {
            for (int fx = k * (x - 1); fx < k * (x + 2) && !fineNear; ++fx) {
              fineNear = fx >= 0 && fy >= 0 && fx < f.width && fy < f.height && f.Row(fy)[fx];
            }
          }
          bool canvasNear = false;
          for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) canvasNear |= Lit(c, x + dx, y + dy);
          }
          // The Milky Way's fill (planes 1 and 2) is left out: where two contours pass
          // within a canvas pixel of each other, the canvas closes the gap between them and
          // the finer chart fills through it.
          bool fineInBlock = false;
          for (int fy = k * y; fy < k * (y + 1); ++fy) {
            for (int fx = k * x; fx < k * (x + 1); ++fx) fineInBlock |= (f.Row(fy)[fx] & ~6) != 0;
          }
          missing += Lit(c, x, y) && !fineNear;
          extra += fineInBlock && !canvasNear;
        }
      }
      EXPECT_EQ(missing, 0) << where;
      // A star or line the canvas hides under a text cell may show up to K/2 fine pixels
      // beside the cell: a few such slivers, never a misplaced shape.
      EXPECT_LE(extra, 20) << where;
    }
  }
}

TEST(FineChart, TheScreenIsTheFineChartWithTheLaterWritesEnlarged) {
  ChartRun run(3);
  MainLoopPass(*run.p, *run.pc);  // draws and shows the first chart, pointer and read-out
  const platform::IndexedImage shown = platform::ScanOutIndexed(*run.pc);
  ASSERT_EQ(shown.width, 3 * 640);
  ASSERT_EQ(shown.height, 3 * 480);
  platform::FineScreen& f = run.pc->video.fine;
  f.scale = 1;
  const platform::IndexedImage planar = platform::ScanOutIndexed(*run.pc);
  f.scale = 3;
  int chart = 0, enlarged = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const size_t at = static_cast<size_t>(y) * 640 + x;
      const bool fromChart = planar.numbers[at] == f.shown[at];
      for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < 3; ++i) {
          const size_t fine = static_cast<size_t>(3 * y + r) * shown.width + 3 * x + i;
          ASSERT_EQ(shown.numbers[fine],
                    fromChart ? f.Row(3 * y + r)[3 * x + i] : planar.numbers[at])
              << x << "," << y;
        }
      }
      (fromChart ? chart : enlarged) += 1;
    }
  }
  // The pointer was written after the chart.
  EXPECT_GT(enlarged, 0);
  EXPECT_GT(chart, 250000);
}

TEST(FineChart, OnlyTheColourDisplaysOfFourPlanesDrawFiner) {
  for (const char* display : {"E", "C", "M"}) {
    ChartRun run(4, display);
    EXPECT_EQ(run.p->canvas.fine, nullptr) << display;
    EXPECT_EQ(run.pc->video.fine.scale, 1) << display;
  }
  ChartRun svga(2, "S");
  EXPECT_NE(svga.p->canvas.fine, nullptr);
  MainLoopPass(*svga.p, *svga.pc);
  EXPECT_EQ(platform::ScanOut(*svga.pc).width, 1600);
}

}  // namespace
}  // namespace caelorim
