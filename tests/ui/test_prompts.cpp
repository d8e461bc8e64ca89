#include <gtest/gtest.h>

#include <string>

#include "platform/pc.hpp"
#include "text_canvas.hpp"
#include "ui/prompts.hpp"
#include "ui/text.hpp"

namespace caelorim {
namespace {

using testing::TextCanvas;

constexpr size_t kVideoPlane = 64 * 1024;

// The bytes a planar screen holds for `cells` cells at screen (x, y), one row of 8.
std::vector<uint8_t> ScreenCells(const platform::Pc& pc, const ScreenGeometry& g, int x, int y,
                                 int cells) {
  std::vector<uint8_t> bytes;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 8; ++i)
      for (int b = 0; b < cells; ++b)
        bytes.push_back(pc.video.planes[k * kVideoPlane + (y + i) * g.RowBytes + x / 8 + b]);
  return bytes;
}

// What the same text looks like drawn at the strip's left edge: 8 rows of `cells` bytes
// per plane.
std::vector<uint8_t> StripCells(const std::string& text, int colour, int cells) {
  TextCanvas t;
  SelectColour(t.pen, t.canvas, colour);
  t.at.PenY = static_cast<uint16_t>(kStripFirstRow - t.geometry.WindowTop);
  DrawString(t.canvas, t.pen, t.geometry, t.at, text);
  std::vector<uint8_t> bytes;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 8; ++i)
      for (int b = 0; b < cells; ++b)
        bytes.push_back(t.At(k, t.geometry.StripOrigin + i * kCanvasRowBytes + b));
  return bytes;
}

TEST(ShowPrefixPrompt, AsksForTheSecondKeyOnTheScreenOnly) {
  struct Case {
    uint8_t prefixMode;
    const char* text;
  };
  const Case cases[] = {{1, "Please Enter Home Key"}, {2, "Please Enter End Key "}};
  for (const Case& c : cases) {
    platform::Pc pc;
    TextCanvas t;
    SelectColour(t.pen, t.canvas, 3);
    const int x = t.geometry.HalfWidth - 88, y = t.geometry.BottomTextRow + 16;
    ShowPrefixPrompt(pc, t.canvas, t.pen, t.geometry, t.at, DisplayKind::Vga, c.prefixMode, 14);
    EXPECT_EQ(t.pen.Current, 14);
    EXPECT_EQ(ScreenCells(pc, t.geometry, x, y, 22), StripCells(c.text, 14, 22)) << c.text;
    // The strip is cleared behind it and the chart in the canvas is not touched.
    EXPECT_TRUE(t.SamePlanes(TextCanvas())) << c.text;
  }
}

TEST(ShowPrefixPrompt, NothingWithoutAPendingPrefix) {
  for (uint8_t mode : {0, 3}) {
    platform::Pc pc;
    const auto before = pc.video.planes;
    TextCanvas t;
    ShowPrefixPrompt(pc, t.canvas, t.pen, t.geometry, t.at, DisplayKind::Vga, mode, 14);
    EXPECT_EQ(pc.video.planes, before);
    EXPECT_EQ(t.pen.Current, 17);
  }
}

TEST(PutPrompt, CopiesWidthCellsInTheColourSelectedLast) {
  platform::Pc pc;
  TextCanvas t;
  SelectColour(t.pen, t.canvas, 9);
  PutPrompt(pc, t.canvas, t.pen, t.geometry, t.at, DisplayKind::Vga, 128, 16, "Vega", 16);
  EXPECT_EQ(ScreenCells(pc, t.geometry, 128, 16, 16), StripCells("Vega", 9, 16));
  EXPECT_EQ(ScreenCells(pc, t.geometry, 256, 16, 2), std::vector<uint8_t>(64, 0));
}

}  // namespace
}  // namespace caelorim
