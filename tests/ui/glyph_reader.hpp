#pragma once
// Reads large-font text back from the canvas: each 8 x 8 cell is matched against the font,
// so a test can say what a panel line shows instead of comparing raw plane bytes.
#include <cstdint>
#include <string>

#include "catalog/fonts.hpp"
#include "render/canvas.hpp"

namespace caelorim::testing {

// The glyph rows of the cell whose top-left corner is canvas pixel (x, y), any plane lit.
inline void CellRows(const Canvas& c, int x, int y, uint8_t rows[8]) {
  for (int r = 0; r < 8; ++r) {
    uint8_t bits = 0;
    for (int i = 0; i < 8; ++i) {
      if (TestPixel(c, x + i, y + r)) bits |= static_cast<uint8_t>(0x80u >> i);
    }
    rows[r] = bits;
  }
}

// The text of `cells` cells from window pixel (x, y); inverse text when `inverse`. The
// degree sign reads as "°", the minute mark as "′", a cell that is no glyph as "?".
inline std::string ReadCells(const Canvas& c, const ScreenGeometry& g, int x, int y, int cells,
                             bool inverse = false) {
  std::string text;
  for (int k = 0; k < cells; ++k) {
    uint8_t rows[8];
    CellRows(c, g.WindowLeft + x + 8 * k, g.WindowTop + y, rows);
    if (inverse) {
      for (uint8_t& r : rows) r = static_cast<uint8_t>(~r);
    }
    auto same = [&rows](int code) {
      for (int r = 0; r < 8; ++r) {
        if (LargeFont[code][r] != rows[r]) return false;
      }
      return true;
    };
    int found = 0;
    for (int code = 0x20; code <= 0x7D && !found; ++code) {
      if (same(code)) found = code;
    }
    if (found) {
      text += static_cast<char>(found);
    } else if (same(0x1C)) {
      text += "°";
    } else if (same(0x1D)) {
      text += "′";
    } else {
      text += '?';
    }
  }
  return text;
}

// Trailing spaces dropped.
inline std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Panel line k (8 pixels per line) over its 16 cells, without trailing blanks.
inline std::string PanelLine(const Canvas& c, const ScreenGeometry& g, int line,
                             bool inverse = false) {
  return Trimmed(ReadCells(c, g, 0, 8 * line, 16, inverse));
}

}  // namespace caelorim::testing
