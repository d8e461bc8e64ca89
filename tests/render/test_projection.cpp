#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "render/projection.hpp"

namespace caelorim {
namespace {

// A chart looking along +z at zoom 10 on VGA: right along +x, down along +y.
ViewBasis LookAlongZ() {
  ViewBasis b;
  b.RightX = 4800;
  b.DownY = 4800;
  b.DepthZ = 32760;
  return b;
}

// Expected points worked out by hand from the fixed-point rules (high words, 16-bit depth
// sum, h/8 or h*F/2^17 rounded half up).
TEST(ProjectVector, FixedPointCases) {
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  ASSERT_EQ(g.CentreX, 416);
  ASSERT_EQ(g.CentreY, 312);
  struct Case {
    SkyVector v;
    bool inflate;
    int x, y;
  } cases[] = {
      {{0, 0, 32767}, false, 416, 312},  // the centre
      {{0, 0, 32767}, true, 416, 312},   // both projections agree there
      {{10000, -7000, 30000}, false, 508, 248},  {{10000, -7000, 30000}, true, 508, 248},
      {{16384, 28378, 0}, false, 566, 572},       // 90 degrees off: depth 0 still drawn
      {{16384, 28378, 0}, true, -32768, -32768},  // inflated, its row (702) leaves the clip
      {{28377, 0, 16384}, false, 676, 312},       // 60 degrees off
      {{28377, 0, 16384}, true, 708, 312},        // 1.123 times as far with F = 18431
      {{-20000, 9000, 25000}, false, 233, 394},  {{-20000, 9000, 25000}, true, 228, 397},
      {{0, 100, -32767}, false, -32768, -32768},  // behind the viewer
  };
  for (const auto& c : cases) {
    const ScreenPoint p = ProjectVector(c.v, LookAlongZ(), g, c.inflate);
    if (c.y == kHiddenCoordinate) {
      EXPECT_FALSE(IsDrawable(p)) << c.v.X << "," << c.v.Y << "," << c.v.Z;
      EXPECT_EQ(p.y, kHiddenCoordinate);
      continue;
    }
    EXPECT_EQ(p.x, c.x) << c.v.X << "," << c.v.Y << "," << c.v.Z << " inflate " << c.inflate;
    EXPECT_EQ(p.y, c.y) << c.v.X << "," << c.v.Y << "," << c.v.Z << " inflate " << c.inflate;
  }
}

TEST(ProjectVector, InflationFactor) {
  EXPECT_EQ(projection::InflationFactor(16383), 16383);  // the centre
  EXPECT_EQ(projection::InflationFactor(8190), 18431);   // 60 degrees
  EXPECT_EQ(projection::InflationFactor(0), 24573);      // 90 degrees
  // Twice the floor of u*u / 65536, not the floor of u*u / 32768: u = 483, u*u = 233289
  // gives 2 * 3 = 6 where the other would give 7.
  EXPECT_EQ(projection::InflationFactor(15900), 16383 + 6);
}

TEST(ProjectVector, RowRoundsHalfUp) {
  // h = 4 rounds up to 1 pixel, h = 3 down to 0, h = -4 to 0, h = -5 to -1.
  const struct {
    int16_t h;
    int offset;
  } cases[] = {{4, 1}, {3, 0}, {-4, 0}, {-5, -1}, {12, 2}, {11, 1}, {-12, -1}, {-13, -2}};
  for (const auto& c : cases) {
    EXPECT_EQ(projection::Offset(312, c.h, false, 0), 312 + c.offset) << c.h;
  }
}

TEST(ProjectVector, MinDepthRejectsPointsFarFromTheCentre) {
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  ViewBasis b = LookAlongZ();
  const SkyVector near{0, 3000, 32630};  // depth 16311: about 5 degrees off
  const SkyVector far{0, 32700, 2100};   // depth 1049: about 86 degrees off
  b.MinDepth = 2000;
  EXPECT_TRUE(IsDrawable(ProjectVector(near, b, g, false)));
  EXPECT_FALSE(IsDrawable(ProjectVector(far, b, g, false)));
  b.MinDepth = 0;
  EXPECT_TRUE(IsDrawable(ProjectVector(far, b, g, false)));
}

// A wide basis (about 1000 pixels to the edge of the hemisphere) reaches every column.
ViewBasis Wide() {
  ViewBasis b = LookAlongZ();
  b.RightX = 16000;
  return b;
}

// Finds a vector along x whose plain column is exactly `column`.
SkyVector AtColumn(int column) {
  for (int x = -32767; x <= 32767; ++x) {
    const int16_t h = projection::Hi(16000 * x);
    if (projection::Offset(416, h, false, 0) == column) {
      return SkyVector{static_cast<int16_t>(x), 0, 16000};
    }
  }
  ADD_FAILURE() << "no vector reaches column " << column;
  return SkyVector{0, 0, -1};
}

TEST(ProjectVector, ClipBoundsAreExclusive) {
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  const ViewBasis b = Wide();
  EXPECT_FALSE(IsDrawable(ProjectVector(AtColumn(g.ClipLeft), b, g, false)));
  EXPECT_EQ(ProjectVector(AtColumn(g.ClipLeft + 1), b, g, false).x, g.ClipLeft + 1);
  EXPECT_FALSE(IsDrawable(ProjectVector(AtColumn(g.ClipRight), b, g, false)));
  EXPECT_EQ(ProjectVector(AtColumn(g.ClipRight - 1), b, g, false).x, g.ClipRight - 1);
  // Rows above the canvas are negative and rejected as large unsigned numbers.
  ViewBasis tall = LookAlongZ();
  tall.DownY = 31200;
  EXPECT_FALSE(IsDrawable(ProjectVector(SkyVector{0, -32000, 1000}, tall, g, false)));
}

// Many vectors projected at once land where each projected alone does: random views with
// a depth floor and whole-range words (so that the sums wrap), lengths that end anywhere,
// and the fixed cases above.
TEST(ProjectVectors, EachPointIsProjectVectorsOwn) {
  std::mt19937 rng(3);
  auto word = [&] { return static_cast<int16_t>(rng()); };
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  int drawn = 0, hidden = 0;
  for (int round = 0; round < 40; ++round) {
    ViewBasis b = LookAlongZ();
    if (round > 0) {
      const int range = round % 4 == 0 ? 65536 : 8001;
      auto across = [&] {
        return static_cast<int16_t>(static_cast<int>(rng() % range) - range / 2);
      };
      b.RightX = across(), b.RightY = across(), b.RightZ = across();
      b.DownX = across(), b.DownY = across(), b.DownZ = across();
      b.DepthX = word(), b.DepthY = word(), b.DepthZ = word();
      b.MinDepth = static_cast<uint16_t>(round % 3 == 0 ? rng() : rng() % 8000);
    }
    const bool inflate = round % 2 == 1;
    std::vector<SkyVector> v(1 + rng() % 300);
    for (SkyVector& s : v) s = SkyVector{word(), word(), word()};
    std::vector<ScreenPoint> out(v.size(), ScreenPoint{1, 1});
    ProjectVectors(v, b, g, inflate, out.data());
    for (size_t i = 0; i < v.size(); ++i) {
      const ScreenPoint want = ProjectVector(v[i], b, g, inflate);
      ASSERT_EQ(out[i].x, want.x) << "round " << round << " vector " << i;
      ASSERT_EQ(out[i].y, want.y) << "round " << round << " vector " << i;
      (IsDrawable(want) ? drawn : hidden) += 1;
    }
  }
  EXPECT_GT(drawn, 200);
  EXPECT_GT(hidden, 200);
}

}  // namespace
}  // namespace caelorim
