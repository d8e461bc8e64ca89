#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "text_canvas.hpp"
#include "ui/text_glyph.hpp"

namespace caelorim {
namespace {

using testing::TextCanvas;

// The canvas layouts text is painted on: each plane in its own slot, the slots in another
// order, and every plane one slot (single-plane drawing when memory is short).
constexpr std::array<std::array<uint8_t, 4>, 3> kSlotLayouts = {{
    {0, 1, 2, 3},
    {2, 0, 3, 1},
    {3, 3, 3, 3},
}};

struct RunCase {
  int row, x, rows, colour;
  uint8_t xorByte;
  std::vector<std::array<uint8_t, 8>> glyphs;
};

RunCase RandomCase(std::mt19937& rng, int mostGlyphs) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  RunCase k;
  k.rows = pick(0, 1) != 0 ? 8 : 5;
  k.colour = pick(1, 15);
  k.xorByte = pick(0, 1) != 0 ? 0xFF : 0x00;
  k.glyphs.resize(static_cast<size_t>(pick(1, mostGlyphs)));
  for (auto& g : k.glyphs) {
    for (uint8_t& b : g) b = static_cast<uint8_t>(pick(0, 255));
  }
  // Most runs well inside the canvas; some touch or cross its edges.
  k.row = pick(0, 3) != 0 ? pick(0, kCanvasHeight - k.rows) : pick(-3, kCanvasHeight - 3);
  k.x = pick(0, 3) != 0 ? pick(0, kCanvasWidth - 300) : pick(-9, kCanvasWidth - 1);
  return k;
}

// Paints a run both ways on copies of one random background: `run` with the run painter,
// and PaintGlyph cell by cell, `advance` pixels apart. The run painter must paint exactly
// when every cell is whole on the canvas, and then leave the same bytes as PaintGlyph.
template <typename RunPainter>
void CheckRuns(int mostGlyphs, int advance, RunPainter run) {
  std::mt19937 rng(4321);
  std::vector<uint8_t> background(kCanvasBytes);
  for (uint8_t& b : background) b = static_cast<uint8_t>(rng());
  for (const auto& layout : kSlotLayouts) {
    for (int trial = 0; trial < 400; ++trial) {
      const RunCase k = RandomCase(rng, mostGlyphs);
      TextCanvas got, want;
      for (TextCanvas* t : {&got, &want}) {
        std::copy(layout.begin(), layout.end(), t->canvas.slot);
        t->canvas.SinglePlane = layout[0] == layout[1];
      }
      got.store = background;
      want.store = background;
      SelectColour(got.pen, got.canvas, k.colour);
      SelectColour(want.pen, want.canvas, k.colour);

      std::vector<const uint8_t*> glyphs;
      for (const auto& g : k.glyphs) glyphs.push_back(g.data());
      const int count = static_cast<int>(glyphs.size());
      const bool whole = k.row >= 0 && k.row + k.rows <= kCanvasHeight && k.x >= 0 &&
                         k.x + advance * (count - 1) + 8 <= kCanvasWidth;
      const bool painted = run(got, k, glyphs);
      ASSERT_EQ(painted, whole) << "trial " << trial << " at (" << k.x << ", " << k.row << ")";
      if (painted) {
        for (int i = 0; i < count; ++i) {
          const int x = k.x + advance * i;
          PaintGlyph(want.canvas, want.pen, k.row, x >> 3, x & 7, glyphs[i], k.rows, k.xorByte);
        }
      }
      ASSERT_TRUE(got.SamePlanes(want))
          << "trial " << trial << ", " << count << " glyphs at (" << k.x << ", " << k.row
          << "), slots " << int{layout[0]} << int{layout[1]} << int{layout[2]} << int{layout[3]};
    }
  }
}

TEST(PaintGlyphRun, PaintsAsGlyphByGlyphWhenWholeAndNothingWhenCut) {
  CheckRuns(32, 8, [](TextCanvas& t, const RunCase& k, const std::vector<const uint8_t*>& g) {
    return PaintGlyphRun(t.canvas, t.pen, k.row, k.x >> 3, k.x & 7, g, k.rows, k.xorByte);
  });
}

TEST(GlyphRuns, AnEmptyRunPaintsNothing) {
  for (int pixelInByte : {0, 3}) {
    TextCanvas t;
    t.Pattern();
    const TextCanvas before = t;
    SelectColour(t.pen, t.canvas, 7);
    EXPECT_TRUE(PaintGlyphRun(t.canvas, t.pen, 40, 20, pixelInByte, {}, 8, 0xFF));
    EXPECT_TRUE(PaintOverlappedGlyphs(t.canvas, t.pen, 40, 160 + pixelInByte, {}, 5, 0xFF));
    EXPECT_TRUE(t.SamePlanes(before)) << "pen at pixel " << pixelInByte << " of its byte";
  }
}

TEST(PaintOverlappedGlyphs, EachCellCoversTheLastTwoColumnsOfTheOneBefore) {
  CheckRuns(kMostOverlappedGlyphs, 6,
            [](TextCanvas& t, const RunCase& k, const std::vector<const uint8_t*>& g) {
              return PaintOverlappedGlyphs(t.canvas, t.pen, k.row, k.x, g, k.rows, k.xorByte);
            });
}

}  // namespace
}  // namespace caelorim
