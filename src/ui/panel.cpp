/*
 * Draws the status panel from the window's top left, one 8-pixel row per line. DrawPanel first
 * draws the lines up to PanelLevel: time and date, then place, then view, then parameters. After
 * that it draws the turbo notice, the help-column hook, the startup notice and the readout hook,
 * in that order, and leaves TextXor at 0. Text bundles the canvas, pen, geometry and shared pen
 * points. Each draw therefore continues from the pen position the previous one left.
 */
#include "ui/panel.hpp"

#include <cmath>
#include <cstdlib>

#include "catalog/locations.hpp"
#include "catalog/names.hpp"
#include "ui/startup_notice.hpp"
#include "ui/text.hpp"

namespace caelorim {

namespace {

constexpr uint8_t kDegreeSign = 0x1C;
constexpr uint8_t kMinuteMark = 0x1D;
// Fields are written 16 cells wide, so any longer text left on the line is overwritten.
constexpr int kPanelCells = 16;
constexpr uint16_t kValueX = 40;      // values of the view lines
constexpr uint16_t kParameterX = 96;  // values of the parameter lines

struct Text {
  Canvas& c;
  const ColourPen& pen;
  const ScreenGeometry& g;
  PenPoints& at;

  void At(uint16_t x, uint16_t y) {
    at.PenX = x;
    at.PenY = y;
  }
  void Str(std::string_view s) { DrawString(c, pen, g, at, s); }
  void Char(uint8_t code) { DrawChar(c, pen, g, at, code); }
  void Number(int v) { DrawNumber(c, pen, g, at, static_cast<int16_t>(v)); }
  void Two(int v) { DrawTwoDigits(c, pen, g, at, static_cast<int16_t>(v)); }
  void Field(uint16_t x, uint16_t y, std::string_view s, int width) {
    DrawField(c, pen, g, at, x, y, s, width);
  }
  void BlankLine(uint16_t y) {
    At(0, y);
    BlankPanelLine(c, pen, g, at);
  }
};

constexpr uint16_t LineY(int line) {
  return static_cast<uint16_t>(8 * line);
}

// Whole degrees and minutes rounded to the nearest minute, carrying 60 minutes over.
struct DegreesMinutes {
  int degrees, minutes;
};
// The integer cast truncates toward zero, so negative angles work through abs. For 40.9999 this
// gives 40, then 0.9999 × 60 + 0.5 rounds to 60, which carries to 41°00'.
DegreesMinutes ToDegreesMinutes(float angle) {
  const float a = std::fabs(angle);
  int d = std::abs(static_cast<int>(angle));
  int m = static_cast<int>(
      static_cast<float>(static_cast<double>(a - static_cast<float>(d)) * 60.0) + 0.5);
  if (m == 60) {
    m = 0;
    ++d;
  }
  return {d, m};
}

void DrawTimeLine(Text& t, const PanelInputs& in) {
  t.BlankLine(LineY(0));
  if (in.RealTime) t.Str("R");
  if (in.SiderealRun) t.Str("S");
  if (in.daylightSaving) t.Str("D");
  const int hour = in.time.Hour;
  const int minutes = static_cast<int>(in.time.Minutes);
  if (!in.Clock24) {
    // 13..23 become 1..11, 0 becomes 12, and 12 stays 12 but is shown as PM.
    const int h = hour >= 13 ? hour - 12 : hour == 0 ? 12 : hour;
    // Single-digit hours are padded with a space, giving " 9:05".
    if (h < 10) {
      t.Str(" ");
      t.Char(static_cast<uint8_t>('0' + h));
    } else {
      t.Two(h);
    }
    t.Str(":");
    t.Two(minutes);
    // Skips one cell before AM/PM.
    t.at.PenX = static_cast<uint16_t>(t.at.PenX + 8);
    t.Str(hour < 12 ? "AM" : "PM");
  } else {
    t.Two(hour);
    t.Str(":");
    t.Two(minutes);
  }
}

void DrawDateLine(Text& t, const SkyTime& time) {
  const uint16_t y = LineY(1);
  // Blanks the whole line first; the 3-letter month then covers the first cells.
  t.Field(0, y, "", kPanelCells);
  t.Field(0, y, MonthAbbreviation(time.Month), 3);
  t.At(32, y);
  // Day is zero-based: day 0 prints as 01.
  t.Two(time.Day + 1);
  t.Str(" ");
  // There is no year zero. Year 0 prints as 1BC and -43 as 44BC; "AD" is added only below 1000.
  if (time.Year >= 1) {
    t.Number(time.Year);
    if (time.Year < 1000) t.Str("AD");
  } else {
    t.Number(1 - time.Year);
    t.Str("BC");
  }
}

void DrawPlaceLines(Text& t, const PanelInputs& in) {
  t.Field(0, LineY(2), LocationName(in.LocationIndex), kPanelCells);
  if (!in.LocationValid) {
    // The place was moved away from the listed coordinates.
    t.At(0, LineY(2));
    t.Str("*");
  }
  t.BlankLine(LineY(3));
  DrawLatitude(t.c, t.pen, t.g, t.at, in.Latitude);
  t.BlankLine(LineY(4));
  DrawLongitude(t.c, t.pen, t.g, t.at, in.Longitude);
}

void DrawViewLines(Text& t, const PanelInputs& in) {
  t.BlankLine(LineY(5));
  t.Number(in.StarCount);
  t.Str(" Stars");
  MagnitudeText mag = MagTemplate;
  FormatMagnitude(in.StarCount, mag);
  t.Str(" M");
  t.Str(std::string_view(mag.data() + 4, 3));

  t.Field(0, LineY(6), "Zoom", kPanelCells);
  t.At(kValueX, LineY(6));
  // Zoom × 20 is truncated and shown with two decimals. For example, 7.5 gives 150, printed as
  // "1.50".
  const int n = static_cast<int>(in.Zoom * 20.0f);
  t.Number(n / 100);
  t.Str(".");
  t.Two(n % 100);

  t.Field(0, LineY(7), "Dir", kPanelCells);
  t.At(kValueX, LineY(7));
  t.Number(static_cast<int>(in.Dir));
  t.Char(kDegreeSign);
  t.Str("=");
  t.Str(CompassName(in.Dir));

  t.Field(0, LineY(8), "Elev", kPanelCells);
  t.At(kValueX, LineY(8));
  t.Number(static_cast<int>(in.Elev));
  t.Char(kDegreeSign);
}

void DrawParameterLines(Text& t, const PanelInputs& in) {
  auto label = [&t](int line, std::string_view name) {
    t.Field(0, LineY(line), name, kPanelCells);
    t.At(kParameterX, LineY(line));
  };
  label(9, "AutoTSpeed");
  t.Number(static_cast<int>(in.AutoTSpeed));
  label(10, "AutoDSpeed");
  t.Number(in.AutoDSpeed);
  label(11, "AutoDir");
  t.Str(in.AutoDir ? "B" : "F");
  label(12, "AutoType");
  t.Str(in.AutoType ? "D" : "T");
  label(13, "Print Port");
  // PrintPort is zero-based and shown from 1.
  t.Number(in.PrintPort + 1);
  label(14, "Line Feeds?");
  t.Str(in.LineFeeds ? "Y" : "N");
  label(15, "PrecessFlag");
  t.Str(in.PrecessFlag ? "ON" : "OFF");
  label(16, "Background");
  t.Number(in.Background);
  label(17, "Twilight");
  t.Str(in.Twilight ? "ON" : "OFF");
}

// Degrees and minutes of an angle and the side it lies on: the degrees in two digits where
// they never pass 90, as many as they need otherwise.
void DrawDegreesMinutes(Text t, float angle, bool twoDigitDegrees, const char* positiveSide,
                        const char* negativeSide) {
  const DegreesMinutes dm = ToDegreesMinutes(angle);
  if (twoDigitDegrees) {
    t.Two(dm.degrees);
  } else {
    t.Number(dm.degrees);
  }
  t.Char(kDegreeSign);
  t.Two(dm.minutes);
  t.Char(kMinuteMark);
  // The side follows the sign of the unrounded angle, so -0.0001 prints 00°00' S.
  t.Str(angle < 0.0f ? negativeSide : positiveSide);
}

}  // namespace

void DrawLatitude(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                  float latitude) {
  // Latitude never passes 90, so two digits suffice. Longitude uses as many digits as it needs.
  DrawDegreesMinutes(Text{c, pen, g, at}, latitude, true, "N", "S");
}

void DrawLongitude(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                   float longitude) {
  DrawDegreesMinutes(Text{c, pen, g, at}, longitude, false, "W", "E");
}

void DrawPanelLines(Canvas& c, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                    const PanelInputs& in) {
  const int level = in.PanelLevel;
  // Below level 1, TextXor and the colour are left untouched.
  if (level < 1) return;
  at.TextXor = in.InverseText ? 0x00FF : 0;
  SelectColour(pen, c, in.TextColour);
  Text t{c, pen, g, at};
  DrawTimeLine(t, in);
  DrawDateLine(t, in.time);
  if (level >= 2) DrawPlaceLines(t, in);
  if (level >= 3) DrawViewLines(t, in);
  // Only exactly level 4 adds the parameters. A level above 4 stops after the view lines.
  if (level == 4) DrawParameterLines(t, in);
}

void DrawTurboNotice(Canvas& c, ColourPen& pen, const ScreenGeometry& g, PenPoints& at) {
  // Fixed colour 13, on the same row and at the same x as the printer question's second line.
  SelectColour(pen, c, 13);
  at.PenX = static_cast<uint16_t>(g.HalfWidth - 104);
  at.PenY = static_cast<uint16_t>(g.BottomTextRow + 16);
  DrawString(c, pen, g, at, "Press SPACE to Exit TURBO");
}

void DrawPanel(Canvas& c, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
               const PanelInputs& in, const PanelHooks& hooks) {
  DrawPanelLines(c, pen, g, at, in);
  if (in.TurboOn) DrawTurboNotice(c, pen, g, at);
  if (hooks.helpColumn) hooks.helpColumn();
  if (in.startupPhase && in.colourMemoryShort) {
    // The notice is inverted only when the panel is shown and inverse text is on.
    DrawStartupNotice(c, pen, g, at, in.PanelLevel >= 1 && in.InverseText);
  }
  if (hooks.readout) hooks.readout();
  // DrawPanelLines may have set TextXor, and the hooks may leave it set, so it is cleared here.
  at.TextXor = 0;
}

}  // namespace caelorim
