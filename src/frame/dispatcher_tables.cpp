// The dispatcher's two tables. A null command is a code the program recognises whose
// command is not built yet (time steps, Auto, slots, Find, the mouse buttons, printing,
// the location pick list is reached through 'l').
#include "frame/commands_keys.hpp"
#include "frame/dispatcher.hpp"

namespace caelorim {

namespace {

using namespace keys;

constexpr CommandEntry kPrefixTable[] = {
    {Up, ElevationUp},     {Down, ElevationDown}, {'z', ZoomIn},         {'b', MoreStars},
    {'l', ChooseLocation}, {AltN, LatitudeNorth}, {AltS, LatitudeSouth}, {F8, NextStarLabelMode},
    {'c', MoreConLines},   {'k', NextMilkyWay},   {'t', nullptr},  // one minute later
    {'h', nullptr},                                                // one hour later
    {'d', nullptr},                                                // one day later
    {'m', nullptr},                                                // one month later
    {'y', nullptr},                                                // one year later
    {'Y', nullptr},                                                // one year earlier
    {'j', nullptr},                                                // a century later
    {'>', nullptr},                                                // faster Auto
    {'<', nullptr},                                                // slower Auto
};

constexpr CommandEntry kPlainTable[] = {
    {Left, TurnLeft},
    {Right, TurnRight},
    {CtrlLeft, TurnLeftOne},
    {AltLeft, TurnLeftOne},
    {CtrlRight, TurnRightOne},
    {AltRight, TurnRightOne},
    {PgUp, ElevationPageUp},
    {PgDn, ElevationPageDown},
    {CtrlUp, ElevationUpOne},
    {AltUp, ElevationUpOne},
    {CtrlDown, ElevationDownOne},
    {AltDown, ElevationDownOne},
    {'n', LookNorth},
    {'e', LookEast},
    {'s', LookSouth},
    {'w', LookWest},
    {'Z', ZoomOut},
    {AltZ, ZoomInFine},
    {CtrlZ, ZoomOutFine},
    {'x', ToggleMirror},
    {'B', FewerStars},
    {AltB, TenMoreStars},
    {CtrlB, TenFewerStars},
    {'i', ToggleInflate},
    {'+', StarsBrighter},
    {'-', StarsDimmer},
    {'L', SwapLocation},
    {AltL, NextLocation},
    {CtrlL, PreviousLocation},
    {AltW, LongitudeWest},
    {AltE, LongitudeEast},
    {AltF, FlipHemisphere},
    {F1, MoreHelp},
    {ShiftF1, LessHelp},
    {F2, MorePanel},
    {ShiftF2, LessPanel},
    {F3, NextPlanetsMode},
    {F4, NextMessierMode},
    {F5, NextHorizonMode},
    {F6, ToggleEcliptic},
    {F7, NextGridMode},
    {F12, NextStarLabelLevelOn},
    {ShiftF8, NextStarLabelLevel},
    {F9, NextConLabelMode},
    {F10, ToggleConLines},
    {'C', FewerConLines},
    {'K', PreviousMilkyWay},
    {AltK, NextMilkyBright},
    {CtrlK, NextMilkyFaint},
    {'o', NextOutlines},
    {'O', NextOutlineColour},
    {'.', ToggleInverseText},
    {'/', NextTextColour},
    {'=', ToggleClock24},
    {F11, NextMouseLevel},
    {AltF1, ReduceLayers},
    {AltF2, ReduceLayersAndFigures},
    {AltF3, NextBackground},
    {AltF4, ToggleTwilight},
    {AltF5, TogglePointer},
    {AltF6, TogglePrecession},
    {AltF7, TogglePrintPort},
    {AltF8, ToggleLineFeeds},
    {AltF10, NextAspect},
    {'T', nullptr},          // one minute earlier
    {AltT, nullptr},         // 0.1 minute later
    {CtrlT, nullptr},        // 0.1 minute earlier
    {'H', nullptr},          // one hour earlier
    {'D', nullptr},          // one day earlier
    {'M', nullptr},          // one month earlier
    {AltJ, nullptr},         // ten years later
    {CtrlJ, nullptr},        // ten years earlier
    {'J', nullptr},          // a century earlier
    {'u', nullptr},          // a millennium later
    {'U', nullptr},          // a millennium earlier
    {Tab, nullptr},          // next sunrise or sunset
    {ShiftTab, nullptr},     // previous sunrise or sunset
    {'a', nullptr},          // Auto on or off
    {'A', nullptr},          // Auto direction
    {AltA, nullptr},         // Auto steps minutes or days
    {'r', nullptr},          // real-time mode
    {'R', nullptr},          // one sidereal day per Auto step
    {'v', nullptr},          // daylight saving by rule
    {'V', nullptr},          // daylight saving forced
    {')', nullptr},          // load slot 0
    {'!', nullptr},          // load slot 1
    {'@', nullptr},          // load slot 2
    {'#', nullptr},          // load slot 3
    {'$', nullptr},          // load slot 4
    {'%', nullptr},          // load slot 5
    {'^', nullptr},          // load slot 6
    {'&', nullptr},          // load slot 7
    {'*', nullptr},          // load slot 8
    {'(', nullptr},          // load slot 9
    {'f', nullptr},          // Find
    {LeftButton, nullptr},   // centre on the pointer
    {RightButton, nullptr},  // back to the view before the last click
    {'p', nullptr},          // print
    {Space, ToggleTurbo},
    {Home, HomePrefix},
    {End, EndPrefix},
    // Enter is replaced by LastKey before either table is searched; the entry only keeps
    // a stored LastKey of 13 (from a slot file) from repeating itself.
    {Enter, nullptr},
    {Esc, Quit},
    {'q', Quit},
    {'Q', Quit},
};

static_assert(std::size(kPrefixTable) == 19);
static_assert(std::size(kPlainTable) == 105);

}  // namespace

std::span<const CommandEntry> PrefixTable() {
  return kPrefixTable;
}
std::span<const CommandEntry> PlainTable() {
  return kPlainTable;
}

}  // namespace caelorim
