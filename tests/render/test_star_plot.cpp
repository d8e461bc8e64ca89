#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "render/projection.hpp"
#include "render/star_plot.hpp"

namespace caelorim {
namespace {

// A basis on which a star (64 dx, 64 dy, 16000) lands exactly on (416 + dx, 312 + dy):
// 8192 * 64 dx / 2^16 = 8 dx, and 8 dx / 8 = dx.
ViewBasis GridBasis() {
  ViewBasis b;
  b.RightX = 8192;
  b.DownY = 8192;
  b.DepthZ = 32760;
  return b;
}

SkyVector At(int x, int y) {
  return SkyVector{static_cast<int16_t>(64 * (x - 416)), static_cast<int16_t>(64 * (y - 312)),
                   16000};
}

// Rank i on its own cell of a 4-pixel grid, so that no dot covers another star.
int GridX(int rank) {
  return 8 + 4 * (rank % 200);
}
int GridY(int rank) {
  return 8 + 4 * (rank / 200);
}

struct Sky {
  std::vector<SkyVector> builtIn = std::vector<SkyVector>(kBuiltInStars, SkyVector{0, 0, -100});
  std::vector<uint8_t> block8000 = std::vector<uint8_t>(6 * kFirstBlockStars);
  std::vector<uint8_t> block10000 = std::vector<uint8_t>(6 * kSecondBlockStars);
  std::vector<uint8_t> planes = std::vector<uint8_t>(kCanvasBytes);
  Canvas canvas;
  ColourPen pen;
  PenPoints at;
  ScreenGeometry geometry = SetScreenGeometry(DisplayKind::Vga);
  ViewBasis basis = GridBasis();
  StarSources sources;

  explicit Sky(bool singlePlane = false) {
    canvas.bytes = planes.data();
    if (singlePlane)
      for (uint8_t& s : canvas.slot) s = 3;
    canvas.SinglePlane = singlePlane;
    for (int r = 0; r < 25000; ++r) Put(r, At(GridX(r), GridY(r)));
    sources = StarSources{builtIn.data(), block8000.data(), block10000.data()};
  }
  void Put(int rank, SkyVector v) {
    if (rank < kBuiltInStars) {
      builtIn[rank] = v;
      return;
    }
    uint8_t* rec = rank < kSecondBlockFirstRank ? &block8000[6 * (rank - kBuiltInStars)]
                                                : &block10000[6 * (rank - kSecondBlockFirstRank)];
    const int16_t w[3] = {v.X, v.Y, v.Z};
    for (int i = 0; i < 3; ++i) {
      rec[2 * i] = static_cast<uint8_t>(w[i] & 0xFF);
      rec[2 * i + 1] = static_cast<uint8_t>((w[i] >> 8) & 0xFF);
    }
  }
  // The VGA window, with the dots shaped for `kind`.
  DrawContext View(bool inflate = false, DisplayKind kind = DisplayKind::Vga) {
    return DrawContext{.canvas = canvas,
                       .pen = pen,
                       .at = at,
                       .geometry = geometry,
                       .basis = basis,
                       .inflate = inflate,
                       .kind = kind};
  }
  int Colour(int x, int y) const { return PixelColour(canvas, x, y); }
  int CountLit() const {
    int n = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) n += TestPixel(canvas, x, y);
    return n;
  }
};

TEST(StarBands, Edges) {
  struct Case {
    int n, b;
  } cases[] = {{3000, 186}, {25000, 1561}, {20, 0}, {35, 0}, {5, 0}, {36, 1}, {10, 0}};
  for (const auto& c : cases) {
    for (int k = 0; k < 8; ++k) EXPECT_EQ(StarBandEdge(c.n, k), k * c.b + 20) << c.n << " " << k;
  }
  EXPECT_EQ(StarBandEdge(3000, 7), 1322);
  EXPECT_EQ(StarBandEdge(25000, 7), 10947);
}

// The colour each rank must end with on a four-plane VGA chart of N stars.
int ExpectedVgaColour(int rank, int n) {
  const int e1 = StarBandEdge(n, 1);
  if (rank < e1) return 15;  // dots
  for (int k = 2; k <= 7; ++k) {
    if (rank <= StarBandEdge(n, k)) return 17 - k;  // E(2) -> 15 ... E(7) -> 10
  }
  return 9;
}

TEST(PlotStars, EveryRankInItsBandColourAcrossAllSources) {
  for (int n : {3000, 25000}) {
    Sky sky;
    PlotStars(sky.View(), sky.sources, n);
    for (int r = 0; r < n; ++r) {
      ASSERT_EQ(sky.Colour(GridX(r), GridY(r)), ExpectedVgaColour(r, n))
          << "N " << n << " rank " << r;
    }
    // Nothing beyond N.
    EXPECT_EQ(sky.Colour(GridX(n), GridY(n)), 0);
  }
}

TEST(PlotStars, BandRanksForThreeThousand) {
  Sky sky;
  PlotStars(sky.View(), sky.sources, 3000);
  struct Case {
    int rank, colour;
  } cases[] = {{2999, 9}, {1323, 9}, {1322, 10}, {1137, 10}, {1136, 11}, {394, 14},
               {393, 14}, {392, 15}, {206, 15},  {205, 15},  {20, 15},   {19, 15}};
  for (const auto& c : cases)
    EXPECT_EQ(sky.Colour(GridX(c.rank), GridY(c.rank)), c.colour) << c.rank;
  // The pair band 20 .. 205 has its second pixel, the single band from 206 does not.
  EXPECT_EQ(sky.Colour(GridX(205) + 1, GridY(205)), 15);
  EXPECT_EQ(sky.Colour(GridX(206) + 1, GridY(206)), 0);
  // Squares for the 20 brightest: the row above as well.
  EXPECT_EQ(sky.Colour(GridX(19) + 1, GridY(19) - 1), 15);
  EXPECT_EQ(sky.Colour(GridX(20), GridY(20) - 1), 0);
}

struct Shape {
  int dx, dy;
};
std::vector<Shape> LitAround(const Sky& sky, int x, int y) {
  std::vector<Shape> lit;
  for (int dy = -2; dy <= 3; ++dy)
    for (int dx = -2; dx <= 3; ++dx)
      if (TestPixel(sky.canvas, x + dx, y + dy)) lit.push_back({dx, dy});
  return lit;
}

TEST(PlotStars, DotShapesPerDisplay) {
  const Shape single[] = {{0, 0}};
  const Shape pair[] = {{0, 0}, {1, 0}};
  const Shape square[] = {{0, -1}, {1, -1}, {0, 0}, {1, 0}};
  const Shape b3x2[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  const Shape b3x3[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
  struct Case {
    const char* name;
    DisplayKind kind;
    bool singlePlane;
    const Shape* brightest;
    int nBrightest;
    const Shape* next;
    int nNext;
    const Shape* third;  // ranks E(1) .. E(2) - 1
    int nThird;
  } cases[] = {
      {"VGA", DisplayKind::Vga, false, square, 4, pair, 2, single, 1},
      {"SVGA", DisplayKind::Svga, false, square, 4, pair, 2, single, 1},
      {"EGA", DisplayKind::Ega, false, b3x3, 9, square, 4, pair, 2},
      {"VGA one plane", DisplayKind::Vga, true, b3x3, 9, square, 4, pair, 2},
      {"Hercules", DisplayKind::Hercules, true, b3x3, 9, square, 4, pair, 2},
      {"CGA", DisplayKind::Cga, true, b3x2, 6, square, 4, pair, 2},
  };
  const int n = 3000, e1 = StarBandEdge(n, 1);
  for (const auto& c : cases) {
    for (const auto& [rank, want, count] :
         {std::tuple{0, c.brightest, c.nBrightest}, std::tuple{20, c.next, c.nNext},
          std::tuple{e1, c.third, c.nThird}}) {
      Sky sky(c.singlePlane);
      // One star alone in the middle of the chart.
      for (int r = 0; r < n; ++r) sky.Put(r, SkyVector{0, 0, -100});
      sky.Put(rank, At(400, 300));
      PlotStars(sky.View(false, c.kind), sky.sources, n);
      const auto lit = LitAround(sky, 400, 300);
      ASSERT_EQ(static_cast<int>(lit.size()), count) << c.name << " rank " << rank;
      for (int i = 0; i < count; ++i) {
        bool found = false;
        for (const auto& s : lit) found |= s.dx == want[i].dx && s.dy == want[i].dy;
        EXPECT_TRUE(found) << c.name << " rank " << rank << " misses " << want[i].dx << ","
                           << want[i].dy;
      }
      EXPECT_EQ(sky.CountLit(), count) << c.name;
      EXPECT_EQ(sky.Colour(400, 300), 15) << c.name;
    }
  }
}

TEST(PlotStars, EgaEdgeRankOfTheDotsIsASinglePixel) {
  // Half-open dot runs: rank E(2) is left to the colour-14 band on EGA.
  Sky sky;
  PlotStars(sky.View(false, DisplayKind::Ega), sky.sources, 3000);
  const int e2 = StarBandEdge(3000, 2);
  EXPECT_EQ(sky.Colour(GridX(e2), GridY(e2)), 14);
  EXPECT_EQ(sky.Colour(GridX(e2) + 1, GridY(e2)), 0);
  EXPECT_EQ(sky.Colour(GridX(e2 - 1) + 1, GridY(e2 - 1)), 15);
}

TEST(PlotStars, TwentyOrFewerAreOnlyTheBrightestDots) {
  Sky sky;
  PlotStars(sky.View(), sky.sources, 10);
  EXPECT_EQ(sky.CountLit(), 20 * 4);
}

TEST(PlotStarRun, DepthAndCanvasBounds) {
  Sky sky;
  for (int r = 0; r < 10; ++r) sky.Put(r, SkyVector{0, 0, -100});
  sky.Put(1, SkyVector{64 * 10, 0, -1});  // behind: depth below 0
  sky.Put(2, SkyVector{64 * 20, 0, 0});   // 90 degrees off: depth 0 is drawn
  sky.Put(3, At(831, 623));               // the last pixel of the canvas
  sky.Put(4, At(832, 100));               // one column beyond
  sky.Put(5, At(100, -1));                // one row above
  sky.Put(6, At(0, 0));                   // the first pixel, outside every clip bound
  sky.basis.MinDepth = 20000;             // not tested by the star loop
  PlotStarRun(sky.View(), sky.sources, 0, 9, StarPenFor(12), StarSource::BuiltIn);
  EXPECT_EQ(sky.Colour(426, 312), 0);
  EXPECT_EQ(sky.Colour(436, 312), 12);
  EXPECT_EQ(sky.Colour(831, 623), 12);
  EXPECT_EQ(sky.Colour(0, 0), 12);
  EXPECT_EQ(sky.CountLit(), 3);
  // A run whose last rank is not above its first draws nothing.
  Sky one;
  PlotStarRun(one.View(), one.sources, 5, 5, StarPenFor(9), StarSource::BuiltIn);
  EXPECT_EQ(one.CountLit(), 0);
}

// The batched star loop lights what each star projected on its own would: in random views
// whose depth sums wrap in 16 bits, over runs of every source that start and end anywhere.
// In the last rounds the across and down words take their whole range, so that their 32-bit
// sums wrap as well; few stars then land, and the runs take whole sources.
TEST(PlotStarRun, LightsWhatEachStarProjectedAloneLights) {
  std::mt19937 rng(5);
  auto word = [&] { return static_cast<int16_t>(rng()); };
  for (int round = 0; round < 18; ++round) {
    Sky sky;
    sky.basis = ViewBasis{};
    const bool wholeWords = round >= 12;
    // Across and down small enough that most stars in front land on the canvas.
    auto small = [&] {
      return wholeWords ? word() : static_cast<int16_t>(static_cast<int>(rng() % 4001) - 2000);
    };
    sky.basis.RightX = small(), sky.basis.RightY = small(), sky.basis.RightZ = small();
    sky.basis.DownX = small(), sky.basis.DownY = small(), sky.basis.DownZ = small();
    sky.basis.DepthX = word(), sky.basis.DepthY = word(), sky.basis.DepthZ = word();
    std::vector<SkyVector> stars(25000);
    for (int r = 0; r < 25000; ++r) {
      stars[r] = SkyVector{word(), word(), word()};
      sky.Put(r, stars[r]);
    }
    const bool inflate = round % 2 == 1;
    const StarSource source = static_cast<StarSource>(round % 3);
    const int base = source == StarSource::BuiltIn      ? 0
                     : source == StarSource::FirstBlock ? kBuiltInStars
                                                        : kSecondBlockFirstRank;
    const int count = source == StarSource::BuiltIn      ? kBuiltInStars
                      : source == StarSource::FirstBlock ? kFirstBlockStars
                                                         : kSecondBlockStars;
    const int first = wholeWords ? base : base + static_cast<int>(rng() % 40);
    const int last = wholeWords ? base + count - 1 : base + 300 + static_cast<int>(rng() % 700);
    PlotStarRun(sky.View(inflate), sky.sources, first, last, StarPenFor(15), source);

    using namespace projection;
    std::set<std::pair<int, int>> want;
    for (int r = first; r <= last; ++r) {
      const SkyVector v = stars[r];
      const ViewBasis& b = sky.basis;
      const int16_t d = Depth(b, v.X, v.Y, v.Z);
      if (d < 0) continue;
      const int32_t f = inflate ? InflationFactor(d) : 0;
      const auto y = static_cast<uint16_t>(Offset(
          sky.geometry.CentreY, HighOfDot(b.DownX, b.DownY, b.DownZ, v.X, v.Y, v.Z), inflate, f));
      const auto x = static_cast<uint16_t>(
          Offset(sky.geometry.CentreX, HighOfDot(b.RightX, b.RightY, b.RightZ, v.X, v.Y, v.Z),
                 inflate, f));
      if (x < kCanvasWidth && y < kCanvasHeight) want.insert({x, y});
    }
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < kCanvasHeight; ++y) {
      for (int x = 0; x < kCanvasWidth; ++x) {
        if (TestPixel(sky.canvas, x, y)) lit.insert({x, y});
      }
    }
    ASSERT_GT(want.size(), wholeWords ? 10u : 100u) << "round " << round;
    ASSERT_EQ(lit, want) << "round " << round;
  }
}

// A run of dots lights what its stars drawn one run each light (a run of one star is placed
// on its own): in random views with a depth floor, over every dot shape, with stars near
// and past every clip bound.
TEST(PlotDotRun, LightsWhatItsStarsDrawnOneByOneLight) {
  std::mt19937 rng(11);
  auto word = [&] { return static_cast<int16_t>(rng()); };
  auto small = [&] { return static_cast<int16_t>(static_cast<int>(rng() % 8001) - 4000); };
  const DotShape shapes[] = {DotShape::Single, DotShape::Pair, DotShape::Square, DotShape::Block3x2,
                             DotShape::Block3x3};
  for (int round = 0; round < 10; ++round) {
    Sky all, one;
    ViewBasis b{};
    b.RightX = small(), b.RightY = small(), b.RightZ = small();
    b.DownX = small(), b.DownY = small(), b.DownZ = small();
    b.DepthX = word(), b.DepthY = word(), b.DepthZ = word();
    b.MinDepth = static_cast<uint16_t>(rng() % 6000);
    all.basis = one.basis = b;
    for (int r = 0; r < kBuiltInStars; ++r) {
      const SkyVector v{word(), word(), word()};
      all.Put(r, v);
      one.Put(r, v);
    }
    const bool inflate = round % 2 == 1;
    const DotShape shape = shapes[round % 5];
    const int first = static_cast<int>(rng() % 30);
    const int end = 600 + static_cast<int>(rng() % 400);
    PlotDotRun(all.View(inflate), all.sources, first, end, StarPenFor(15), shape);
    for (int r = first; r < end; ++r) {
      PlotDotRun(one.View(inflate), one.sources, r, r + 1, StarPenFor(15), shape);
    }
    ASSERT_GT(one.CountLit(), 100) << "round " << round;
    ASSERT_EQ(all.planes, one.planes) << "round " << round;
  }
  // On the grid basis: stars on, inside and outside each clip bound, at the depth floor
  // (depth 7999) and just above it (7998).
  const int edges[] = {2, 3, 4, 5, 612, 614, 615, 616, 821, 822, 823, 824};
  for (const DotShape shape : shapes) {
    Sky all, one;
    all.basis.MinDepth = one.basis.MinDepth = 7999;
    int r = 0;
    for (const int a : edges) {
      for (const int b : {100, 300, 500}) {
        for (const int16_t z : {16000, 16002}) {
          for (const bool across : {false, true}) {
            SkyVector v = across ? At(a, b) : At(b, a);
            v.Z = z;
            all.Put(r, v);
            one.Put(r++, v);
          }
        }
      }
    }
    PlotDotRun(all.View(), all.sources, 0, r, StarPenFor(15), shape);
    for (int k = 0; k < r; ++k)
      PlotDotRun(one.View(), one.sources, k, k + 1, StarPenFor(15), shape);
    ASSERT_GT(one.CountLit(), 20);
    ASSERT_EQ(all.planes, one.planes);
  }
}

TEST(PlotStarBand, SplitsAcrossSourcesAndSkipsAbsentBlocks) {
  Sky sky;
  sky.sources.block10000 = nullptr;  // SKY10000.DAT not loaded
  PlotStarBand(sky.View(), sky.sources, 6990, 15010, StarPenFor(11));
  EXPECT_EQ(sky.Colour(GridX(6990), GridY(6990)), 11);
  EXPECT_EQ(sky.Colour(GridX(6999), GridY(6999)), 11);
  EXPECT_EQ(sky.Colour(GridX(7000), GridY(7000)), 11);  // record 0 of the first block
  EXPECT_EQ(sky.Colour(GridX(14999), GridY(14999)), 11);
  EXPECT_EQ(sky.Colour(GridX(15000), GridY(15000)), 0);
  EXPECT_EQ(sky.CountLit(), 15000 - 6990);
}

TEST(PlotStars, PensReplaceWhatThePixelHeld) {
  for (bool singlePlane : {false, true}) {
    for (int colour = 9; colour <= 15; ++colour) {
      Sky sky(singlePlane);
      for (int k = 0; k < 4; ++k)  // colour 15 under it
        for (int i = 0; i < kPlaneBytes; ++i) sky.canvas.At(k, i) = 0xFF;
      for (int r = 1; r < 3; ++r) sky.Put(r, SkyVector{0, 0, -100});
      sky.Put(0, At(300, 200));
      sky.Put(1, At(301, 200));
      PlotStarRun(sky.View(), sky.sources, 0, 1, StarPenFor(colour), StarSource::BuiltIn);
      EXPECT_EQ(sky.Colour(300, 200), singlePlane ? 15 : colour) << colour;
      EXPECT_EQ(sky.Colour(302, 200), 15);
    }
  }
}

TEST(PlotStars, InflatedStarsLandWhereProjectVectorPutsThem) {
  Sky sky;
  sky.basis = ViewBasis{};
  sky.basis.RightX = 4800;
  sky.basis.DownY = 4800;
  sky.basis.DepthZ = 32760;
  // Stars spread over the hemisphere; the labels (ProjectVector) must hit the same pixels.
  for (int r = 0; r < kBuiltInStars; ++r) {
    const int16_t x = static_cast<int16_t>((r * 7919) % 60000 - 30000);
    const int16_t y = static_cast<int16_t>((r * 104729) % 60000 - 30000);
    sky.Put(r, SkyVector{x, y, static_cast<int16_t>((r % 5) * 4000)});
  }
  const DrawContext view = sky.View(true);
  PlotStarRun(view, sky.sources, 0, kBuiltInStars - 1, StarPenFor(15), StarSource::BuiltIn);
  int checked = 0;
  for (int r = 0; r < kBuiltInStars; ++r) {
    const ScreenPoint p = ProjectStar(sky.sources, view, r);
    if (!IsDrawable(p)) continue;
    ++checked;
    EXPECT_EQ(sky.Colour(p.x, p.y), 15) << r;
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace caelorim
