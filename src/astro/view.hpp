#pragma once
// The observer's frame and the chart axes as float unit vectors in the equatorial frame of
// 2000, and the nine 16-bit words through which every sky vector is projected.
#include <cstdint>

#include "astro/sky_time.hpp"

namespace caelorim {

struct Vec3f {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

inline Vec3f SetVec(float x, float y, float z) {
  return Vec3f{x, y, z};
}
inline Vec3f NegateVec(const Vec3f& v) {
  return Vec3f{-v.x, -v.y, -v.z};
}

// Row-major rotation, applied as x' = row 0 . v, ...
using Rotation = double[3][3];

struct PreciseView;

struct ViewFrame {
  Vec3f zenith, northPoint, eastPoint;          // rebuilt when the time or the place changed
  Vec3f azimuthDir, viewDir, viewUp, viewLeft;  // rebuilt when the view turned
};

struct ViewBasis {
  int16_t RightX = 0, RightY = 0, RightZ = 0;
  int16_t DownX = 0, DownY = 0, DownZ = 0;
  int16_t DepthX = 0, DepthY = 0, DepthZ = 0;
  uint16_t MinDepth = 0;
};

// How large the chart is drawn: the zoom, the aspect setting and the display's pixel shape.
// The projection divides rows by DisplayAspect; pointing back at the sky multiplies them.
struct ViewScaling {
  float ZoomFactor = 1.0f, AspectFactor = 1.0f;
  double DisplayAspect = 1.0;  // 1.37 EGA, 2.4 CGA, 1.5517 Hercules
};

// The settings that the view reads, gathered by the caller (see ViewInputsFrom).
struct ViewInputs {
  float Dir = 180.0f, Elev = 45.0f;
  float Latitude = 0.0f;
  ViewScaling scaling;
  int8_t Mirror = 0, PrecessFlag = 1, HorizonMode = 0;
  TimePlace place;
};

// cos(a) P + sin(a) Q, a in radians; double sines, each component rounded to float.
Vec3f CombineVec(double angle, const Vec3f& p, const Vec3f& q);
// The same with a in degrees, reduced by quarter turns first.
Vec3f RotateToward(float angleDegrees, Vec3f p, Vec3f q);
// The scales of the projection words across and down (pixels per 2^-4 of a unit vector):
// what the zoom and the aspect ask for, and what the words carry. At the largest zooms with
// a tall aspect (or the printer's enlarged scale) a scale would pass 32767 and wrap the
// words; it is held at 32767 instead, so the chart comes out slightly smaller than asked
// for but whole. Whatever turns chart pixels back into the sky must use the drawn scales.
struct ViewScale {
  float askedX = 0.0f, askedY = 0.0f;
  float drawnX = 0.0f, drawnY = 0.0f;
};
ViewScale ViewScaleFor(const ViewScaling& scaling);

// The nine projection words from the chart axes and the scale.
void MakeViewBasis(ViewBasis& basis, Vec3f left, Vec3f up, Vec3f dir, const ViewScaling& scaling);

// What ComputeView did, so that the caller can rebuild what hangs on the frame (the
// horizon circle) when the frame was rebuilt.
struct ViewUpdate {
  bool FrameRebuilt = false;
  bool AxesRebuilt = false;
  bool BasisRebuilt = false;
};

// Recomputes what the flags ask for: with frameDirty the time values and the observer's
// frame, with level >= 2 the chart axes, with level >= 1 the words. Clamps the year to
// -30000..30000 first (recomputing the time values when it had to). With a precise view
// (the chart's precise mode) the frame is the precise sky's, recomputed with it, and the
// words of its grid and ecliptic come with the chart's.
ViewUpdate ComputeView(SkyTime& time, TimeValues& timeValues, ViewFrame& frame, ViewBasis& basis,
                       const ViewInputs& in, bool frameDirty, int viewUpdateLevel,
                       PreciseView* precise = nullptr);

}  // namespace caelorim
