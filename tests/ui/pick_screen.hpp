#pragma once
// A virtual PC and a canvas for the pick lists and messages: the keys come from a script,
// the pointer calls are counted, and screen cells are compared with text drawn alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/pc.hpp"
#include "text_canvas.hpp"
#include "ui/pick_list.hpp"
#include "ui/text.hpp"

namespace caelorim::testing {

namespace key {
inline constexpr uint16_t Enter = 13, Esc = 27;
inline constexpr uint16_t Home = 256 + 0x47, Up = 256 + 0x48, PgUp = 256 + 0x49;
inline constexpr uint16_t Left = 256 + 0x4B, Right = 256 + 0x4D, End = 256 + 0x4F;
inline constexpr uint16_t Down = 256 + 0x50, PgDn = 256 + 0x51;
}  // namespace key

inline constexpr size_t kVideoPlane = 64 * 1024;

struct PickRig {
  platform::Pc pc;
  TextCanvas t;
  PickScreen screen;
  std::deque<uint16_t> keys;
  int keysRead = 0;
  int hides = 0, shows = 0;
  int colour;

  explicit PickRig(int textColour = 13, DisplayKind kind = DisplayKind::Vga)
      : t(kind), screen{pc, t.canvas, t.pen, t.geometry, t.at, kind}, colour(textColour) {
    SelectColour(t.pen, t.canvas, colour);
  }

  // Keys after the script has run out read as Esc, so a faulty loop ends the test.
  PickInput Input() {
    return PickInput{[this] {
                       ++keysRead;
                       if (keys.empty()) return key::Esc;
                       const uint16_t k = keys.front();
                       keys.pop_front();
                       return k;
                     },
                     [this] { ++hides; }, [this] { ++shows; }};
  }

  // The 8 rows of `cells` cells at screen (x, y), all four planes.
  std::vector<uint8_t> Screen(int x, int y, int cells) const {
    std::vector<uint8_t> bytes;
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 8; ++i)
        for (int b = 0; b < cells; ++b)
          bytes.push_back(
              pc.video.planes[k * kVideoPlane + (y + i) * t.geometry.RowBytes + x / 8 + b]);
    return bytes;
  }
  std::vector<uint8_t> ScreenCell(int cell) const {
    return Screen(128 * (cell / 25), 8 * (cell % 25), 16);
  }
};

// `cells` cells of text drawn alone at the strip's left edge, as the screen should show it.
inline std::vector<uint8_t> Rendered(std::string_view text, int colour, int cells,
                                     bool inverse = false) {
  TextCanvas r;
  SelectColour(r.pen, r.canvas, colour);
  r.at.PenY = static_cast<uint16_t>(kStripFirstRow - r.geometry.WindowTop);
  r.at.TextXor = inverse ? 0x00FF : 0;
  DrawString(r.canvas, r.pen, r.geometry, r.at, text);
  std::vector<uint8_t> bytes;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 8; ++i)
      for (int b = 0; b < cells; ++b)
        bytes.push_back(r.At(k, r.geometry.StripOrigin + i * kCanvasRowBytes + b));
  return bytes;
}

}  // namespace caelorim::testing
