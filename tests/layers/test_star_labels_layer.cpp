#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalog/star_catalogue.hpp"
#include "label_test_canvas.hpp"
#include "layers/star_labels_layer.hpp"

namespace caelorim {
namespace {

using testing::GuardedCanvas;

constexpr int kTextColour = 13;

// A basis on which the vector (64 dx, 64 dy, 16000) lands exactly on (416 + dx, 312 + dy).
ViewBasis GridBasis() {
  ViewBasis b;
  b.RightX = 8192;
  b.DownY = 8192;
  b.DepthZ = 32760;
  return b;
}

// Built-in stars all behind the viewer except those placed on the chart.
struct LabelSky {
  std::vector<SkyVector> stars = std::vector<SkyVector>(kBuiltInStars, SkyVector{0, 0, -100});
  ViewBasis basis = GridBasis();
  GuardedCanvas g;
  StarSources sources{stars.data(), nullptr, nullptr};

  explicit LabelSky(DisplayKind kind = DisplayKind::Vga) : g(kind) {}

  void Put(int rank, int x, int y) {
    stars[rank] = SkyVector{static_cast<int16_t>(64 * (x - 416)),
                            static_cast<int16_t>(64 * (y - 312)), 16000};
  }
  DrawContext Context() { return DrawContext{g.canvas, g.pen, g.at, g.geometry, basis, false}; }
  void Labels(int mode, int level) { DrawStarLabels(Context(), sources, mode, level, kTextColour); }
  void Find(int marked) { DrawFindLabel(Context(), sources, marked); }
};

// The ranks listed as highlighted, rank 156 among them though the bit set stops at 128.
TEST(StarLabels, HighlightedRanks) {
  const int listed[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12, 13, 14,
                        15, 16, 17, 19, 20, 21, 23, 24, 25, 26,  28,  29,  30, 31, 33,
                        34, 36, 37, 39, 42, 45, 47, 48, 49, 51,  52,  54,  58, 59, 63,
                        65, 66, 67, 68, 80, 81, 85, 91, 92, 100, 102, 122, 156};
  ASSERT_EQ(std::size(listed), 58u);
  for (int rank = -8; rank < 1200; ++rank) {
    const bool want = std::find(std::begin(listed), std::end(listed), rank) != std::end(listed);
    EXPECT_EQ(IsHighlighted(rank), want) << rank;
  }
}

// One star alone on the chart at (400, 300), numbers mode: its number's first digit stands
// 2, 5 or 8 pixels left of the star for 1, 2 or 3 digits (at the star for 1000), 3 pixels
// below it, highlighted stars in colour 6; the level decides whether it is labelled at all.
TEST(StarLabels, NumberLabelsByLevel) {
  const struct {
    int rank, level;
    const char* digits;  // empty: no label
    int left, colour;
  } cases[] = {
      {0, 4, "1", 2, 6},  // Sirius
      {18, 4, "19", 5, kTextColour},
      {19, 4, "20", 5, 6},
      {99, 4, "100", 8, kTextColour},  // level 4 labels stars 1 to 100
      {100, 4, "", 0, 0},
      {9, 1, "10", 5, 6},  // level 1: ten stars
      {10, 1, "", 0, 0},
      {156, 5, "157", 8, 6},
      {199, 5, "200", 8, kTextColour},
      {200, 5, "", 0, 0},
      {999, 9, "1000", 0, kTextColour},
      {0, 0, "", 0, 0},  // level 0 labels nothing
  };
  for (const auto& t : cases) {
    SCOPED_TRACE("rank " + std::to_string(t.rank) + " level " + std::to_string(t.level));
    LabelSky sky;
    sky.Put(t.rank, 400, 300);
    sky.Labels(1, t.level);
    const std::string digits = t.digits;
    if (digits.empty()) {
      EXPECT_EQ(sky.g.LitCount(), 0);
      continue;
    }
    for (size_t i = 0; i < digits.size(); ++i) {
      EXPECT_TRUE(sky.g.SmallGlyphAt(static_cast<uint8_t>(digits[i]),
                                     400 - t.left + 6 * static_cast<int>(i), 303, t.colour))
          << "digit " << i;
    }
  }
}

// Name modes: the name ends up centred on the star, 2 pixels below it: 3 pixels per letter
// to the left in the small font, 4 in the large one; ranks beyond the named 300 get numbers.
TEST(StarLabels, NamesThenNumbersAtLevel8) {
  for (int mode : {2, 3}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    LabelSky sky;
    sky.Put(0, 400, 100);    // "Sirius"
    sky.Put(299, 400, 200);  // the last named star
    sky.Put(300, 300, 300);  // number 301
    sky.Put(749, 300, 400);  // number 750, the last of level 8
    sky.Put(750, 300, 500);  // beyond level 8
    sky.Labels(mode, 8);
    const int perLetter = mode == 2 ? 3 : 4;
    auto nameAt = [&](int rank, int x, int y, int colour) {
      const char* name = StarNames[rank + 1];
      const int left = x - perLetter * static_cast<int>(std::strlen(name));
      const auto first = static_cast<uint8_t>(name[0]);
      return mode == 2 ? sky.g.SmallGlyphAt(first, left, y + 2, colour)
                       : sky.g.LargeGlyphAt(first, left, y + 2, colour);
    };
    EXPECT_TRUE(nameAt(0, 400, 100, 6));
    EXPECT_TRUE(nameAt(299, 400, 200, kTextColour));
    EXPECT_TRUE(sky.g.SmallGlyphAt('3', 292, 303, kTextColour));
    EXPECT_TRUE(sky.g.SmallGlyphAt('7', 292, 403, kTextColour));
    EXPECT_TRUE(sky.g.SmallGlyphAt('5', 298, 403, kTextColour));
    EXPECT_TRUE(sky.g.Blank(250, 490, 100, 40));
  }
}

// A name that would start at x 0 or left of it is left out; one that starts at x 1 is drawn.
// A number label has no such test: "301" 8 pixels left of x 5 loses its first digit to the
// small font's limit, the pen wraps round and the rest lands at x 3.
TEST(StarLabels, LeftEdge) {
  LabelSky sky;
  sky.Put(0, 18, 100);  // "Sirius": 18 - 3 * 6 = 0
  sky.Labels(2, 1);
  EXPECT_EQ(sky.g.LitCount(), 0);

  LabelSky drawn;
  drawn.Put(0, 19, 100);
  drawn.Labels(2, 1);
  EXPECT_TRUE(drawn.g.SmallGlyphAt('S', 1, 102, 6));

  LabelSky number;
  number.Put(300, 5, 100);
  number.Labels(2, 7);
  EXPECT_TRUE(number.g.SmallGlyphAt('0', 3, 103, kTextColour));
  EXPECT_TRUE(number.g.SmallGlyphAt('1', 9, 103, kTextColour));
}

// Settings no key produces (a damaged slot file) draw nothing and touch nothing.
TEST(StarLabels, OutOfRangeSettingsDrawNothing) {
  const struct {
    int mode, level;
  } cases[] = {{0, 9}, {4, 4}, {-1, 4}, {127, 9}, {1, 10}, {2, -1}, {3, 127}};
  for (const auto& t : cases) {
    LabelSky sky;
    for (int r = 0; r < 1000; ++r) sky.Put(r, 20 + r % 40 * 20, 20 + r / 40 * 20);
    sky.Labels(t.mode, t.level);
    EXPECT_EQ(sky.g.LitCount(), 0) << t.mode << " " << t.level;
  }
}

// The Find label: the found star's name in the large font, centred 4 pixels under it, in
// white; nothing for no star, a star off the chart, or a number without a name.
TEST(FindLabel, NameUnderTheFoundStarOnly) {
  LabelSky sky;
  sky.Put(0, 400, 300);
  sky.Find(1);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(sky.g.LargeGlyphAt(static_cast<uint8_t>("Sirius"[i]), 376 + 8 * i, 304, 15)) << i;
  }
  EXPECT_EQ(sky.g.LitCount(), sky.g.CountColour(15));

  for (int marked : {0, 2, 301, 7000, 65535, -1}) {
    LabelSky other;
    other.Put(0, 400, 300);  // only Sirius is on the chart
    other.Find(marked);
    EXPECT_EQ(other.g.LitCount(), 0) << marked;
  }
}

// Every named star piled into the bottom-right corner, in every mode and on every display:
// names and numbers run off the canvas and are cut there, never wrapped onto the next row
// or written past the planes.
TEST(StarLabels, CutAtTheCanvasEdges) {
  const DisplayKind kinds[] = {DisplayKind::Vga, DisplayKind::Svga, DisplayKind::Ega,
                               DisplayKind::Cga, DisplayKind::Hercules};
  for (DisplayKind kind : kinds) {
    for (int mode = 1; mode <= 3; ++mode) {
      LabelSky sky(kind);
      for (int r = 0; r < 1000; ++r) sky.Put(r, 790 + r % 33, 600 + r % 15);
      sky.Labels(mode, 9);
      for (int marked = 1; marked <= 300; marked += 37) sky.Find(marked);
      EXPECT_TRUE(sky.g.GuardsIntact()) << mode;
      // A wrapped cell would reappear at the left end of the rows below.
      EXPECT_TRUE(sky.g.Blank(0, 600, 64, 24)) << mode;
      EXPECT_GT(sky.g.LitCount(), 0);
    }
  }
}

}  // namespace
}  // namespace caelorim
