#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catalog/star_catalogue.hpp"
#include "layer_sky.hpp"
#include "layers/figures_layer.hpp"
#include "render/lines.hpp"

namespace caelorim {
namespace {

using testing::LayerSky;
using testing::Toward;

TEST(FigureLinesShown, CountsTheLinesOfEachLevel) {
  // The line counts per level of the figure table; levels outside 1..8 come from damaged
  // slot files and must stay within the table.
  const struct {
    int level, lines;
  } cases[] = {{-5, 0},  {0, 0},   {1, 66},  {2, 148}, {3, 212}, {4, 330},
               {5, 504}, {6, 581}, {7, 618}, {8, 744}, {9, 744}, {127, 744}};
  for (const auto& c : cases) EXPECT_EQ(FigureLinesShown(c.level), c.lines) << c.level;
}

// The groups as the level table gives them: entries and colour of level 1..8.
struct LevelRow {
  int first, end, colour;
};
constexpr LevelRow kLevelRows[8] = {{0, 66, 6},    {66, 148, 6},  {148, 212, 1}, {212, 330, 1},
                                    {330, 504, 7}, {504, 581, 8}, {581, 618, 8}, {618, 744, 8}};

struct Aim {
  double ra, dec;
};
// Six directions around the sphere, far enough apart at zoom 1 to show every group.
constexpr Aim kAims[] = {{0, 0}, {6, 0}, {12, 0}, {18, 0}, {0, 90}, {0, -90}};

TEST(DrawFigures, EachLevelAddsItsGroupInItsColour) {
  std::vector<std::unique_ptr<LayerSky>> previous;
  for (int level = 0; level <= 9; ++level) {
    bool grew = false;
    std::vector<std::unique_ptr<LayerSky>> current;
    for (size_t v = 0; v < std::size(kAims); ++v) {
      auto got = std::make_unique<LayerSky>();
      got->basis = Toward(kAims[v].ra, kAims[v].dec, 1.0f);
      got->inflate = true;
      DrawFigures(got->Context(), level);

      LayerSky want;
      want.CopyViewFrom(*got);
      for (int row = 0; row < std::min(level, 8); ++row) {
        SelectColour(want.pen, want.canvas, kLevelRows[row].colour);
        DrawStarLines(want.canvas, want.pen, want.at, want.basis, want.geometry, want.inflate,
                      FigureLines, kLevelRows[row].first, kLevelRows[row].end);
      }
      EXPECT_TRUE(got->SamePixels(want)) << "level " << level << " view " << v;
      EXPECT_TRUE(got->GuardsIntact());
      if (level > 0 && !got->SamePixels(*previous[v])) grew = true;
      current.push_back(std::move(got));
    }
    // Each level from 1 to 8 shows lines the level below did not; past 8 nothing is added.
    if (level >= 1) {
      EXPECT_EQ(grew, level <= 8) << "level " << level;
    }
    previous = std::move(current);
  }
}

// Line 0 joins Rigel and Saiph in the first group. A line includes both of its ends, so a
// star's own pixel shows whether a line through it was drawn.
TEST(DrawFigures, TellingLinesAppearAtTheirLevels) {
  const auto colourAt = [](int level, int rank) {
    LayerSky sky;
    sky.basis = Toward(6.0, -10.0, 2.0f);
    DrawFigures(sky.Context(), level);
    const ScreenPoint s = sky.Project(BuiltInStar(rank));
    return IsDrawable(s) ? PixelColour(sky.canvas, s.x, s.y) : -1;
  };
  ASSERT_EQ(FigureLines[0][0], 6);   // Rigel
  ASSERT_EQ(FigureLines[1][0], 55);  // Saiph
  EXPECT_EQ(colourAt(0, 55), 0);
  EXPECT_EQ(colourAt(1, 55), 6);

  // Line 66, the first of the second group, starts at Sirius (rank 0); an end of it that no
  // line of the first group touches stays dark until level 2.
  ASSERT_EQ(FigureLines[0][66], 0);
  const auto inFirstGroup = [](int rank) {
    for (int i = 0; i < 66; ++i)
      if (FigureLines[0][i] == rank || FigureLines[1][i] == rank) return true;
    return false;
  };
  const int newStar = inFirstGroup(0) ? FigureLines[1][66] : 0;
  ASSERT_FALSE(inFirstGroup(newStar));
  EXPECT_EQ(colourAt(1, newStar), 0);
  EXPECT_EQ(colourAt(2, newStar), 6);
}

}  // namespace
}  // namespace caelorim
