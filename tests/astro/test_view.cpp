/*
 * Tests the sky view: ComputeView builds the observer's frame (zenith, north and east points, view
 * direction, left and up) from time and inputs, then turns it into integer basis words through
 * MakeViewBasis, with RotateToward turning vectors by an angle. The level argument chooses how
 * much is redone: level 0 only the frame and only when dirty, level 1 just rescales the words on
 * the kept frame and axes, level 2 also turns the view axes. Precession of the frame and clamping
 * of the year are checked through the same entry point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/precession.hpp"
#include "astro/view.hpp"

namespace caelorim {
namespace {

// Exact float equality, for results that must come out bit for bit.
bool Same(const Vec3f& a, const Vec3f& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

void ExpectNear(const Vec3f& a, const Vec3f& b, float tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// One evening and one observer shared by every ComputeView test; Run's defaults (dirty, level 2)
// redo every stage.
struct Fixture {
  SkyTime time{1995, 6, 14, 22, 0.0f};
  TimeValues values;
  ViewFrame frame;
  ViewBasis basis;
  ViewInputs in;
  Fixture() {
    in.Latitude = 42.0f;
    in.place.Longitude = 83.7f;
    in.place.TimeZone = 5.0f;
  }
  ViewUpdate Run(bool dirty = true, int level = 2) {
    return ComputeView(time, values, frame, basis, in, dirty, level);
  }
};

TEST(ComputeView, NorthAtTheHorizon) {
  Fixture f;
  f.in.Dir = 0.0f;
  f.in.Elev = 0.0f;
  f.Run();
  ExpectNear(f.frame.viewDir, f.frame.northPoint, 1e-7f, "viewDir");
  ExpectNear(f.frame.viewLeft, NegateVec(f.frame.eastPoint), 1e-7f, "viewLeft");
  ExpectNear(f.frame.viewUp, f.frame.zenith, 1e-7f, "viewUp");
  // Right words: 4800 * ZoomFactor * eastPoint, truncated.
  EXPECT_EQ(f.basis.RightX, static_cast<int16_t>(std::trunc(4800.0 * f.frame.eastPoint.x)));
  EXPECT_EQ(f.basis.RightY, static_cast<int16_t>(std::trunc(4800.0 * f.frame.eastPoint.y)));
  EXPECT_EQ(f.basis.RightZ, 0);
  // Depth words use 32760 and ignore zoom; down words are the negated up axis (here the zenith)
  // scaled like the right words.
  EXPECT_EQ(f.basis.DepthZ, static_cast<int16_t>(std::trunc(32760.0 * f.frame.northPoint.z)));
  EXPECT_EQ(f.basis.DownZ, static_cast<int16_t>(std::trunc(-4800.0 * f.frame.zenith.z)));
}

TEST(ComputeView, FrameIsOrthonormalAndFollowsLatitude) {
  Fixture f;
  f.Run();
  const ViewFrame& v = f.frame;
  // The zenith's declination is the latitude; north, east and zenith are orthogonal.
  EXPECT_NEAR(std::asin(v.zenith.z) * 57.29577951, 42.0, 1e-4);
  auto dot = [](const Vec3f& a, const Vec3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  EXPECT_NEAR(dot(v.zenith, v.northPoint), 0.0f, 1e-6f);
  EXPECT_NEAR(dot(v.zenith, v.eastPoint), 0.0f, 1e-6f);
  EXPECT_NEAR(dot(v.viewDir, v.viewUp), 0.0f, 1e-6f);
  EXPECT_NEAR(dot(v.viewDir, v.viewLeft), 0.0f, 1e-6f);
  // Default view: south, 45 degrees up.
  EXPECT_NEAR(dot(v.viewDir, v.zenith), std::sin(0.785398f), 1e-6f);
  // Facing south, so the azimuth direction is exactly opposite the north point.
  EXPECT_NEAR(dot(v.azimuthDir, v.northPoint), -1.0f, 1e-6f);
}

TEST(ComputeView, ZenithView) {
  Fixture f;
  f.in.Elev = 90.0f;
  f.Run();
  ExpectNear(f.frame.viewDir, f.frame.zenith, 1e-7f, "viewDir");
  // Looking straight up, the screen's top points away from the azimuth direction.
  ExpectNear(f.frame.viewUp, NegateVec(f.frame.azimuthDir), 1e-7f, "viewUp");
}

TEST(RotateToward, OneCorrectionEachWay) {
  const Vec3f p{0.0f, 0.0f, 1.0f}, q{0.0f, 1.0f, 0.0f};
  // One wrap of 360 brings -10 and 350, or 370 and 10, to the same angle, so the results match to
  // the bit.
  EXPECT_TRUE(Same(RotateToward(-10.0f, p, q), RotateToward(350.0f, p, q)));
  EXPECT_TRUE(Same(RotateToward(370.0f, p, q), RotateToward(10.0f, p, q)));
  // 360 ends as three quarter turns and a 90-degree combination: the identity to within the
  // cosine of the rounded right angle.
  ExpectNear(RotateToward(360.0f, p, q), RotateToward(0.0f, p, q), 1e-11f, "360");
  EXPECT_TRUE(Same(RotateToward(0.0f, p, q), p));
  // Zero tolerance: right angles and half turns come out exact.
  ExpectNear(RotateToward(90.0f, p, q), q, 0.0f, "90");
  ExpectNear(RotateToward(180.0f, p, q), NegateVec(p), 0.0f, "180");
  // At 30 degrees the result is cos 30 along p plus sin 30 (0.5) along q.
  ExpectNear(RotateToward(30.0f, p, q), Vec3f{0.0f, 0.5f, 0.8660254f}, 1e-7f, "30");
  // Only one correction: -370 becomes -10, which is below 90 and combined as it is.
  ExpectNear(RotateToward(-370.0f, p, q), CombineVec(-10.0 * 0.0174532925199, p, q), 0.0f, "-370");
}

TEST(MakeViewBasis, ScalesPerDisplayAndAspect) {
  const Vec3f left{-1, 0, 0}, up{0, -1, 0}, dir{0, 0, 1};
  // Right words are 4800 * zoom; down words are 4800 * zoom * aspect / display, truncated: 4800 /
  // 1.37 = 3503.65 gives 3503, and 4800 * 6.5 * 1.25 = 39000 is held at 32767.
  struct Case {
    float zoom, aspect;
    double display;
    int right, down;
  } cases[] = {
      {1.0f, 1.0f, 1.0, 4800, 4800},      // zoom 10, VGA, aspect index 7
      {1.0f, 1.0f, 1.37, 4800, 3503},     // EGA: 3503.65
      {1.0f, 1.0f, 2.4, 4800, 2000},      // CGA
      {1.0f, 1.0f, 1.5517, 4800, 3093},   // Hercules: 3093.38
      {1.25f, 1.0f, 1.0, 6000, 6000},     // SVGA default zoom 12.5
      {1.0f, 0.78125f, 1.0, 4800, 3750},  // aspect index 0
      {6.5f, 1.0f, 1.0, 31200, 31200},    // largest zoom
      {6.5f, 1.25f, 1.0, 31200, 32767},   // too tall a scale is held at a word
  };
  for (const auto& c : cases) {
    ViewBasis b;
    MakeViewBasis(b, left, up, dir, {c.zoom, c.aspect, c.display});
    EXPECT_EQ(b.RightX, c.right) << c.zoom << " " << c.display;
    EXPECT_EQ(b.DownY, c.down) << c.zoom << " " << c.aspect << " " << c.display;
    // Depth stays 32760 at every zoom, aspect and display.
    EXPECT_EQ(b.DepthZ, 32760);
    EXPECT_EQ(b.RightY, 0);
  }
}

TEST(ComputeView, MirrorFlipsOnlyTheRightWords) {
  Fixture plain, mirrored;
  mirrored.in.Mirror = 1;
  plain.Run();
  mirrored.Run();
  EXPECT_EQ(mirrored.basis.RightX, -plain.basis.RightX);
  EXPECT_EQ(mirrored.basis.RightY, -plain.basis.RightY);
  EXPECT_EQ(mirrored.basis.RightZ, -plain.basis.RightZ);
  EXPECT_EQ(mirrored.basis.DownX, plain.basis.DownX);
  EXPECT_EQ(mirrored.basis.DownZ, plain.basis.DownZ);
  EXPECT_EQ(mirrored.basis.DepthY, plain.basis.DepthY);
}

TEST(ComputeView, LevelsOfWork) {
  Fixture f;
  f.Run();
  const ViewFrame before = f.frame;
  const ViewBasis words = f.basis;

  // Level 1 after a zoom: frame and axes kept, words scaled.
  f.time.Hour = 3;  // would move the frame if it were recomputed
  f.in.scaling.ZoomFactor = 2.0f;
  const ViewUpdate zoom = f.Run(false, 1);
  EXPECT_FALSE(zoom.FrameRebuilt);
  EXPECT_FALSE(zoom.AxesRebuilt);
  EXPECT_TRUE(zoom.BasisRebuilt);
  EXPECT_TRUE(Same(f.frame.viewDir, before.viewDir));
  // Doubling the zoom doubles the word to within one unit of truncation.
  EXPECT_NEAR(f.basis.RightX, 2 * words.RightX, 1);
  EXPECT_EQ(f.basis.DepthX, words.DepthX);

  // Level 2 without FrameDirty: the axes turn on the old frame.
  f.in.Dir = 90.0f;
  // Dir 90 turns the azimuth east, while the zenith keeps its old value even though the hour has
  // changed.
  f.Run(false, 2);
  EXPECT_TRUE(Same(f.frame.zenith, before.zenith));
  ExpectNear(f.frame.azimuthDir, before.eastPoint, 1e-7f, "azimuth east");

  // Level 0: nothing but the frame (when dirty).
  const ViewBasis kept = f.basis;
  f.in.scaling.ZoomFactor = 3.0f;
  // Level 0 without dirty does nothing; with dirty it rebuilds the frame for hour 3 but leaves the
  // words alone.
  f.Run(false, 0);
  EXPECT_EQ(f.basis.RightX, kept.RightX);
  f.Run(true, 0);
  EXPECT_FALSE(Same(f.frame.zenith, before.zenith));
  EXPECT_EQ(f.basis.RightX, kept.RightX);
}

TEST(ComputeView, PrecessesTheFrameOnlyBeyondAQuarterCentury) {
  struct Case {
    int year;
    bool precessed;
  } cases[] = {{2020, false}, {1980, false}, {2030, true}, {1970, true}, {2300, true}};
  for (const auto& c : cases) {
    Fixture on, off;
    on.time.Year = off.time.Year = static_cast<int16_t>(c.year);
    off.in.PrecessFlag = 0;
    on.Run();
    off.Run();
    // A precessed zenith is exactly PrecessVector applied to the unprecessed one, using the run's
    // own Centuries2000.
    EXPECT_EQ(!Same(on.frame.zenith, off.frame.zenith), c.precessed) << c.year;
    if (c.precessed) {
      EXPECT_TRUE(Same(on.frame.zenith, PrecessVector(off.frame.zenith, on.values.Centuries2000)))
          << c.year;
    }
  }
}

TEST(ComputeView, YearClampedToThirtyThousand) {
  Fixture f;
  f.time.Year = 30500;
  f.Run(false, 0);  // the clamp recomputes the time values even without FrameDirty
  EXPECT_EQ(f.time.Year, 30000);
  // (30000 - 2000) / 100 = 280 centuries; likewise -30000 gives -320.
  EXPECT_NEAR(f.values.Centuries2000, 280.0, 0.1);
  f.time.Year = -31000;
  f.Run();
  EXPECT_EQ(f.time.Year, -30000);
  EXPECT_NEAR(f.values.Centuries2000, -320.0, 0.1);
}

}  // namespace
}  // namespace caelorim
