/*
 * Draws text and numbers in the 5-row small font at canvas coordinates, cells 6 pixels apart so
 * that each overlaps its neighbour. DrawSmallChar paints one glyph through PaintGlyph when the pen
 * is within the limits and always advances PenX by 6. DrawSmallStringN paints runs through
 * PaintOverlappedGlyphs and falls back to DrawSmallChar. The string, number and tag helpers all
 * end in these two.
 */
#include <algorithm>
#include <span>

#include "catalog/fonts.hpp"
#include "catalog/names.hpp"
#include "ui/text.hpp"
#include "ui/text_glyph.hpp"

namespace caelorim {

namespace {

// The largest pen corner at which a small glyph is still painted; past either limit the pen only
// advances.
constexpr uint16_t kSmallLastX = 824;
constexpr uint16_t kSmallLastY = 616;
constexpr int kSmallRows = 5;
constexpr uint8_t kSmallSpace[8] = {};

const uint8_t* SmallGlyph(uint8_t code) {
  // Letters are drawn as capitals.
  if (code >= 0x3A) code = static_cast<uint8_t>(code & ~0x20);
  // Space maps to an empty cell instead of a font entry, so it still clears its pixels.
  return code == ' ' ? kSmallSpace : SmallFont[code];
}

}  // namespace

void DrawSmallChar(Canvas& c, const ColourPen& pen, PenPoints& at, uint8_t code) {
  // PenX / 8 and PenX % 8 give the byte and the pixel within it: PenX 13 is byte 1, pixel 5.
  if (at.PenY <= kSmallLastY && at.PenX <= kSmallLastX) {
    PaintGlyph(c, pen, at.PenY, at.PenX / 8, at.PenX % 8, SmallGlyph(code), kSmallRows,
               static_cast<uint8_t>(at.TextXor));
  }
  at.PenX = static_cast<uint16_t>(at.PenX + 6);
}

void DrawSmallStringN(Canvas& c, const ColourPen& pen, PenPoints& at, uint16_t x, uint16_t y,
                      std::string_view text, int n) {
  at.PenX = x;
  at.PenY = y;
  text = text.substr(0, text.find('\0'));
  // A negative n draws nothing; an n past the text's end draws the whole text.
  text = text.substr(0, static_cast<size_t>(std::max(n, 0)));
  // Runs of cells that all lie where DrawSmallChar paints are painted together.
  const uint8_t* glyphs[kMostOverlappedGlyphs];
  while (!text.empty()) {
    const size_t count = std::min(text.size(), size_t{kMostOverlappedGlyphs});
    // Pen positions only grow, so if the run's last cell passes the limit, every earlier cell does
    // too: from x 800, nine cells end at 848 and fall back.
    const int lastX = at.PenX + 6 * (static_cast<int>(count) - 1);
    bool painted = false;
    if (at.PenY <= kSmallLastY && lastX <= kSmallLastX) {
      for (size_t i = 0; i < count; ++i) glyphs[i] = SmallGlyph(static_cast<uint8_t>(text[i]));
      painted = PaintOverlappedGlyphs(c, pen, at.PenY, at.PenX, std::span(glyphs, count),
                                      kSmallRows, static_cast<uint8_t>(at.TextXor));
    }
    if (painted) {
      at.PenX = static_cast<uint16_t>(at.PenX + 6 * count);
    } else {
      // Cell by cell, each is checked on its own: from x 800, cells at 800 through 824 are painted
      // and the rest only advance the pen.
      for (size_t i = 0; i < count; ++i) DrawSmallChar(c, pen, at, static_cast<uint8_t>(text[i]));
    }
    text.remove_prefix(count);
  }
}

void DrawSmallString(Canvas& c, const ColourPen& pen, PenPoints& at, uint16_t x, uint16_t y,
                     std::string_view text) {
  DrawSmallStringN(c, pen, at, x, y, text, static_cast<int>(text.size()));
}

void DrawSmallNumber(Canvas& c, const ColourPen& pen, PenPoints& at, uint16_t value) {
  // 1005 gives thousands 1 and rest 5; the written thousands force "0" hundreds and "0" tens, so
  // it reads "1005", while 42 reads "42".
  const unsigned thousands = value / 1000u;
  const unsigned rest = value % 1000u;
  const bool wroteThousands = thousands > 0;
  // Past 9999 the thousands "digit" runs on past '9' through the following codes.
  if (wroteThousands) DrawSmallChar(c, pen, at, static_cast<uint8_t>('0' + thousands));
  const unsigned hundreds = rest / 100u;
  const bool wroteHundreds = hundreds != 0 || wroteThousands;
  if (wroteHundreds) DrawSmallChar(c, pen, at, static_cast<uint8_t>('0' + hundreds));
  const unsigned tens = rest / 10u % 10u;
  if (tens != 0 || wroteHundreds) DrawSmallChar(c, pen, at, static_cast<uint8_t>('0' + tens));
  DrawSmallChar(c, pen, at, static_cast<uint8_t>('0' + rest % 10u));
}

void DrawPlanetTag(Canvas& c, ColourPen& pen, PenPoints& at, uint8_t textColour, uint16_t x,
                   uint16_t y, int body) {
  // An out-of-range body leaves both the pen colour and the pen position unchanged.
  if (body < 0 || body >= kPlanetNameCount) return;
  SelectColour(pen, c, textColour);
  DrawSmallStringN(c, pen, at, x, y, PlanetNames[body], 3);
}

}  // namespace caelorim
