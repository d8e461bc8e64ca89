/*
 * Centres the chart on a found object, on the sky under the pointer, or back on the saved view.
 * CentreOnVector is the shared step: while the target lies below the horizon it advances the clock
 * an hour at a time, recomputing the view each time, for up to a day. It then turns direction and
 * elevation toward the target and returns a status that FindStatus keeps. FindObject first stops
 * the Auto, real-time and sidereal runs, then maps the picked code to a body, constellation,
 * Messier object or star.
 */
#include "frame/commands/find.hpp"

#include "astro/centring.hpp"
#include "catalog/names.hpp"
#include "catalog/star_catalogue.hpp"
#include "frame/chart/bodies.hpp"
#include "frame/chart/context.hpp"
#include "frame/commands/keys.hpp"
#include "frame/commands/support.hpp"
#include "frame/compute_view.hpp"
#include "frame/pointer.hpp"
#include "frame/program.hpp"
#include "frame/screen_lists.hpp"

namespace caelorim {

namespace {

// One day of one-hour steps.
constexpr int kHourSteps = 24;

// Find codes.
constexpr int kLastBody = 10;
// Code ranges: bodies from 0 to 10, constellations from 25, Messier objects from 125, and stars by
// rank from 250.
constexpr int kFirstConstellation = 25;
constexpr int kFirstMessier = 125;
constexpr int kFirstStar = 250;

void EndTurboFor(SettingsBlock& s, uint16_t code) {
  // TURBO ends only when it was started with this command's key.
  if (s.TurboKey == static_cast<int16_t>(code)) s.TurboOn = 0;
}

}  // namespace

uint8_t CentreOnVector(Program& p, const SkyVector& v) {
  const Vec3f t = TargetDirection(v);
  // The status is 0 when the target is already up, 2 when it rose after hour steps, and 1 when it
  // never rose within the day.
  uint8_t result = 0;
  int hours = 0;
  // A negative dot product with the zenith puts the target below the horizon.
  double s = DotVec(p.viewFrame.zenith, t);
  while (s < 0.0 && hours < kHourSteps) {
    p.flags.FrameDirty = 1;
    p.flags.ViewUpdateLevel = 2;
    ++hours;
    p.time.Hour = static_cast<int16_t>(p.time.Hour + 1);
    NormaliseHours(p.time);
    ComputeView(p);
    s = DotVec(p.viewFrame.zenith, t);
    result = 2;
  }
  double altitude = AltitudeDegrees(s);
  // Only the count decides: a target that comes up on the last step still counts as never
  // rising, and the clock goes back a whole day.
  if (hours == kHourSteps) {
    // For example, starting at 21h with a target that never rises, 24 steps reach 21h the next
    // day, and this takes the clock back to 21h on the first day with elevation 0.
    p.time.Hour = static_cast<int16_t>(p.time.Hour - kHourSteps);
    NormaliseHours(p.time);
    altitude = 0.0;
    result = 1;
  }
  p.live.Dir = CentreAzimuth(t, p.viewFrame, result == 1);
  p.live.Elev = static_cast<float>(altitude);
  ++p.flags.CentreCount;
  return result;
}

void FindObject(Program& p, platform::Pc& pc, CommandCall&) {
  SettingsBlock& s = p.settings;
  EndTurboFor(s, 'f');
  s.AutoOn = 0;
  s.RealTime = 0;
  s.SiderealRun = 0;

  const int code = PickFindObject(p, pc);
  ShowPrompt(p, pc, p.geometry.HalfWidth - 88, p.geometry.BottomTextRow + 16,
             "Now Searching for Object", 24);

  if (code >= 0 && code <= kLastBody) {
    // A body can be found even with the planet layer off. Mode 2 is switched on and the bodies are
    // placed at once, so the vector is for the current instant before centring.
    if (s.PlanetsMode == 0) {
      s.PlanetsMode = 2;
      PlaceBodyNow(p, code);
    }
    p.flags.FindStatus = CentreOnVector(p, p.bodies.BodyVector[code]);
  } else if (code >= kFirstConstellation && code < kFirstConstellation + kConstellationCount) {
    p.flags.FindStatus =
        CentreOnVector(p, ConstellationTable[code - kFirstConstellation].LabelPoint);
    s.ConLabels = 1;
  } else if (code >= kFirstMessier && code <= kFirstMessier + kMessierRecordCount) {
    p.flags.FindStatus = CentreOnVector(p, MessierTable[code - kFirstMessier].Position);
    if (s.MessierMode < 2) s.MessierMode = 2;
  } else if (code >= kFirstStar && code < kFirstStar + kBuiltInStars) {
    const int rank = code - kFirstStar;
    // The star's vector comes from the chart's stars, which are the moved ones in the precise
    // mode, and is kept as the pointing target.
    p.pointing.TargetVector = ChartStars(p).builtIn[rank];
    p.flags.FindStatus = CentreOnVector(p, p.pointing.TargetVector);
    // The Find label marks the star only when it rose. A star that never rises leaves MarkedStar
    // as it was.
    if (p.flags.FindStatus != 1) p.flags.MarkedStar = static_cast<uint16_t>(rank + 1);
  }
}

void CentreOnPointer(Program& p, platform::Pc& pc, CommandCall&) {
  SettingsBlock& s = p.settings;
  EndTurboFor(s, keys::LeftButton);
  // The view before centring is saved for RestoreSavedView. Direction and elevation are truncated
  // toward zero to whole numbers.
  p.centring.SavedElev = static_cast<int16_t>(p.live.Elev);
  p.centring.SavedDir = static_cast<int16_t>(p.live.Dir);
  // With the read-out on, every pass has already pointed at the sky under the pointer.
  if (s.MouseLevel == 0) {
    PollMouse(p.pointer, p.display.Kind, pc);
    PointToSky(p.pointing, static_cast<int16_t>(p.pointer.PointerX + p.geometry.WindowLeft),
               static_cast<int16_t>(p.pointer.PointerY + p.geometry.WindowTop),
               PointingViewFrom(p));
  }
  p.flags.FindStatus = CentreOnVector(p, p.pointing.TargetVector);
}

void RestoreSavedView(Program& p, platform::Pc&, CommandCall&) {
  EndTurboFor(p.settings, keys::RightButton);
  // Only direction and elevation come back. A clock that the centring advanced stays advanced.
  p.live.Elev = p.centring.SavedElev;
  p.live.Dir = p.centring.SavedDir;
}

}  // namespace caelorim
