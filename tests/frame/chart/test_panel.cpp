// The panel and the read-out on a whole program: the mouse is polled, the point under it
// is turned into sky coordinates and an object, and the lines land in the canvas during a
// redraw or on the screen between redraws.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../ui/glyph_reader.hpp"
#include "../test_dispatch_harness.hpp"
#include "catalog/names.hpp"
#include "catalog/star_catalogue.hpp"
#include "frame/chart/panel.hpp"
#include "frame/compute_view.hpp"
#include "frame/pointer.hpp"
#include "platform/mouse.hpp"
#include "platform/video_bios.hpp"
#include "render/projection.hpp"

namespace caelorim {
namespace {

using testing::Harness;

struct PanelHarness : Harness {
  PanelHarness() {
    p.settings.Inflate = 0;
    ObserveFrom(42.3f, 83.0f, 5.0f, SkyTime{2024, 2, 19, 21, 30.0f});
    ResetMouse(p.pointer, p.geometry, pc);
  }
  // Moves the mouse so that the pointer sits on canvas point (x, y).
  void PointAtCanvas(int x, int y) {
    const int wx = x - p.geometry.WindowLeft, wy = y - p.geometry.WindowTop;
    platform::MouseMove(pc, wx - p.pointer.PointerX, wy - p.pointer.PointerY);
  }
  std::string ReadoutLine(int offset) {
    return testing::Trimmed(
        testing::ReadCells(p.canvas, p.geometry, 0, p.geometry.BottomTextRow + offset, 12));
  }
  // The first named star drawn well inside the chart.
  int VisibleNamedRank() {
    for (int rank = 0; rank < kNamedStarCount; ++rank) {
      const ScreenPoint q = ProjectVector(BuiltInStars[rank], p.viewBasis, p.geometry, false);
      if (IsDrawable(q) && q.x > 200 && q.x < 600 && q.y > 150 && q.y < 450) return rank;
    }
    return -1;
  }
};

TEST(ChartPanel, PanelAndReadoutOfTheChartCentre) {
  PanelHarness h;
  h.p.settings.PanelLevel = 1;
  h.p.settings.MouseLevel = 2;
  h.PointAtCanvas(h.p.geometry.CentreX, h.p.geometry.CentreY);
  DrawPanel(h.p, h.pc);
  EXPECT_EQ(testing::PanelLine(h.p.canvas, h.p.geometry, 0), " 9:30 PM");
  EXPECT_EQ(testing::PanelLine(h.p.canvas, h.p.geometry, 1), "Mar 20 2024");
  // The centre points along the view direction.
  const Vec3f& d = h.p.viewFrame.viewDir;
  EXPECT_EQ(h.p.pointing.TargetVector.X, static_cast<int16_t>(32760 * d.x));
  EXPECT_EQ(h.p.pointing.TargetVector.Z, static_cast<int16_t>(32760 * d.z));
  const double ra = h.p.pointing.PointerRA;
  const int hours = static_cast<int>(ra), minutes = static_cast<int>((ra - hours) * 60);
  char expected[16];
  std::snprintf(expected, sizeof expected, "RA =%02dh %02d'", hours, minutes);
  EXPECT_EQ(h.ReadoutLine(-8), expected);
  EXPECT_EQ(h.ReadoutLine(16), "No Object");
  EXPECT_EQ(h.p.display.StripToScreen, 0);
  EXPECT_EQ(h.p.penPoints.TextXor, 0);
}

TEST(ChartPanel, ReadoutNamesTheStarUnderALitPointer) {
  PanelHarness h;
  h.p.settings.PlanetsMode = 0;
  const int rank = h.VisibleNamedRank();
  ASSERT_GE(rank, 0);
  const ScreenPoint q = ProjectVector(BuiltInStars[rank], h.p.viewBasis, h.p.geometry, false);
  h.PointAtCanvas(q.x, q.y);
  h.p.pointer.PointerOnDot = 1;
  DrawPanel(h.p, h.pc);
  EXPECT_EQ(h.ReadoutLine(16), testing::Trimmed(std::string(StarNames[rank + 1]).substr(0, 12)));
  EXPECT_EQ(h.ReadoutLine(8).substr(0, 3), "Mag");
  // Nothing lit under the pointer: no star is looked for.
  h.p.pointer.PointerOnDot = 0;
  ClearCanvas(h.p.canvas, h.p.geometry);
  DrawPanel(h.p, h.pc);
  EXPECT_NE(h.ReadoutLine(16), testing::Trimmed(std::string(StarNames[rank + 1]).substr(0, 12)));
}

TEST(ChartPanel, ABodyComesBeforeAStarOnlyWithPlanetsShown) {
  PanelHarness h;
  const int rank = h.VisibleNamedRank();
  ASSERT_GE(rank, 0);
  const ScreenPoint q = ProjectVector(BuiltInStars[rank], h.p.viewBasis, h.p.geometry, false);
  for (BodyXY& b : h.p.bodies.BodyScreen) b = {kOffChart, kOffChart};
  h.p.bodies.BodyScreen[kMars] = {static_cast<int16_t>(q.x + 1), q.y};
  h.PointAtCanvas(q.x, q.y);
  h.p.pointer.PointerOnDot = 1;
  h.p.settings.PlanetsMode = 2;
  DrawPanel(h.p, h.pc);  // points at the sky under the pointer
  EXPECT_EQ(h.ReadoutLine(16), PlanetNames[kMars]);
  EXPECT_EQ(h.ReadoutLine(8), "");
  h.p.settings.PlanetsMode = 0;
  const PointedObject star = IdentifyPointedObject(h.p);
  EXPECT_EQ(int{star.kind}, int{PointedObject::Star});
  EXPECT_EQ(star.number, rank + 1);
}

TEST(ChartPanel, BetweenRedrawsTheReadoutGoesToTheScreenOnly) {
  PanelHarness h;
  platform::VideoSetMode(h.pc, 0x12);
  h.p.settings.MouseLevel = 3;
  ShowPointer(h.p, h.pc);
  h.PointAtCanvas(h.p.geometry.CentreX, h.p.geometry.CentreY);
  h.p.display.StripToScreen = 1;
  std::vector<uint8_t> before = h.planes;
  DrawReadout(h.p, h.pc);
  EXPECT_EQ(h.planes, before) << "the canvas is not touched";
  // The screen's name row holds text now ("No Object" at the centre of this chart).
  constexpr size_t kVideoPlane = 64 * 1024;
  int lit = 0;
  const int row = h.p.geometry.BottomTextRow + 16;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 8; ++i)
      for (int b = 0; b < 12; ++b)
        lit += h.pc.video.planes[k * kVideoPlane + (row + i) * h.p.geometry.RowBytes + b] != 0;
  EXPECT_GT(lit, 0);
  // The pointer was shown again at the mouse's position.
  EXPECT_EQ(h.p.pointer.DrawnX, h.p.pointer.PointerX);
}

}  // namespace
}  // namespace caelorim
