#pragma once
// The information panel in the window's top-left corner (date, time, place, view and the
// program's parameters, by panel level) and the object read-out in its bottom-left corner
// (what lies under the mouse pointer and where), both in the large font.
#include <array>
#include <cstdint>
#include <functional>

#include "astro/pointing.hpp"
#include "astro/sky_time.hpp"
#include "astro/view.hpp"
#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

// "Mag 9.9" with its terminating zero: position 3 the sign, 4 the units, 6 the tenths.
using MagnitudeText = std::array<char, 8>;
inline constexpr MagnitudeText MagTemplate = {'M', 'a', 'g', ' ', '9', '.', '9', '\0'};

// Star numbers from which the magnitude steps up by a tenth: entry i (1..66) is the last
// star number shown as magnitude (i + 9) / 10. Entry 0 is never read.
inline constexpr int kMagStepCount = 67;
extern const uint16_t MagSteps[kMagStepCount];
// Tenths digit of the magnitude of star numbers 1..13 (character s - 1).
inline constexpr char BrightTenths[] = "55000114556899";

// The magnitude of a star number into a copy of MagTemplate. Numbers beyond the last step
// read as the faintest magnitude, 7.5; numbers below 1 as the brightest, -1.5.
void FormatMagnitude(int starNumber, MagnitudeText& t);

// The compass name of a view azimuth in degrees: one of the eight main points within a
// tenth of 45 degrees of it, else the intermediate point between.
const char* CompassName(float dir);

// Everything the panel lines read: the clock, and the settings by the names the program
// gives them.
struct PanelInputs {
  SkyTime time;
  int PanelLevel = 0;
  int TextColour = 13;
  bool InverseText = false;
  bool TurboOn = false;
  // The time line.
  bool RealTime = false;
  bool SiderealRun = false;
  bool Clock24 = false;
  bool daylightSaving = false;
  // The place lines; LocationValid is false once the place was moved off its listed one.
  int LocationIndex = 0;
  bool LocationValid = true;
  float Latitude = 0.0f;
  float Longitude = 0.0f;
  // The view lines.
  int StarCount = 0;
  float Zoom = 0.0f;
  float Dir = 0.0f;
  float Elev = 0.0f;
  // The parameter lines.
  float AutoTSpeed = 0.0f;
  int AutoDSpeed = 0;
  bool AutoDir = false;
  bool AutoType = false;
  int PrintPort = 0;
  bool LineFeeds = false;
  bool PrecessFlag = false;
  int Background = 0;
  bool Twilight = false;
  // The start-up notice.
  bool startupPhase = false;
  bool colourMemoryShort = false;
};

// The parts of the panel drawn by others: the help column and the read-out. An empty one
// is skipped.
struct PanelHooks {
  std::function<void()> helpColumn;
  std::function<void()> readout;
};

// The whole panel into the canvas, in its order: the lines of PanelLevel, the TURBO notice,
// the help column, the start-up notice and the read-out. Leaves TextXor at 0.
void DrawPanel(Canvas& c, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
               const PanelInputs& in, const PanelHooks& hooks);

// The lines of the panel level alone (0 draws nothing). Sets TextXor for inverse text and
// leaves it so, for the notices that follow.
void DrawPanelLines(Canvas& c, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                    const PanelInputs& in);

// "Press SPACE to Exit TURBO" in colour 13 near the bottom of the window.
void DrawTurboNotice(Canvas& c, ColourPen& pen, const ScreenGeometry& g, PenPoints& at);

// The location lines, from the pen: degrees and minutes, rounded to the nearest minute.
void DrawLatitude(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                  float latitude);
void DrawLongitude(Canvas& c, const ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                   float longitude);

// What the read-out names: a body (0..10), a star number, or a Messier record (0 for
// "No Object").
struct PointedObject {
  enum Kind : uint8_t { Body, Star, Messier } kind = Messier;
  int number = 0;
};

// Where read-out lines go: onto the screen (stripToScreen set) or into the canvas window.
struct ReadoutTarget {
  platform::Pc& pc;
  DisplayKind kind;
  uint8_t stripToScreen;
};

struct ReadoutSettings {
  int mouseLevel = 0;
  int textColour = 13;
  bool inverseText = false;
};

// The read-out for a point already passed to PointToSky. Nothing is placed when the point
// is off the sky or mouseLevel is 0; otherwise every line of the level is placed, blank
// when it has nothing to show. `identify` is asked only when a name line is shown.
void DrawReadout(Canvas& c, ColourPen& pen, const ScreenGeometry& g, PenPoints& at,
                 const ReadoutTarget& target, const ReadoutSettings& s,
                 const PointingState& pointed, const ViewFrame& frame,
                 const std::function<PointedObject()>& identify);

}  // namespace caelorim
