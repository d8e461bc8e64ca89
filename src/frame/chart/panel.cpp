/*
 * Links the information panel and the pointer read-out to the program's records. DrawReadout polls
 * the mouse, turns the pointer into a sky direction and gives the read-out code a callback,
 * IdentifyPointedObject, which looks for a body, then a star, then a Messier object. DrawPanel
 * copies settings and live values into PanelInputs and gives the panel two hooks: one draws the
 * help column, the other runs the read-out into the canvas.
 */
#include "frame/chart/panel.hpp"

#include "astro/nearest_body.hpp"
#include "frame/chart/context.hpp"
#include "frame/compute_view.hpp"
#include "frame/pointer.hpp"
#include "render/nearest_object.hpp"
#include "ui/help_column.hpp"

namespace caelorim {

PointedObject IdentifyPointedObject(const Program& p) {
  const PointingState& at = p.pointing;
  if (p.settings.PlanetsMode != 0) {
    // Bodies come first: any body NearestBody finds is returned before the stars are searched.
    const int body = NearestBody(at.PointedX, at.PointedY, p.bodies.BodyScreen);
    if (body != kNoBody) return {PointedObject::Body, body};
  }
  const ChartPlacement chart{p.viewBasis, p.geometry, p.settings.Inflate != 0};
  const int star = NearestStar(at, p.pointer.PointerOnDot != 0, p.settings.StarCount, chart,
                               ChartStars(p).builtIn);
  // Star record 0 means no star was found, so the Messier search decides, and its own 0 also means
  // nothing.
  if (star != 0) return {PointedObject::Star, star};
  return {PointedObject::Messier, NearestMessier(at, chart)};
}

void DrawReadout(Program& p, platform::Pc& pc) {
  const auto [x, y] = PollMouse(p.pointer, p.display.Kind, pc);
  // The pointer's window coordinates are shifted by the window's left and top edges into canvas
  // coordinates before pointing at the sky.
  PointToSky(p.pointing, static_cast<int16_t>(x + p.geometry.WindowLeft),
             static_cast<int16_t>(y + p.geometry.WindowTop), PointingViewFrom(p));
  const ReadoutSettings s{p.settings.MouseLevel, p.settings.TextColour,
                          p.settings.InverseText != 0};
  const bool toScreen = p.display.StripToScreen != 0;
  // Lines are drawn only when a read-out level is set and PointerRA is zero or more.
  const bool drawsLines = s.mouseLevel != 0 && p.pointing.PointerRA >= 0.0;
  // The lines may run under the pointer's cross: keep its saved pixels true to the screen.
  if (toScreen && drawsLines) HidePointer(p, pc);
  DrawReadout(p.canvas, p.pen, p.geometry, p.penPoints,
              ReadoutTarget{pc, p.display.Kind, p.display.StripToScreen}, s, p.pointing,
              p.viewFrame, [&p] { return IdentifyPointedObject(p); });
  if (toScreen && drawsLines) ShowPointer(p, pc);
}

namespace {

// Flags stored as small integers become bools here. Daylight saving is worked out afresh from the
// year, the day of the year and the place on every panel draw.
PanelInputs PanelInputsFrom(const Program& p) {
  const SettingsBlock& s = p.settings;
  PanelInputs in;
  in.time = p.time;
  in.PanelLevel = s.PanelLevel;
  in.TextColour = s.TextColour;
  in.InverseText = s.InverseText != 0;
  in.TurboOn = s.TurboOn != 0;
  in.RealTime = s.RealTime != 0;
  in.SiderealRun = s.SiderealRun != 0;
  in.Clock24 = s.Clock24 != 0;
  in.daylightSaving =
      DaylightSaving(p.time.Year, p.timeValues.DayOfYear, TimePlaceFrom(p.settings, p.live));
  in.LocationIndex = s.LocationIndex;
  in.LocationValid = s.LocationValid != 0;
  in.Latitude = p.live.Latitude;
  in.Longitude = p.live.Longitude;
  in.StarCount = s.StarCount;
  in.Zoom = p.live.Zoom;
  in.Dir = p.live.Dir;
  in.Elev = p.live.Elev;
  in.AutoTSpeed = p.live.AutoTSpeed;
  in.AutoDSpeed = s.AutoDSpeed;
  in.AutoDir = s.AutoDir != 0;
  in.AutoType = s.AutoType != 0;
  in.PrintPort = s.PrintPort;
  in.LineFeeds = s.LineFeeds != 0;
  in.PrecessFlag = s.PrecessFlag != 0;
  in.Background = s.Background;
  in.Twilight = s.Twilight != 0;
  in.startupPhase = p.flags.StartupPhase != 0;
  in.colourMemoryShort = p.display.ColourMemoryShort != 0;
  return in;
}

}  // namespace

void DrawPanel(Program& p, platform::Pc& pc) {
  const PanelInputs in = PanelInputsFrom(p);
  PanelHooks hooks;
  hooks.helpColumn = [&p] {
    DrawHelpColumn(p.canvas, p.pen, p.geometry, p.penPoints, p.display.Kind, p.settings.HelpLevel,
                   p.settings.InverseText != 0, p.settings.TextColour);
  };
  hooks.readout = [&p, &pc] {
    // The panel's read-out must go into the canvas and not onto the screen, so StripToScreen is
    // cleared before the call.
    p.display.StripToScreen = 0;
    DrawReadout(p, pc);
  };
  DrawPanel(p.canvas, p.pen, p.geometry, p.penPoints, in, hooks);
}

}  // namespace caelorim
