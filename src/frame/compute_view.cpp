/*
 * Gathers what the view computation needs from the program's settings, live values, display kind
 * and view frame into plain records, and runs one view recomputation. ViewScalingFrom is the
 * single place the zoom factor, aspect factor and display aspect are put together, so
 * ViewInputsFrom and PointingViewFrom always carry the same scale. ComputeView(Program&) hands the
 * time, frame and basis records, the view inputs and the two pass flags to the lower ComputeView.
 * It then rebuilds the horizon circle when needed and, in precise mode, moves the stars to the new
 * date.
 */
#include "frame/compute_view.hpp"

#include "frame/chart/horizon.hpp"

namespace caelorim {

double DisplayAspectFor(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Ega:
      return 1.37;
    case DisplayKind::Cga:
      return 2.4;
    case DisplayKind::Hercules:
      return 1.5517;
    default:
      // Every kind not listed, such as VGA and SVGA, divides rows by 1.
      return 1.0;
  }
}

TimePlace TimePlaceFrom(const SettingsBlock& settings, const LiveSettings& live) {
  TimePlace place;
  place.Longitude = live.Longitude;
  place.TimeZone = live.TimeZone;
  place.DstRule = settings.DstRule;
  place.DstAuto = settings.DstAuto;
  place.DstForced = settings.DstForced;
  return place;
}

ViewScaling ViewScalingFrom(const Program& p) {
  return ViewScaling{p.live.ZoomFactor, p.live.AspectFactor, DisplayAspectFor(p.display.Kind)};
}

ViewInputs ViewInputsFrom(const Program& p) {
  ViewInputs in;
  in.Dir = p.live.Dir;
  in.Elev = p.live.Elev;
  in.Latitude = p.live.Latitude;
  in.scaling = ViewScalingFrom(p);
  in.Mirror = p.settings.Mirror;
  in.PrecessFlag = p.settings.PrecessFlag;
  in.HorizonMode = p.settings.HorizonMode;
  in.place = TimePlaceFrom(p.settings, p.live);
  return in;
}

PointingView PointingViewFrom(const Program& p) {
  PointingView v;
  v.viewDir = p.viewFrame.viewDir;
  v.viewUp = p.viewFrame.viewUp;
  v.viewLeft = p.viewFrame.viewLeft;
  v.CentreX = p.geometry.CentreX;
  v.CentreY = p.geometry.CentreY;
  v.scaling = ViewScalingFrom(p);
  v.Inflate = p.settings.Inflate != 0;
  v.PrecessFlag = p.settings.PrecessFlag != 0;
  v.Centuries2000 = p.timeValues.Centuries2000;
  // Only in precise mode does the view get ToDate; the pointer refers into p, so the returned view
  // must not be used after p's precise record changes or goes.
  if (p.precise.On) v.ToDate = &p.precise.view.sky.ToDate;
  return v;
}

ViewUpdate ComputeView(Program& p) {
  const ViewUpdate update = ComputeView(
      p.time, p.timeValues, p.viewFrame, p.viewBasis, ViewInputsFrom(p), p.flags.FrameDirty != 0,
      p.flags.ViewUpdateLevel, p.precise.On ? &p.precise.view : nullptr);
  // The circle follows the frame only while the horizon is shown; the horizon key rebuilds
  // it when the layer comes back on.
  if (update.FrameRebuilt && p.settings.HorizonMode != 0) BuildHorizon(p);
  // The star motion time is the precise sky's TtDays in years of 365.25 days; for example 730.5
  // days moves the stars by 2.0 years.
  if (p.precise.On) {
    MoveStars(p.stars, p.precise.motions, p.precise.view.sky.TtDays / 365.25, p.precise.movedStars);
  }
  return update;
}

}  // namespace caelorim
