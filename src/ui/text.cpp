/*
 * Draws the 8 x 8 large font in window coordinates. DrawChar turns the pen into a canvas row and
 * byte through the window origin, paints one cell and advances PenX by 8. Strings are cut at their
 * first NUL and go through DrawChars, which paints up to 32 cells at a time with PaintGlyphRun and
 * uses DrawChar for a run that would be cut. Fields are padded with spaces. BlankPanelLine puts
 * the pen back afterwards. Numbers write their sign through DrawSign before the digits.
 */
#include "ui/text.hpp"

#include <algorithm>
#include <span>

#include "catalog/fonts.hpp"
#include "ui/text_glyph.hpp"

namespace caelorim {

namespace {

constexpr int kBlankPanelCells = 16;
// Sixteen spaces, the most DrawSpaces hands to DrawChars in one call.
constexpr std::string_view kSpaces = "                ";

// DrawChar for each code in turn. Runs of cells wholly on the canvas are painted together;
// a run that would be cut goes cell by cell.
void DrawChars(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
               std::string_view codes) {
  constexpr size_t kRun = 32;
  const uint8_t* glyphs[kRun];
  while (!codes.empty()) {
    const size_t n = std::min(codes.size(), kRun);
    for (size_t i = 0; i < n; ++i) glyphs[i] = LargeFont[static_cast<uint8_t>(codes[i])];
    // The pen's row stays the same within a run, so row and byte column are worked out once per
    // chunk.
    const int row = g.WindowOrigin / kCanvasRowBytes + at.PenY;
    const int byteColumn = g.WindowOrigin % kCanvasRowBytes + at.PenX / 8;
    if (PaintGlyphRun(c, pen, row, byteColumn, at.PenX % 8, std::span(glyphs, n), 8,
                      static_cast<uint8_t>(at.TextXor))) {
      at.PenX = static_cast<uint16_t>(at.PenX + 8 * n);
    } else {
      for (size_t i = 0; i < n; ++i) DrawChar(c, pen, g, at, static_cast<uint8_t>(codes[i]));
    }
    codes.remove_prefix(n);
  }
}

// `count` spaces.
void DrawSpaces(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                int count) {
  // A count of 20 draws 16 spaces, then substr clamps to the 4 left; zero or a negative count
  // draws nothing.
  for (; count > 0; count -= static_cast<int>(kSpaces.size())) {
    DrawChars(c, pen, g, at, kSpaces.substr(0, static_cast<size_t>(count)));
  }
}

}  // namespace

void DrawChar(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
              uint8_t code) {
  // The window origin is a byte offset; the window's left edge is byte aligned.
  const int row = g.WindowOrigin / kCanvasRowBytes + at.PenY;
  // PenX 13 adds byte 1 to the origin's column and paints from pixel 5 of that byte.
  const int byteColumn = g.WindowOrigin % kCanvasRowBytes + at.PenX / 8;
  PaintGlyph(c, pen, row, byteColumn, at.PenX % 8, LargeFont[code], 8,
             static_cast<uint8_t>(at.TextXor));
  at.PenX = static_cast<uint16_t>(at.PenX + 8);
}

void DrawString(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                std::string_view text) {
  DrawChars(c, pen, g, at, text.substr(0, text.find('\0')));
}

void DrawStringAtCell(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                      int column, int row, std::string_view text) {
  // Column 3, row 2 puts the pen at (24, 16).
  at.PenX = static_cast<uint16_t>(8 * column);
  at.PenY = static_cast<uint16_t>(8 * row);
  DrawString(c, pen, g, at, text);
}

void DrawField(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at, uint16_t x,
               uint16_t y, std::string_view text, int width) {
  at.PenX = x;
  at.PenY = y;
  text = text.substr(0, text.find('\0'));
  // With width 5, "Mars" becomes "Mars" plus one space and "Jupiter" becomes "Jupit" with no
  // padding; a negative width draws nothing.
  text = text.substr(0, static_cast<size_t>(std::max(width, 0)));
  DrawChars(c, pen, g, at, text);
  DrawSpaces(c, pen, g, at, width - static_cast<int>(text.size()));
}

void BlankPanelLine(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at) {
  // DrawSpaces moves PenX by 128 pixels, so the pen is saved here and restored afterwards.
  const uint16_t x = at.PenX;
  const uint16_t y = at.PenY;
  DrawSpaces(c, pen, g, at, kBlankPanelCells);
  at.PenX = x;
  at.PenY = y;
}

void DrawStringAtCanvasPoint(Canvas& c, const ColourPen& pen, const ScreenGeometry& g,
                             PenPoints& at, int16_t x, int16_t y, std::string_view text) {
  // Returning here leaves the pen where it was.
  if (x < g.WindowLeft || y < g.WindowTop) return;
  at.PenX = static_cast<uint16_t>(x - g.WindowLeft);
  at.PenY = static_cast<uint16_t>(y - g.WindowTop);
  DrawString(c, pen, g, at, text);
}

namespace {

// Draws a minus sign for a negative value and gives its magnitude as an unsigned word, so
// that -32768 still reads 32768.
uint16_t DrawSign(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                  int16_t value) {
  auto v = static_cast<uint16_t>(value);
  if (value < 0) {
    DrawChar(c, pen, g, at, '-');
    // The negation happens in int, and the cast wraps it: -5 is stored as 65531, and 65531 becomes
    // 5.
    v = static_cast<uint16_t>(-v);
  }
  return v;
}

}  // namespace

void DrawNumber(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                int16_t value) {
  const uint16_t v = DrawSign(c, pen, g, at, value);
  bool started = false;
  // Dividing place 1 by 10 gives 0, which ends the loop; -305 draws "-", skips 10000 and 1000,
  // then writes "3", "0", "5".
  for (unsigned place = 10000; place >= 1; place /= 10) {
    const unsigned digit = v / place % 10;
    // The ones place always prints, so 0 draws "0".
    if (digit != 0 || started || place == 1) {
      DrawChar(c, pen, g, at, static_cast<uint8_t>('0' + digit));
      started = true;
    }
  }
}

void DrawTwoDigits(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                   int16_t value) {
  const uint16_t v = DrawSign(c, pen, g, at, value);
  // Outside -99..99 the tens "digit" runs on past '9' through the following codes.
  DrawChar(c, pen, g, at, static_cast<uint8_t>('0' + v / 10));
  // 7 draws "07" and -7 draws "-07".
  DrawChar(c, pen, g, at, static_cast<uint8_t>('0' + v % 10));
}

}  // namespace caelorim
