// The chart drawn K times finer beside the canvas: stars where K times their canvas place
// puts them, nothing the canvas lacks, lines in one piece.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "catalog/star_catalogue.hpp"
#include "render/fill.hpp"
#include "render/fine_canvas.hpp"
#include "render/lines.hpp"
#include "render/star_plot.hpp"

namespace caelorim {
namespace {

struct FineSky {
  std::vector<uint8_t> planes = std::vector<uint8_t>(kCanvasBytes);
  Canvas canvas;
  FineCanvas fine;
  ColourPen pen;
  PenPoints at;
  ScreenGeometry geometry = SetScreenGeometry(DisplayKind::Vga);
  ViewBasis basis;

  explicit FineSky(int k) {
    canvas.bytes = planes.data();
    fine.Resize(k);
    canvas.fine = &fine;
  }
  DrawContext Context(bool inflate) {
    return DrawContext{.canvas = canvas,
                       .pen = pen,
                       .at = at,
                       .geometry = geometry,
                       .basis = basis,
                       .inflate = inflate};
  }
  bool FineLit(int x, int y) const {
    return x >= 0 && y >= 0 && x < fine.width && y < fine.height && fine.Row(y)[x] != 0;
  }
  bool Lit(int x, int y) const {
    return x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight && TestPixel(canvas, x, y);
  }
};

Vec3f Unit(double ra, double dec) {
  return Vec3f{static_cast<float>(std::cos(dec) * std::cos(ra)),
               static_cast<float>(std::cos(dec) * std::sin(ra)), static_cast<float>(std::sin(dec))};
}

// A view toward a random direction with a random roll and zoom.
void RandomView(ViewBasis& b, std::mt19937& rng) {
  std::uniform_real_distribution<double> turn(0, 2 * M_PI), tilt(-1.5, 1.5), zoom(0.2, 6.5);
  const double ra = turn(rng), dec = tilt(rng), roll = turn(rng);
  const Vec3f dir = Unit(ra, dec);
  const Vec3f up0 = Unit(ra, dec + M_PI / 2);
  const Vec3f left0 = Unit(ra + M_PI / 2, 0);
  const Vec3f up = CombineVec(roll, up0, left0);
  const Vec3f left = CombineVec(roll + M_PI / 2, up0, left0);
  MakeViewBasis(b, left, up, dir, {static_cast<float>(zoom(rng)), 1.0f, 1.0});
}

TEST(FineCanvas, StarsLieWithinHalfAScaleOfTheirCanvasPlaceAndNowhereElse) {
  std::mt19937 rng(28);
  const StarSources sources{BuiltInStars, nullptr, nullptr};
  for (int k = 2; k <= kLargestScale; ++k) {
    for (int view = 0; view < 6; ++view) {
      FineSky sky(k);
      RandomView(sky.basis, rng);
      PlotStars(sky.Context(view % 2 == 1), sources, kBuiltInStars);
      int stars = 0;
      // Each lit canvas pixel is a block K wide whose corner lies within K/2 of K times
      // the pixel: so one of the two middle columns and rows of the block at K times the
      // pixel is lit.
      for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
          if (!sky.Lit(x, y)) continue;
          ++stars;
          bool found = false;
          for (int dy : {k / 2 - 1, k / 2}) {
            for (int dx : {k / 2 - 1, k / 2}) found |= sky.FineLit(k * x + dx, k * y + dy);
          }
          ASSERT_TRUE(found) << "K " << k << " view " << view << " star pixel " << x << "," << y;
        }
      }
      ASSERT_GT(stars, 20) << "K " << k << " view " << view;
      // And each lit fine pixel belongs to such a block.
      for (int fy = 0; fy < sky.fine.height; ++fy) {
        for (int fx = 0; fx < sky.fine.width; ++fx) {
          if (!sky.FineLit(fx, fy)) continue;
          bool found = false;
          for (int y = (fy - k / 2 - k + 1 + 8 * k) / k - 8; y <= (fy + k / 2) / k; ++y) {
            for (int x = (fx - k / 2 - k + 1 + 8 * k) / k - 8; x <= (fx + k / 2) / k; ++x) {
              found |= sky.Lit(x, y);
            }
          }
          ASSERT_TRUE(found) << "K " << k << " view " << view << " fine pixel " << fx << "," << fy;
        }
      }
    }
  }
}

// The lit fine pixels, counted, and those reached from (x, y) through lit neighbours.
std::pair<int, int> LitAndReached(const FineCanvas& f, FinePoint from) {
  std::vector<uint8_t> seen(f.pixels.size());
  std::vector<FinePoint> stack{from};
  int reached = 0;
  auto lit = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < f.width && y < f.height && f.Row(y)[x] != 0;
  };
  while (!stack.empty()) {
    const FinePoint p = stack.back();
    stack.pop_back();
    if (!lit(p.x, p.y)) continue;
    uint8_t& s = seen[static_cast<size_t>(p.y) * f.width + p.x];
    if (s) continue;
    s = 1;
    ++reached;
    stack.push_back({p.x + 1, p.y});
    stack.push_back({p.x - 1, p.y});
    stack.push_back({p.x, p.y + 1});
    stack.push_back({p.x, p.y - 1});
  }
  int all = 0;
  for (const uint8_t b : f.pixels) all += b != 0;
  return {all, reached};
}

TEST(FineCanvas, PolylinesStayInOnePiece) {
  std::mt19937 rng(2028);
  std::uniform_int_distribution<int> coordinate(-9000, 9000);
  for (int k = 2; k <= kLargestScale; ++k) {
    FineSky sky(k);
    sky.basis.RightX = 8192;
    sky.basis.DownY = 8192;
    sky.basis.DepthZ = 32760;
    SelectColour(sky.pen, sky.canvas, 7);
    std::vector<SkyVector> path;
    for (int i = 0; i < 40; ++i) {
      path.push_back(SkyVector{static_cast<int16_t>(coordinate(rng)),
                               static_cast<int16_t>(coordinate(rng)), 16000});
    }
    DrawPolyline(sky.canvas, sky.pen, sky.at, sky.basis, sky.geometry, false, path, 39);
    const FinePoint start = FineProject(path[0], sky.basis, sky.geometry, false, k);
    const auto [lit, reached] = LitAndReached(sky.fine, start);
    EXPECT_GT(lit, 1000) << "K " << k;
    EXPECT_EQ(reached, lit) << "K " << k;
  }
}

TEST(FineCanvas, TheFillReachesWhatAStepByStepSearchReaches) {
  std::mt19937 rng(7);
  for (int round = 0; round < 4; ++round) {
    FineCanvas f;
    f.Resize(2);
    // Scattered bound pixels (bit 0), thick enough to wall off pockets, and an earlier fill
    // (bit 2) here and there.
    std::bernoulli_distribution wall(0.3 + 0.05 * round), filled(0.01);
    for (uint8_t& b : f.pixels)
      b = static_cast<uint8_t>((wall(rng) ? 1 : 0) | (filled(rng) ? 4 : 0));
    std::vector<uint8_t> before(f.pixels.begin(), f.pixels.end());
    const FinePoint seed{f.width / 2, f.height / 2};
    f.Row(seed.y)[seed.x] = 0;
    before[static_cast<size_t>(seed.y) * f.width + seed.x] = 0;
    FineFill(f, seed.x, seed.y, 1, 2);
    // The same region, found a pixel at a time.
    std::vector<uint8_t> reached(before.size());
    std::vector<FinePoint> stack{seed};
    while (!stack.empty()) {
      const FinePoint p = stack.back();
      stack.pop_back();
      if (p.x < 0 || p.y < 0 || p.x >= f.width || p.y >= f.height) continue;
      const size_t i = static_cast<size_t>(p.y) * f.width + p.x;
      if (reached[i] || (before[i] & 3) != 0) continue;
      reached[i] = 1;
      stack.insert(stack.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
    }
    int region = 0;
    for (size_t i = 0; i < before.size(); ++i) {
      ASSERT_EQ(f.pixels[i], before[i] | (reached[i] ? 2 : 0))
          << "round " << round << " pixel " << i;
      region += reached[i];
    }
    EXPECT_GT(region, 10) << "round " << round;
  }
}

TEST(FineCanvas, LinesToTheEdgesAndBeyondStayOnTheCanvas) {
  // Ends at and past every edge: the sanitizer build finds any write outside the pixels.
  for (int k : {2, 5, 8}) {
    FineSky sky(k);
    SelectColour(sky.pen, sky.canvas, 15);
    const int xs[] = {0, 1, kCanvasWidth - 1, kCanvasWidth, 60000};
    const int ys[] = {0, kCanvasHeight - 1, kCanvasHeight, 65535};
    for (int x0 : xs) {
      for (int y0 : ys) {
        sky.at.PenX = static_cast<uint16_t>(x0);
        sky.at.PenY = static_cast<uint16_t>(y0);
        sky.at.PenX2 = static_cast<uint16_t>(kCanvasWidth - 1 - x0 % kCanvasWidth);
        sky.at.PenY2 = static_cast<uint16_t>(kCanvasHeight - 1 - y0 % kCanvasHeight);
        DrawLine(sky.canvas, sky.pen, sky.at);
      }
    }
    DrawEllipse(sky.canvas, sky.pen, sky.geometry, 416, 312, 5000, 4000);
    FineFill(sky.fine, 0, 0, 1, 2);
    // A line along the canvas's edge is drawn there, K pixels wide.
    EXPECT_NE(sky.fine.Row(sky.fine.height - 1)[sky.fine.width - 1], 0);
  }
}

}  // namespace
}  // namespace caelorim
