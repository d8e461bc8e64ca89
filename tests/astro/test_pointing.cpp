// From a canvas point back to the sky: the chart centre, the edge of the hemisphere, the
// inflation table, the display's pixel shape, precession of the read-out, the altitude and
// the azimuth.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/pointing.hpp"
#include "astro/precession.hpp"

namespace caelorim {
namespace {

constexpr double kDeg = 57.29577951308232;

// A chart centred on RA 3h, Dec +20, north up, with the axes built by hand.
struct ViewFixture {
  PointingView view;
  ViewFixture() {
    const double ra = 45.0 / kDeg, dec = 20.0 / kDeg;
    view.viewDir = {static_cast<float>(std::cos(dec) * std::cos(ra)),
                    static_cast<float>(std::cos(dec) * std::sin(ra)),
                    static_cast<float>(std::sin(dec))};
    view.viewUp = {static_cast<float>(-std::sin(dec) * std::cos(ra)),
                   static_cast<float>(-std::sin(dec) * std::sin(ra)),
                   static_cast<float>(std::cos(dec))};
    // Left on the chart is toward increasing RA (east), as seen looking up.
    view.viewLeft = {static_cast<float>(-std::sin(ra)), static_cast<float>(std::cos(ra)), 0.0f};
    view.CentreX = 416;
    view.CentreY = 312;
  }
  PointingState At(int x, int y) const {
    PointingState s;
    PointToSky(s, static_cast<int16_t>(x), static_cast<int16_t>(y), view);
    return s;
  }
};

TEST(PointToSky, ChartCentreIsTheViewDirection) {
  ViewFixture f;
  const PointingState s = f.At(416, 312);
  EXPECT_EQ(s.PointedX, 416);
  EXPECT_EQ(s.PointedY, 312);
  EXPECT_EQ(s.TargetVector.X, static_cast<int16_t>(32760 * f.view.viewDir.x));
  EXPECT_EQ(s.TargetVector.Y, static_cast<int16_t>(32760 * f.view.viewDir.y));
  EXPECT_EQ(s.TargetVector.Z, static_cast<int16_t>(32760 * f.view.viewDir.z));
  EXPECT_NEAR(s.PointerRA, 3.0, 1e-4);
  EXPECT_NEAR(s.PointerDec, 20.0, 1e-4);
}

TEST(PointToSky, DirectionsAcrossAndDownTheChart) {
  ViewFixture f;
  // 150 pixels is half the hemisphere's radius at zoom factor 1: 30 degrees from the centre.
  // Up the chart is toward the pole; left is toward larger RA.
  const PointingState up = f.At(416, 312 - 150);
  EXPECT_NEAR(up.PointerDec, 50.0, 1e-3);
  EXPECT_NEAR(up.PointerRA, 3.0, 1e-3);
  const PointingState down = f.At(416, 312 + 150);
  EXPECT_NEAR(down.PointerDec, -10.0, 1e-3);
  const PointingState left = f.At(416 - 150, 312);
  const PointingState right = f.At(416 + 150, 312);
  EXPECT_GT(left.PointerRA, 3.0);
  EXPECT_LT(right.PointerRA, 3.0);
  EXPECT_NEAR(left.PointerRA - 3.0, 3.0 - right.PointerRA, 1e-3);
  // Every pointed direction has the run-time length.
  for (const PointingState& s : {up, down, left, right}) {
    const double x = s.TargetVector.X, y = s.TargetVector.Y, z = s.TargetVector.Z;
    const double len = std::sqrt(x * x + y * y + z * z);
    EXPECT_NEAR(len, 32760.0, 3.0);
  }
}

TEST(PointToSky, BeyondTheHemisphereIsOffTheSky) {
  struct Case {
    float zoomFactor;
    int dx;
    bool onSky;
  };
  const Case cases[] = {
      {1.0f, 299, true},  {1.0f, 300, false}, {1.0f, -300, false}, {2.0f, 599, true},
      {2.0f, 600, false}, {0.5f, 149, true},  {0.5f, 150, false},
  };
  for (const Case& c : cases) {
    ViewFixture f;
    f.view.scaling.ZoomFactor = c.zoomFactor;
    PointingState s;
    s.TargetVector = SkyVector{1, 2, 3};
    PointToSky(s, static_cast<int16_t>(416 + c.dx), 312, f.view);
    EXPECT_EQ(s.PointerRA >= 0.0, c.onSky) << c.zoomFactor << " " << c.dx;
    EXPECT_EQ(s.PointedX, 416 + c.dx);
    if (!c.onSky) {
      EXPECT_EQ(s.PointerRA, -1.0);
      EXPECT_EQ(s.TargetVector.X, 1);  // an off-sky point leaves the last direction
    }
  }
}

TEST(PointToSky, RowsOfTheDisplayAreStretchedBackToTheSphere) {
  // On EGA a point 100 rows below the centre counts as 137 rows of the sphere; CGA 2.4 and
  // Hercules 1.5517 likewise; the aspect setting divides.
  struct Case {
    double displayAspect;
    float aspectFactor;
    int rows;
    double sphereRows;
  };
  const Case cases[] = {
      {1.37, 1.0f, 100, 137.0},
      {2.4, 1.0f, 50, 120.0},
      {1.5517, 1.0f, 100, 155.17},
      {1.0, 1.25f, 125, 100.0},
  };
  for (const Case& c : cases) {
    ViewFixture f;
    f.view.scaling.DisplayAspect = c.displayAspect;
    f.view.scaling.AspectFactor = c.aspectFactor;
    const PointingState s = f.At(416, 312 + c.rows);
    // The declination below the centre tells the angle: asin(rows / 300).
    EXPECT_NEAR(s.PointerDec, 20.0 - std::asin(c.sphereRows / 300.0) * kDeg, 1e-3)
        << c.displayAspect;
  }
}

TEST(InverseInflation, PublishedEntriesAndTheWayInto) {
  EXPECT_EQ(InverseInflation[0], 29897);
  EXPECT_EQ(InverseInflation[40], 28319);
  EXPECT_EQ(InverseInflation[79], 24065);
  EXPECT_EQ(InverseInflation[80], 23936);
  EXPECT_EQ(InverseInflation[139], 20066);
  struct Case {
    double rho;
    int index;
  };
  const Case cases[] = {
      {0.3, -1},    {0.394, -1},  {0.396, 0},   {0.40, 0},     {0.8, 40},    {1.19, 79},
      {1.1949, 79}, {1.1951, 80}, {1.2001, 81}, {1.4949, 139}, {1.4951, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(InverseInflationIndex(c.rho), c.index) << c.rho;
}

// The shown radius of a point at angle t from the centre, through the projection's own
// inflation factor (without its integer floors).
double ShownRadius(double t) {
  const double u = 16383.0 - 16380.0 * std::cos(t);
  return std::sin(t) * (16383.0 + 2.0 * u * u / 65536.0) / 16383.0;
}

TEST(InverseInflation, EachEntryUndoesTheInflatedProjection) {
  for (int k = 0; k < kInverseInflationCount; ++k) {
    const double shown = k < 80 ? (k + 40) / 100.0 : (k + 160) / 200.0;
    double lo = 0.0, hi = M_PI / 2;
    for (int i = 0; i < 100; ++i) {
      const double mid = (lo + hi) / 2;
      (ShownRadius(mid) < shown ? lo : hi) = mid;
    }
    const double expected = 30000.0 * std::sin(lo) / shown;
    // Two units in 24000: the published entries 79 and 80 sit that far from the definition.
    EXPECT_NEAR(InverseInflation[k], expected, 2.5) << "entry " << k;
    if (k > 0) {
      EXPECT_LT(InverseInflation[k], InverseInflation[k - 1]) << "entry " << k;
    }
  }
}

TEST(PointToSky, InflatedChartIsCorrectedOnlyWhereTheTableReaches) {
  ViewFixture f;
  f.view.Inflate = true;
  // Shown radius 0.3: inside the table's first radius, no correction.
  EXPECT_NEAR(f.At(416, 312 - 90).PointerDec, 20.0 + std::asin(0.3) * kDeg, 1e-3);
  // Shown radius 1.495 lies outside the plain hemisphere but inside the inflated one: the
  // correction by 20066 / 30000 brings it back.
  ViewFixture g;
  g.view.Inflate = true;
  g.view.scaling.ZoomFactor = 2.0f;  // 600 pixels per unit, so 1.495 is a whole 897 pixels
  const PointingState s = g.At(416, 312 - 897);
  ASSERT_GE(s.PointerRA, 0.0);
  const Vec3f& c = g.view.viewDir;
  const double cosFromCentre =
      (s.TargetVector.X * c.x + s.TargetVector.Y * c.y + s.TargetVector.Z * c.z) / 32760.0;
  EXPECT_NEAR(std::acos(cosFromCentre) * kDeg, std::asin(1.495 * 20066.0 / 30000.0) * kDeg, 0.01);
  ViewFixture plain;
  plain.view.scaling.ZoomFactor = 2.0f;
  EXPECT_EQ(plain.At(416, 312 - 897).PointerRA, -1.0);
}

TEST(PointToSky, ReadOutOfDateOnlyBeyondHalfACentury) {
  struct Case {
    double centuries;
    bool precessed;
  };
  const Case cases[] = {{0.3, false}, {-0.5, false}, {0.51, true}, {-2.0, true}, {10.0, true}};
  ViewFixture f2000;
  const PointingState base = f2000.At(500, 250);
  for (const Case& c : cases) {
    ViewFixture f;
    f.view.PrecessFlag = true;
    f.view.Centuries2000 = c.centuries;
    const PointingState s = f.At(500, 250);
    EXPECT_EQ(s.TargetVector.X, base.TargetVector.X) << "the direction stays in 2000's frame";
    if (!c.precessed) {
      EXPECT_EQ(s.PointerRA, base.PointerRA) << c.centuries;
      continue;
    }
    const Vec3f v =
        PrecessVector(Vec3f{base.TargetVector.X / 32760.0f, base.TargetVector.Y / 32760.0f,
                            base.TargetVector.Z / 32760.0f},
                      -c.centuries);
    EXPECT_NEAR(s.PointerDec, std::asin(v.z) * kDeg, 0.01) << c.centuries;
    // Precession moves RA by roughly 3 seconds of time a year near these coordinates.
    EXPECT_GT(std::fabs(s.PointerRA - base.PointerRA) * 3600.0, 100.0 * std::fabs(c.centuries))
        << c.centuries;
  }
  ViewFixture off;
  off.view.PrecessFlag = false;
  off.view.Centuries2000 = 10.0;
  EXPECT_EQ(off.At(500, 250).PointerRA, base.PointerRA);
}

TEST(HorizonCoordinates, AltitudeAndAzimuthFromNorthThroughEast) {
  ViewFrame frame;
  // A tilted observer frame, so that no axis is a coordinate axis.
  const double lat = 40.0 / kDeg, lst = 1.3;
  frame.zenith = {static_cast<float>(std::cos(lat) * std::cos(lst)),
                  static_cast<float>(std::cos(lat) * std::sin(lst)),
                  static_cast<float>(std::sin(lat))};
  frame.northPoint = {static_cast<float>(-std::sin(lat) * std::cos(lst)),
                      static_cast<float>(-std::sin(lat) * std::sin(lst)),
                      static_cast<float>(std::cos(lat))};
  frame.eastPoint = {static_cast<float>(-std::sin(lst)), static_cast<float>(std::cos(lst)), 0.0f};
  auto direction = [&frame](double alt, double az) {
    const double a = alt / kDeg, z = az / kDeg;
    auto comp = [&](float zc, float nc, float ec) {
      return static_cast<int16_t>(32760.0 * (std::sin(a) * zc + std::cos(a) * std::cos(z) * nc +
                                             std::cos(a) * std::sin(z) * ec));
    };
    return SkyVector{comp(frame.zenith.x, frame.northPoint.x, frame.eastPoint.x),
                     comp(frame.zenith.y, frame.northPoint.y, frame.eastPoint.y),
                     comp(frame.zenith.z, frame.northPoint.z, frame.eastPoint.z)};
  };
  struct Case {
    double alt, az;
  };
  const Case cases[] = {{0.0, 45.0}, {10.0, 90.0}, {-20.0, 200.0}, {60.0, 300.0}, {35.0, 135.0}};
  for (const Case& c : cases) {
    const HorizonPosition h = HorizonCoordinates(direction(c.alt, c.az), frame);
    EXPECT_NEAR(h.altitude, c.alt, 0.01) << c.alt << " " << c.az;
    EXPECT_NEAR(h.azimuth, c.az, 0.02) << c.alt << " " << c.az;
  }
  // The zenith itself has no azimuth.
  ViewFrame upright;
  upright.zenith = {0.0f, 0.0f, 1.0f};
  upright.northPoint = {1.0f, 0.0f, 0.0f};
  upright.eastPoint = {0.0f, 1.0f, 0.0f};
  const HorizonPosition top = HorizonCoordinates(SkyVector{0, 0, 32760}, upright);
  EXPECT_EQ(top.altitude, 90.0);
  EXPECT_EQ(top.azimuth, 0.0);
}

}  // namespace
}  // namespace caelorim
