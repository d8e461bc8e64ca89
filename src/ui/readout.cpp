// The object read-out. Each line is composed at the left edge of the text strip and then
// placed at its own window row, so that between redraws it can go straight to the screen
// without disturbing the chart in the canvas.
#include <cmath>

#include "catalog/names.hpp"
#include "catalog/star_catalogue.hpp"
#include "render/display_adapter.hpp"
#include "ui/panel.hpp"
#include "ui/text.hpp"

namespace caelorim {

namespace {

constexpr uint8_t kDegreeSign = 0x1C;
constexpr int kReadoutCells = 12;

class ReadoutLines {
 public:
  ReadoutLines(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
               const ReadoutTarget& target)
      : c_(c), pen_(pen), g_(g), at_(at), target_(target) {}

  // Blanks the strip cells of a line and puts the pen at their start.
  void Begin() {
    const auto stripY = static_cast<uint16_t>(kStripFirstRow - g_.WindowTop);
    DrawField(c_, pen_, g_, at_, 0, stripY, "", kReadoutCells);
    at_.PenX = 0;
    at_.PenY = stripY;
  }
  void Place(int windowRow) {
    PlaceStrip(target_.pc, c_, g_, target_.kind, target_.stripToScreen, 0, windowRow,
               kReadoutCells);
  }
  void Str(std::string_view s) { DrawString(c_, pen_, g_, at_, s); }
  void Char(uint8_t code) { DrawChar(c_, pen_, g_, at_, code); }
  void Number(int v) { DrawNumber(c_, pen_, g_, at_, static_cast<int16_t>(v)); }
  void Two(int v) { DrawTwoDigits(c_, pen_, g_, at_, static_cast<int16_t>(v)); }

 private:
  Canvas& c_;
  const ColourPen& pen_;
  const ScreenGeometry& g_;
  PenPoints& at_;
  const ReadoutTarget& target_;
};

// Whole units and the truncated fraction times `scale` (60 for minutes, 10 for tenths).
struct Split {
  int whole, part;
};
Split SplitValue(double v, double scale) {
  const int whole = static_cast<int>(v);
  return {whole, static_cast<int>((v - whole) * scale)};
}

void RightAscension(ReadoutLines& line, double hours) {
  const Split hm = SplitValue(hours, 60.0);
  line.Str("RA =");
  line.Two(hm.whole);
  line.Str("h ");
  line.Two(hm.part);
  line.Str("'");
}

void Declination(ReadoutLines& line, double degrees) {
  const Split dm = SplitValue(std::fabs(degrees), 60.0);
  line.Str("Dec=");
  if (degrees < 0.0) line.Str("-");
  line.Two(dm.whole);
  line.Char(kDegreeSign);
  line.Str(" ");
  line.Two(dm.part);
  line.Str("'");
}

void Tenths(ReadoutLines& line, double degrees) {
  const Split dt = SplitValue(degrees, 10.0);
  line.Number(dt.whole);
  line.Str(".");
  line.Char(static_cast<uint8_t>('0' + dt.part));
  line.Char(kDegreeSign);
}

void NameLine(ReadoutLines& line, const PointedObject& object) {
  switch (object.kind) {
    case PointedObject::Body:
      if (object.number >= 0 && object.number < kPlanetNameCount) {
        line.Str(PlanetNames[object.number]);
      }
      break;
    case PointedObject::Star:
      if (object.number >= 1 && object.number <= kNamedStarCount) {
        line.Str(StarNames[object.number]);
      } else {
        line.Str("Star# ");
        line.Number(object.number);
      }
      break;
    case PointedObject::Messier:
      if (object.number == 0) {
        line.Str("No Object");
      } else {
        // There is no record for M102: record 102 is M103.
        line.Str("M");
        line.Number(object.number > 101 ? object.number + 1 : object.number);
      }
      break;
  }
}

}  // namespace

void DrawReadout(Canvas& c, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                 const ReadoutTarget& target, const ReadoutSettings& s,
                 const PointingState& pointed, const ViewFrame& frame,
                 const std::function<PointedObject()>& identify) {
  ClearStrip(c);
  SelectColour(pen, c, s.textColour);
  // Off the sky the lines on show stay as they are.
  if (pointed.PointerRA < 0.0 || s.mouseLevel == 0) {
    at.TextXor = 0;
    return;
  }
  at.TextXor = s.inverseText ? 0x00FF : 0;
  ReadoutLines line(c, pen, g, at, target);
  const int bottom = g.BottomTextRow;

  if (s.mouseLevel >= 2) {
    line.Begin();
    RightAscension(line, pointed.PointerRA);
    line.Place(bottom - 8);
    line.Begin();
    Declination(line, pointed.PointerDec);
    line.Place(bottom);
  }

  const PointedObject object = identify ? identify() : PointedObject{};
  line.Begin();
  if (object.kind == PointedObject::Star) {
    MagnitudeText mag = MagTemplate;
    FormatMagnitude(object.number, mag);
    line.Str(mag.data());
  }
  line.Place(bottom + 8);
  line.Begin();
  NameLine(line, object);
  line.Place(bottom + 16);

  if (s.mouseLevel == 3) {
    const HorizonPosition h = HorizonCoordinates(pointed.TargetVector, frame);
    line.Begin();
    line.Str("Alt=");
    if (h.altitude < 0.0) line.Str("-");
    Tenths(line, std::fabs(h.altitude));
    line.Place(bottom - 24);
    line.Begin();
    line.Str("Az =");
    Tenths(line, h.azimuth);
    line.Place(bottom - 16);
  }
  at.TextXor = 0;
}

}  // namespace caelorim
