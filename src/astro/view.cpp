/*
 * Builds the chart's projection in three tiers that ComputeView runs according to its flags. The
 * observer's frame (zenith, north and east points) comes from latitude, sidereal angle and time,
 * or from the precise sky. The chart axes come from that frame, the view direction and the
 * elevation. The nine 16-bit words come from the axes and the zoom. Each tier reads what the one
 * before it left in ViewFrame, so raising only the lower levels relies on a frame and axes that
 * are still current. RotateToward and CombineVec turn angles into vectors, and ViewScaleFor and
 * ScaledWord turn unit axes into bounded words.
 */
#include "astro/view.hpp"

#include <cmath>
#include <cstdint>

#include "astro/precession.hpp"
#include "astro/precise_sky.hpp"

namespace caelorim {

namespace {

constexpr double kDegreesToRadians = 0.0174532925199;

// trunc toward zero of a scaled component. The scales are limited to a word (below), so
// the value fits; the limits only guard against a component a hair above 1.
int16_t ScaledWord(double value) {
  const double t = std::trunc(value);
  // The negated test also sends a NaN to -32768, since every comparison with NaN is false.
  if (!(t > -32768.0)) return -32768;
  if (t > 32767.0) return 32767;
  return static_cast<int16_t>(t);
}

}  // namespace

Vec3f CombineVec(double angle, const Vec3f& p, const Vec3f& q) {
  const double c = std::cos(angle), s = std::sin(angle);
  return Vec3f{static_cast<float>(c * p.x + s * q.x), static_cast<float>(c * p.y + s * q.y),
               static_cast<float>(c * p.z + s * q.z)};
}

Vec3f RotateToward(float a, Vec3f p, Vec3f q) {
  // One wrap each way brings an angle from -360..720 into 0..360; Dir 0 minus 90 gives -90, which
  // becomes 270.
  if (a < 0.0f) a += 360.0f;
  if (a > 360.0f) a -= 360.0f;
  // Quarter turns first, so that the remaining angle stays below 90 degrees.
  for (int i = 0; i < 3 && a >= 90.0f; ++i) {
    // Each quarter turn maps (P, Q) to (Q, -P), because cos(a+90)P + sin(a+90)Q equals cos(a)Q +
    // sin(a)(-P); for a = 200, two turns leave 20 degrees between -P and -Q.
    const Vec3f oldP = p;
    p = q;
    q = NegateVec(oldP);
    a -= 90.0f;
  }
  return CombineVec(a * kDegreesToRadians, p, q);
}

ViewScale ViewScaleFor(const ViewScaling& scaling) {
  ViewScale s;
  // Rows are divided by the pixel shape so a circle stays round; at zoom 1 on EGA, askedY is 4800
  // / 1.37, about 3503.6, before AspectFactor scales it.
  s.askedX = scaling.ZoomFactor * 4800.0f;
  s.askedY = scaling.ZoomFactor * 4800.0f;
  if (scaling.DisplayAspect != 1.0) s.askedY = static_cast<float>(s.askedY / scaling.DisplayAspect);
  s.askedY = s.askedY * scaling.AspectFactor;
  // Capping at 32767 keeps a unit component times the scale inside a word, so ScaledWord only
  // clamps rounding overshoot.
  s.drawnX = std::fmin(s.askedX, 32767.0f);
  s.drawnY = std::fmin(s.askedY, 32767.0f);
  return s;
}

void MakeViewBasis(ViewBasis& basis, Vec3f left, Vec3f up, Vec3f dir, const ViewScaling& scaling) {
  const ViewScale scale = ViewScaleFor(scaling);
  const float sx = scale.drawnX, sy = scale.drawnY;
  // Products of two floats are exact in double; only the truncation rounds.
  basis.RightX = ScaledWord(-static_cast<double>(left.x) * sx);
  basis.RightY = ScaledWord(-static_cast<double>(left.y) * sx);
  basis.RightZ = ScaledWord(-static_cast<double>(left.z) * sx);
  basis.DownX = ScaledWord(-static_cast<double>(up.x) * sy);
  basis.DownY = ScaledWord(-static_cast<double>(up.y) * sy);
  basis.DownZ = ScaledWord(-static_cast<double>(up.z) * sy);
  // Depth ignores the zoom and uses the run-time vector length, so the depth word keeps the same
  // scale at every zoom.
  basis.DepthX = ScaledWord(32760.0 * dir.x);
  basis.DepthY = ScaledWord(32760.0 * dir.y);
  basis.DepthZ = ScaledWord(32760.0 * dir.z);
}

ViewUpdate ComputeView(SkyTime& time, TimeValues& timeValues, ViewFrame& frame, ViewBasis& basis,
                       const ViewInputs& in, bool frameDirty, int viewUpdateLevel,
                       PreciseView* precise) {
  ViewUpdate done;
  // A clamped year changes the time values, so they are recomputed even when the frame is not
  // dirty.
  if (time.Year < -30000) {
    time.Year = -30000;
    timeValues = ComputeTime(time, in.place);
  } else if (time.Year > 30000) {
    time.Year = 30000;
    timeValues = ComputeTime(time, in.place);
  }

  if (frameDirty && precise) {
    timeValues = ComputeTime(time, in.place);
    // The new sky is built from the old one and the assignment overwrites Generation, so the count
    // is read first and written back one higher.
    const uint32_t generation = precise->sky.Generation + 1;
    precise->sky =
        ComputePreciseSky(timeValues.Centuries2000, in.Latitude, in.place.Longitude, &precise->sky);
    precise->sky.Generation = generation;
    frame.zenith = precise->sky.zenith;
    frame.northPoint = precise->sky.northPoint;
    frame.eastPoint = precise->sky.eastPoint;
    done.FrameRebuilt = true;
  } else if (frameDirty) {
    timeValues = ComputeTime(time, in.place);
    // The zenith is (cos phi cos lst, cos phi sin lst, sin phi) and the north point is that turned
    // 90 degrees toward the pole; at latitude 0 the north point is (0, 0, 1).
    const double phi = in.Latitude * kDegreesToRadians;
    const double lst = timeValues.SiderealAngle;
    const double cphi = std::cos(phi), sphi = std::sin(phi);
    const double cl = std::cos(lst), sl = std::sin(lst);
    frame.zenith = Vec3f{static_cast<float>(cphi * cl), static_cast<float>(cphi * sl),
                         static_cast<float>(sphi)};
    frame.northPoint = Vec3f{static_cast<float>(-sphi * cl), static_cast<float>(-sphi * sl),
                             static_cast<float>(cphi)};
    frame.eastPoint = Vec3f{static_cast<float>(-sl), static_cast<float>(cl), 0.0f};
    const double t = timeValues.Centuries2000;
    // Precession is applied only beyond a quarter century from 2000, that is more than 25 years
    // either way.
    if (in.PrecessFlag && std::fabs(t) > 0.25) {
      frame.zenith = PrecessVector(frame.zenith, t);
      frame.northPoint = PrecessVector(frame.northPoint, t);
      frame.eastPoint = PrecessVector(frame.eastPoint, t);
    }
    done.FrameRebuilt = true;
  }

  if (viewUpdateLevel >= 2) {
    frame.azimuthDir = RotateToward(in.Dir, frame.northPoint, frame.eastPoint);
    frame.viewDir = CombineVec(in.Elev * kDegreesToRadians, frame.azimuthDir, frame.zenith);
    // This equals -sin(E) A + cos(E) Z, which is perpendicular to viewDir; at elevation 90 the
    // view is the zenith and up is -azimuthDir.
    frame.viewUp = CombineVec((90.0f - in.Elev) * kDegreesToRadians, NegateVec(frame.azimuthDir),
                              frame.zenith);
    frame.viewLeft = RotateToward(in.Dir - 90.0f, frame.northPoint, frame.eastPoint);
    // Negating only the left axis reverses the chart across, leaving up and depth as they are.
    if (in.Mirror) frame.viewLeft = NegateVec(frame.viewLeft);
    done.AxesRebuilt = true;
  }

  // Level 1 alone reuses the stored axes, which is enough after a change of zoom or aspect.
  if (viewUpdateLevel >= 1) {
    MakeViewBasis(basis, frame.viewLeft, frame.viewUp, frame.viewDir, in.scaling);
    if (precise) {
      // A point p of the grid (equator of date) stands at ToDate^T p in the chart's frame,
      // so it projects through the axes carried by ToDate; the ecliptic likewise.
      const Rotation& g = precise->sky.ToDate;
      MakeViewBasis(precise->gridBasis, Rotate(g, frame.viewLeft), Rotate(g, frame.viewUp),
                    Rotate(g, frame.viewDir), in.scaling);
      const Rotation& e = precise->sky.EclipticOfDate;
      MakeViewBasis(precise->eclipticBasis, RotateBack(e, frame.viewLeft),
                    RotateBack(e, frame.viewUp), RotateBack(e, frame.viewDir), in.scaling);
    }
    done.BasisRebuilt = true;
  }
  return done;
}

}  // namespace caelorim
