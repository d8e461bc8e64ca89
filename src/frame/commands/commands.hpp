#pragma once
// The commands reached through the dispatcher's two tables. Each changes settings and the
// pass flags and never draws the chart itself: the main loop redraws once per pass.
#include <cstdint>

namespace caelorim {
struct Program;
namespace platform {
struct Pc;
}

// What one dispatcher call knows while it carries out a command. The two marks say that
// the code was not found in the prefix table or the plain table; a command may set them
// itself to avoid the redraw (both set: no redraw).
struct CommandCall {
  uint16_t code = 0;
  uint8_t prefix = 0;  // PrefixMode when the command runs: 0 none, 1 Home, 2 End
  bool noPrefixMark = false;
  bool noPlainMark = false;
};

using CommandFn = void (*)(Program&, platform::Pc&, CommandCall&);

// The stars a catalogue level allows: 7,000, 15,000 or 25,000.
int16_t StarLimit(uint8_t catalogueLevel);

// Direction, elevation, zoom and mirror.
void TurnRight(Program&, platform::Pc&, CommandCall&);
void TurnLeft(Program&, platform::Pc&, CommandCall&);
void TurnRightOne(Program&, platform::Pc&, CommandCall&);
void TurnLeftOne(Program&, platform::Pc&, CommandCall&);
void LookNorth(Program&, platform::Pc&, CommandCall&);
void LookEast(Program&, platform::Pc&, CommandCall&);
void LookSouth(Program&, platform::Pc&, CommandCall&);
void LookWest(Program&, platform::Pc&, CommandCall&);
void ElevationUp(Program&, platform::Pc&, CommandCall&);
void ElevationDown(Program&, platform::Pc&, CommandCall&);
void ElevationPageUp(Program&, platform::Pc&, CommandCall&);
void ElevationPageDown(Program&, platform::Pc&, CommandCall&);
void ElevationUpOne(Program&, platform::Pc&, CommandCall&);
void ElevationDownOne(Program&, platform::Pc&, CommandCall&);
void ZoomIn(Program&, platform::Pc&, CommandCall&);
void ZoomOut(Program&, platform::Pc&, CommandCall&);
void ZoomInFine(Program&, platform::Pc&, CommandCall&);
void ZoomOutFine(Program&, platform::Pc&, CommandCall&);
void ToggleMirror(Program&, platform::Pc&, CommandCall&);

// Star count and star appearance.
void MoreStars(Program&, platform::Pc&, CommandCall&);
void FewerStars(Program&, platform::Pc&, CommandCall&);
void TenMoreStars(Program&, platform::Pc&, CommandCall&);
void TenFewerStars(Program&, platform::Pc&, CommandCall&);
void ToggleInflate(Program&, platform::Pc&, CommandCall&);
void StarsBrighter(Program&, platform::Pc&, CommandCall&);
void StarsDimmer(Program&, platform::Pc&, CommandCall&);

// Place.
void ChooseLocation(Program&, platform::Pc&, CommandCall&);
void SwapLocation(Program&, platform::Pc&, CommandCall&);
void NextLocation(Program&, platform::Pc&, CommandCall&);
void PreviousLocation(Program&, platform::Pc&, CommandCall&);
void LatitudeNorth(Program&, platform::Pc&, CommandCall&);
void LatitudeSouth(Program&, platform::Pc&, CommandCall&);
void LongitudeWest(Program&, platform::Pc&, CommandCall&);
void LongitudeEast(Program&, platform::Pc&, CommandCall&);
void FlipHemisphere(Program&, platform::Pc&, CommandCall&);

// Layers and panels.
void MoreHelp(Program&, platform::Pc&, CommandCall&);
void LessHelp(Program&, platform::Pc&, CommandCall&);
void MorePanel(Program&, platform::Pc&, CommandCall&);
void LessPanel(Program&, platform::Pc&, CommandCall&);
void NextPlanetsMode(Program&, platform::Pc&, CommandCall&);
void NextMessierMode(Program&, platform::Pc&, CommandCall&);
void NextHorizonMode(Program&, platform::Pc&, CommandCall&);
void ToggleEcliptic(Program&, platform::Pc&, CommandCall&);
void NextGridMode(Program&, platform::Pc&, CommandCall&);
void NextStarLabelMode(Program&, platform::Pc&, CommandCall&);
void NextStarLabelLevelOn(Program&, platform::Pc&, CommandCall&);
void NextStarLabelLevel(Program&, platform::Pc&, CommandCall&);
void NextConLabelMode(Program&, platform::Pc&, CommandCall&);
void ToggleConLines(Program&, platform::Pc&, CommandCall&);
void MoreConLines(Program&, platform::Pc&, CommandCall&);
void FewerConLines(Program&, platform::Pc&, CommandCall&);
void NextMilkyWay(Program&, platform::Pc&, CommandCall&);
void PreviousMilkyWay(Program&, platform::Pc&, CommandCall&);
void NextOutlines(Program&, platform::Pc&, CommandCall&);
void NextOutlineColour(Program&, platform::Pc&, CommandCall&);
void ReduceLayers(Program&, platform::Pc&, CommandCall&);
void ReduceLayersAndFigures(Program&, platform::Pc&, CommandCall&);

// Colours, text and devices.
void NextMilkyBright(Program&, platform::Pc&, CommandCall&);
void NextMilkyFaint(Program&, platform::Pc&, CommandCall&);
void NextBackground(Program&, platform::Pc&, CommandCall&);
void ToggleTwilight(Program&, platform::Pc&, CommandCall&);
void ToggleInverseText(Program&, platform::Pc&, CommandCall&);
void NextTextColour(Program&, platform::Pc&, CommandCall&);
void ToggleClock24(Program&, platform::Pc&, CommandCall&);
void NextMouseLevel(Program&, platform::Pc&, CommandCall&);
void TogglePointer(Program&, platform::Pc&, CommandCall&);
void TogglePrecession(Program&, platform::Pc&, CommandCall&);
void TogglePrintPort(Program&, platform::Pc&, CommandCall&);
void ToggleLineFeeds(Program&, platform::Pc&, CommandCall&);
void NextAspect(Program&, platform::Pc&, CommandCall&);

// The dispatcher's own commands: TURBO, the two prefixes and quit.
void ToggleTurbo(Program&, platform::Pc&, CommandCall&);
void HomePrefix(Program&, platform::Pc&, CommandCall&);
void EndPrefix(Program&, platform::Pc&, CommandCall&);
void Quit(Program&, platform::Pc&, CommandCall&);

}  // namespace caelorim
