#pragma once
// Text and numbers painted glyph by glyph into the canvas planes. The large font works in
// window coordinates at (PenX, PenY) and advances PenX by 8; the small font works in canvas
// coordinates and advances PenX by 6. Colour comes from the pen (SelectColour), inverse
// text from PenPoints::TextXor.
#include <cstdint>
#include <string_view>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

// Large font. Every cell is an opaque 8 x 8 box; parts of a cell that would leave the
// canvas are cut.
void DrawChar(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
              uint8_t code);
// Draws up to the end of the text or its first NUL, from the current pen.
void DrawString(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                std::string_view text);
// Pen at (8 * column, 8 * row) of the window's character grid, then the text.
void DrawStringAtCell(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                      int column, int row, std::string_view text);
// Exactly `width` cells from (x, y): the text cut at width characters, padded with spaces.
void DrawField(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at, uint16_t x,
               uint16_t y, std::string_view text, int width);
// 16 spaces from the current pen; the pen is put back where it was.
void BlankPanelLine(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at);
// Text anchored at a canvas point; nothing when the point is left of or above the window.
void DrawStringAtCanvasPoint(Canvas& c, const ColourPen& pen, const ScreenGeometry& g,
                             PenPoints& at, int16_t x, int16_t y, std::string_view text);
// Decimal without leading zeros, with a minus sign when negative.
void DrawNumber(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                int16_t value);
// An optional minus sign and exactly two digits (values -99..99).
void DrawTwoDigits(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                   int16_t value);

// Small font, canvas coordinates. A glyph whose corner lies beyond x 824 or y 616 is not
// painted, but the pen still advances.
void DrawSmallChar(Canvas& c, const ColourPen& pen, PenPoints& at, uint8_t code);
void DrawSmallString(Canvas& c, const ColourPen& pen, PenPoints& at, uint16_t x, uint16_t y,
                     std::string_view text);
void DrawSmallStringN(Canvas& c, const ColourPen& pen, PenPoints& at, uint16_t x, uint16_t y,
                      std::string_view text, int n);
// 0..9999 without leading zeros.
void DrawSmallNumber(Canvas& c, const ColourPen& pen, PenPoints& at, uint16_t value);
// The first three letters of a body's name (body 0..10, Sun .. Pluto, Moon) in the panel's
// text colour, which it selects. Another body number draws nothing.
void DrawPlanetTag(Canvas& c, ColourPen& pen, PenPoints& at, uint8_t textColour, uint16_t x,
                   uint16_t y, int body);

}  // namespace caelorim
