// The dispatcher's two tables. A null command is a code the program recognises that has
// no command of its own (Enter).
#include "frame/commands/find.hpp"
#include "frame/commands/keys.hpp"
#include "frame/commands/print.hpp"
#include "frame/commands/time.hpp"
#include "frame/dispatcher.hpp"
#include "frame/slot_files.hpp"

namespace caelorim {

namespace {

using namespace keys;

// Searched before the plain table for the same code; each of these 19 commands receives
// call.prefix, filled from PrefixMode, so Home then 'z' sets the zoom to 5. Since a code sits in
// one table only, a match here leaves the plain search empty and sets noPlainMark, and the call
// still redraws because noPrefixMark stays false.
constexpr CommandEntry kPrefixTable[] = {
    {Up, ElevationUp},     {Down, ElevationDown}, {'z', ZoomIn},         {'b', MoreStars},
    {'l', ChooseLocation}, {AltN, LatitudeNorth}, {AltS, LatitudeSouth}, {F8, NextStarLabelMode},
    {'c', MoreConLines},   {'k', NextMilkyWay},   {'t', MinuteLater},    {'h', HourLater},
    {'d', DayLater},       {'m', MonthLater},     {'y', YearLater},      {'Y', YearEarlier},
    {'j', CenturyLater},   {'>', AutoFaster},     {'<', AutoSlower},
};

// Searched after the prefix table by a linear find, so a duplicated code would run only its first
// entry. The Ctrl and Alt forms of the arrows share one command each. The ten shifted digit
// symbols load slots 0 to 9 through LoadSlotKey, pairing with the digit keys the dispatcher sends
// to SaveSlotCommand. Home and End sit here, so they run after PrefixMode has been cleared for
// this call and their prefix holds until the next command.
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
    {'T', MinuteEarlier},
    {AltT, TenthMinuteLater},
    {CtrlT, TenthMinuteEarlier},
    {'H', HourEarlier},
    {'D', DayEarlier},
    {'M', MonthEarlier},
    {AltJ, DecadeLater},
    {CtrlJ, DecadeEarlier},
    {'J', CenturyEarlier},
    {'u', MillenniumLater},
    {'U', MillenniumEarlier},
    {Tab, NextSunriseSunset},
    {ShiftTab, PreviousSunriseSunset},
    {'a', ToggleAuto},
    {'A', ToggleAutoDirection},
    {AltA, ToggleAutoType},
    {'r', ToggleRealTime},
    {'R', ToggleSiderealRun},
    {'v', ToggleDstAuto},
    {'V', ToggleDstForced},
    {')', LoadSlotKey<0>},
    {'!', LoadSlotKey<1>},
    {'@', LoadSlotKey<2>},
    {'#', LoadSlotKey<3>},
    {'$', LoadSlotKey<4>},
    {'%', LoadSlotKey<5>},
    {'^', LoadSlotKey<6>},
    {'&', LoadSlotKey<7>},
    {'*', LoadSlotKey<8>},
    {'(', LoadSlotKey<9>},
    {'f', FindObject},
    {LeftButton, CentreOnPointer},
    {RightButton, RestoreSavedView},
    {'p', PrintChart},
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

// These counts match the numbers stated in the dispatcher header; adding or removing an entry
// means changing the assertion as well.
static_assert(std::size(kPrefixTable) == 19);
static_assert(std::size(kPlainTable) == 105);

}  // namespace

// The spans view static arrays, so they stay valid for the whole run and need no copying.
std::span<const CommandEntry> PrefixTable() {
  return kPrefixTable;
}
std::span<const CommandEntry> PlainTable() {
  return kPlainTable;
}

}  // namespace caelorim
