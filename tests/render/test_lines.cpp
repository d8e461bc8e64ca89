#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "catalog/star_catalogue.hpp"
#include "render/canvas.hpp"
#include "render/lines.hpp"
#include "render/projection.hpp"

namespace caelorim {
namespace {

using Pixel = std::pair<int, int>;

struct LineCanvas {
  std::vector<uint8_t> store = std::vector<uint8_t>(kCanvasBytes, 0);
  Canvas canvas;
  ColourPen pen;

  LineCanvas() { canvas.bytes = store.data(); }
  void SetPlane(int plane, const std::vector<uint8_t>& bytes) {
    for (int i = 0; i < kPlaneBytes; ++i) canvas.At(plane, i) = bytes[i];
  }
  std::vector<uint8_t> PlaneBytes(int plane) const {
    std::vector<uint8_t> bytes(kPlaneBytes);
    for (int i = 0; i < kPlaneBytes; ++i) bytes[i] = canvas.At(plane, i);
    return bytes;
  }
  std::set<Pixel> Lit() const {
    std::set<Pixel> lit;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x)
        if (TestPixel(canvas, x, y)) lit.insert({x, y});
    return lit;
  }
  void Line(int x0, int y0, int x1, int y1) {
    PenPoints p;
    p.PenX = static_cast<uint16_t>(x0);
    p.PenY = static_cast<uint16_t>(y0);
    p.PenX2 = static_cast<uint16_t>(x1);
    p.PenY2 = static_cast<uint16_t>(y1);
    DrawLine(canvas, pen, p);
  }
};

// The line written out pixel by pixel from the textbook error-term recurrence, for
// comparison with the byte-gathering and whole-byte paths.
void ReferenceLine(Canvas& c, const ColourPen& pen, int x0, int y0, int x1, int y1) {
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const int dx = x1 - x0, dy = std::abs(y1 - y0), sy = y1 >= y0 ? 1 : -1;
  int x = x0, y = y0;
  if (dy <= dx) {
    int e = 2 * dy - dx;
    for (int i = 0; i <= dx; ++i, ++x) {
      PutPixel(c, pen, x, y);
      if (e >= 0) {
        y += sy;
        e += 2 * dy - 2 * dx;
      } else {
        e += 2 * dy;
      }
    }
  } else {
    int e = 2 * dx - dy;
    for (int i = 0; i <= dy; ++i, y += sy) {
      PutPixel(c, pen, x, y);
      if (e >= 0) {
        ++x;
        e += 2 * dx - 2 * dy;
      } else {
        e += 2 * dx;
      }
    }
  }
}

struct LineCase {
  const char* why;
  int x0, y0, x1, y1;
  std::set<Pixel> pixels;
};

std::set<Pixel> Row(int x0, int x1, int y) {
  std::set<Pixel> s;
  for (int x = x0; x <= x1; ++x) s.insert({x, y});
  return s;
}

TEST(DrawLine, SetsExactlyThePixelsOfTheLineInEitherDirection) {
  const std::vector<LineCase> cases = {
      {"equal ends: one pixel", 50, 60, 50, 60, {{50, 60}}},
      {"error term starts at 0", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {"horizontal inside one byte", 10, 20, 13, 20, Row(10, 13, 20)},
      {"horizontal: partial, whole, partial byte", 6, 5, 17, 5, Row(6, 17, 5)},
      {"horizontal starting on a byte edge", 8, 7, 23, 7, Row(8, 23, 7)},
      {"horizontal ending on a byte's last pixel", 3, 9, 15, 9, Row(3, 15, 9)},
      {"horizontal across the whole canvas", 0, 623, 831, 623, Row(0, 831, 623)},
      {"vertical", 831, 0, 831, 4, {{831, 0}, {831, 1}, {831, 2}, {831, 3}, {831, 4}}},
      {"steep (y-major)", 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
      {"45 degrees rising", 6, 13, 9, 10, {{6, 13}, {7, 12}, {8, 11}, {9, 10}}},
  };
  for (const auto& tc : cases) {
    for (bool reversed : {false, true}) {
      LineCanvas lc;
      SelectColour(lc.pen, lc.canvas, 7);
      if (reversed) {
        lc.Line(tc.x1, tc.y1, tc.x0, tc.y0);
      } else {
        lc.Line(tc.x0, tc.y0, tc.x1, tc.y1);
      }
      EXPECT_EQ(lc.Lit(), tc.pixels) << tc.why << (reversed ? " (reversed)" : "");
      for (const auto& [x, y] : tc.pixels) ASSERT_EQ(PixelColour(lc.canvas, x, y), 7) << tc.why;
    }
  }
}

// Random lines over a random canvas must leave every plane byte as the pixel-by-pixel
// reference does: the gathered and whole-byte writes replace the colour under the line and
// touch nothing beside it. The fixed lines come first: the canvas's corners and last byte
// column, where a run's two-group write must not reach past the row or the canvas, whole
// diagonals, and runs long enough to cross three bytes.
TEST(DrawLine, MatchesPixelByPixelReferenceOverAnyBackground) {
  struct Ends {
    int x0, y0, x1, y1;
  };
  std::vector<Ends> lines = {
      {800, 622, 831, 623}, {0, 0, 831, 623},     {0, 623, 831, 0},     {830, 0, 831, 623},
      {0, 0, 1, 623},       {700, 620, 831, 623}, {824, 0, 831, 3},     {7, 10, 30, 12},
      {0, 300, 831, 301},   {812, 100, 831, 101}, {823, 500, 831, 499}, {15, 40, 46, 41},
  };
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> colour(1, 15), px(0, 831), py(0, 623), near(-20, 20);
  for (int i = 0; i < 300; ++i) {
    const int x0 = px(rng), y0 = py(rng);
    // Mostly short lines so that bytes, rows and shallow runs are crossed in every way.
    const int x1 = i % 4 == 0 ? px(rng) : std::clamp(x0 + near(rng), 0, 831);
    const int y1 = i % 4 == 0 ? py(rng) : std::clamp(y0 + near(rng) / (1 + i % 3), 0, 623);
    lines.push_back({x0, y0, x1, y1});
  }
  std::vector<uint8_t> background(kPlaneBytes);
  for (auto& b : background) b = static_cast<uint8_t>(rng());
  for (const Ends& e : lines) {
    LineCanvas got, want;
    // Planes differ from each other so that every colour bit matters.
    for (int k = 0; k < 4; ++k) {
      std::vector<uint8_t> plane = background;
      std::rotate(plane.begin(), plane.begin() + k, plane.end());
      got.SetPlane(k, plane);
      want.SetPlane(k, plane);
    }
    const int col = colour(rng);
    SelectColour(got.pen, got.canvas, col);
    SelectColour(want.pen, want.canvas, col);
    got.Line(e.x0, e.y0, e.x1, e.y1);
    ReferenceLine(want.canvas, want.pen, e.x0, e.y0, e.x1, e.y1);
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(got.PlaneBytes(k), want.PlaneBytes(k))
          << "plane " << k << " line (" << e.x0 << "," << e.y0 << ")-(" << e.x1 << "," << e.y1
          << ")";
    }
  }
}

TEST(DrawLine, SinglePlaneLineLandsInThePlaneItShares) {
  LineCanvas lc;
  for (uint8_t& s : lc.canvas.slot) s = 3;
  lc.canvas.SinglePlane = true;
  SelectColour(lc.pen, lc.canvas, 4);
  lc.Line(3, 2, 20, 2);
  EXPECT_EQ(lc.Lit(), Row(3, 20, 2));
  EXPECT_EQ(lc.canvas.At(3, 2 * kCanvasRowBytes + 1), 0xFF);
}

TEST(DrawLine, EndOffTheCanvasDrawsNothing) {
  LineCanvas lc;
  SelectColour(lc.pen, lc.canvas, 15);
  lc.Line(0, 0, 832, 0);
  lc.Line(10, 624, 10, 0);
  lc.Line(0x8000, 0x8000, 5, 5);
  EXPECT_TRUE(lc.Lit().empty());
}

constexpr uint16_t kHidden = kNotDrawable;

// Segments with hidden ends: skipped, or run to the nearest canvas edge with EdgeExtend.
TEST(DrawPolylineSegment, HiddenEndsAreSkippedOrRunToTheNearestEdge) {
  struct Case {
    const char* why;
    uint8_t edgeExtend;
    uint16_t x0, y0, x1, y1;
    bool drawn;
    int wx0, wy0, wx1, wy1;  // the line expected when drawn
  };
  const Case cases[] = {
      {"both visible", 0, 10, 20, 30, 25, true, 10, 20, 30, 25},
      {"both hidden", 1, kHidden, kHidden, kHidden, kHidden, false, 0, 0, 0, 0},
      {"one hidden, no extension", 0, 100, 300, kHidden, kHidden, false, 0, 0, 0, 0},
      {"first hidden, no extension", 0, kHidden, kHidden, 100, 300, false, 0, 0, 0, 0},
      {"left edge nearest", 1, 100, 300, kHidden, kHidden, true, 100, 300, 0, 300},
      {"bottom (33) beats right (131)", 1, kHidden, kHidden, 700, 590, true, 700, 590, 700, 623},
      {"right edge nearest", 1, 800, 300, kHidden, kHidden, true, 800, 300, 831, 300},
      {"top wins a tie with left", 1, 50, 50, kHidden, kHidden, true, 50, 50, 50, 0},
      {"top wins a tie with right", 1, 731, 100, kHidden, kHidden, true, 731, 100, 731, 0},
      {"bottom wins a tie with left", 1, kHidden, kHidden, 20, 603, true, 20, 603, 20, 623},
  };
  for (const Case& tc : cases) {
    LineCanvas got, want;
    SelectColour(got.pen, got.canvas, 6);
    SelectColour(want.pen, want.canvas, 6);
    PenPoints p;
    p.EdgeExtend = tc.edgeExtend;
    p.PenX = tc.x0;
    p.PenY = tc.y0;
    p.PenX2 = tc.x1;
    p.PenY2 = tc.y1;
    DrawPolylineSegment(got.canvas, got.pen, p);
    if (tc.drawn) want.Line(tc.wx0, tc.wy0, tc.wx1, tc.wy1);
    EXPECT_TRUE(got.store == want.store) << tc.why;
  }
}

// Looking along +x: a vector (32767, 32j, 32k) lands on canvas (416 + j, 312 - k) on VGA.
ViewBasis AlongX() {
  ViewBasis b;
  b.DepthX = 32760;
  b.RightY = 16384;
  b.DownZ = -16384;
  return b;
}

SkyVector At(int dx, int dy) {
  return SkyVector{32767, static_cast<int16_t>(32 * dx), static_cast<int16_t>(-32 * dy)};
}

constexpr SkyVector kBehind{-32767, 0, 0};

TEST(DrawPolyline, ProjectsEachRecordAndDrawsTheSegments) {
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  // Canvas points: A (316, 312), B (366, 262), a point behind the viewer, D (716, 592).
  const SkyVector table[] = {At(-100, 0), At(-50, -50), kBehind, At(300, 280)};
  struct Case {
    const char* why;
    uint8_t edgeExtend;
    int n;
    std::vector<std::array<int, 4>> lines;
    std::array<int, 4> pen;  // the pen points the last segment leaves; -1: the hidden marker
  };
  const Case cases[] = {
      {"no segments", 0, 0, {}, {0, 0, 0, 0}},
      {"hidden point breaks the line", 0, 3, {{316, 312, 366, 262}}, {-1, -1, 716, 592}},
      {"hidden point runs to the edges",
       1,
       3,
       {{316, 312, 366, 262}, {366, 262, 366, 0}, {716, 592, 716, 623}},
       {716, 623, 716, 592}},
      {"a count past the table's end draws what it holds",
       0,
       9,
       {{316, 312, 366, 262}},
       {-1, -1, 716, 592}},
  };
  for (const Case& tc : cases) {
    LineCanvas got, want;
    SelectColour(got.pen, got.canvas, 10);
    SelectColour(want.pen, want.canvas, 10);
    PenPoints p;
    p.EdgeExtend = tc.edgeExtend;
    DrawPolyline(got.canvas, got.pen, p, AlongX(), g, false, table, tc.n);
    for (const auto& l : tc.lines) want.Line(l[0], l[1], l[2], l[3]);
    EXPECT_TRUE(got.store == want.store) << tc.why;
    const uint16_t pen[4] = {p.PenX, p.PenY, p.PenX2, p.PenY2};
    for (int k = 0; k < 4; ++k) {
      if (tc.pen[k] < 0) {
        EXPECT_NE(pen[k] & kNotDrawable, 0) << tc.why << " pen " << k;
      } else {
        EXPECT_EQ(pen[k], tc.pen[k]) << tc.why << " pen " << k;
      }
    }
  }
}

// Built-in stars on either side of the visibility tests, found in the catalogue for the
// view along +x.
TEST(DrawStarLines, LeavesOutEveryLineWithAStarThatIsNotDrawable) {
  const ScreenGeometry g = SetScreenGeometry(DisplayKind::Vga);
  const ViewBasis basis = AlongX();
  int visibleA = -1, visibleB = -1, behind = -1, clipped = -1;
  for (int r = 0; r < kBuiltInStars; ++r) {
    const SkyVector v = BuiltInStar(r);
    const bool drawable = IsDrawable(ProjectVector(v, basis, g, false));
    if (drawable && visibleA < 0) {
      visibleA = r;
    } else if (drawable && visibleB < 0) {
      visibleB = r;
    } else if (!drawable && v.X < -1000 && behind < 0) {
      behind = r;
    } else if (!drawable && v.X > 20000 && clipped < 0) {
      clipped = r;
    }
  }
  ASSERT_TRUE(visibleA >= 0 && visibleB >= 0 && behind >= 0 && clipped >= 0);

  static uint16_t pairs[2][kFigureLineCount];
  for (auto& end : pairs)
    for (auto& rank : end) rank = static_cast<uint16_t>(behind);
  const auto set = [](int i, int a, int b) {
    pairs[0][i] = static_cast<uint16_t>(a);
    pairs[1][i] = static_cast<uint16_t>(b);
  };
  set(0, visibleA, visibleB);
  set(1, visibleA, behind);
  set(2, behind, visibleB);
  set(3, clipped, visibleA);
  set(4, visibleB, clipped);
  set(5, 7000, visibleA);
  set(6, visibleB, visibleA);  // drawable, but outside both ranges drawn below

  LineCanvas got, want;
  SelectColour(got.pen, got.canvas, 8);
  SelectColour(want.pen, want.canvas, 8);
  PenPoints p;
  DrawStarLines(got.canvas, got.pen, p, basis, g, false, pairs, 0, 6);
  // A range running past the table is cut at its end.
  DrawStarLines(got.canvas, got.pen, p, basis, g, false, pairs, 7, kFigureLineCount + 50);
  // Only pair 0 is drawn, from the star of the second array to that of the first.
  const ScreenPoint a = ProjectVector(BuiltInStar(visibleA), basis, g, false);
  const ScreenPoint b = ProjectVector(BuiltInStar(visibleB), basis, g, false);
  want.Line(b.x, b.y, a.x, a.y);
  EXPECT_TRUE(got.store == want.store);
  // The pen is left at the last line drawn.
  EXPECT_EQ(p.PenX, b.x);
  EXPECT_EQ(p.PenY, b.y);
  EXPECT_EQ(p.PenX2, a.x);
  EXPECT_EQ(p.PenY2, a.y);
  EXPECT_FALSE(want.Lit().empty());
}

}  // namespace
}  // namespace caelorim
