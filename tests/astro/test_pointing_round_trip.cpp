// Pointing is the inverse of the projection: a star drawn at a pixel, pointed at there,
// gives back its own right ascension and declination (within the angle of about one pixel)
// and its star number; a Messier object likewise its record.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/pointing.hpp"
#include "astro/view.hpp"
#include "catalog/names.hpp"
#include "catalog/star_catalogue.hpp"
#include "render/nearest_object.hpp"
#include "render/projection.hpp"

namespace caelorim {
namespace {

constexpr double kDeg = 57.29577951308232;

struct Chart {
  const char* name;
  DisplayKind kind;
  double displayAspect;
  float zoom;
  bool inflate;
  int8_t mirror;
  float dir, elev;
};

const Chart kCharts[] = {
    {"VGA south 45", DisplayKind::Vga, 1.0, 10.0f, false, 0, 180.0f, 45.0f},
    {"VGA inflated", DisplayKind::Vga, 1.0, 10.0f, true, 0, 180.0f, 45.0f},
    {"EGA east", DisplayKind::Ega, 1.37, 10.0f, false, 0, 90.0f, 30.0f},
    {"VGA mirrored zoom", DisplayKind::Vga, 1.0, 25.0f, false, 1, 250.0f, 60.0f},
    {"Hercules zenith inflated", DisplayKind::Hercules, 1.5517, 10.0f, true, 0, 0.0f, 90.0f},
};

struct Scene {
  ViewFrame frame;
  ViewBasis basis;
  ScreenGeometry geometry;
  PointingView view;

  explicit Scene(const Chart& c) : geometry(SetScreenGeometry(c.kind)) {
    SkyTime time{2024, 2, 19, 21, 30.0f};
    TimeValues values;
    ViewInputs in;
    in.Dir = c.dir;
    in.Elev = c.elev;
    in.Latitude = 42.3f;
    in.scaling = {c.zoom * 0.1f, 1.0f, c.displayAspect};
    in.Mirror = c.mirror;
    in.place.Longitude = 83.0f;
    in.place.TimeZone = 5.0f;
    ComputeView(time, values, frame, basis, in, true, 2);
    view.viewDir = frame.viewDir;
    view.viewUp = frame.viewUp;
    view.viewLeft = frame.viewLeft;
    view.CentreX = geometry.CentreX;
    view.CentreY = geometry.CentreY;
    view.scaling = in.scaling;
    view.Inflate = c.inflate;
    view.PrecessFlag = true;
    view.Centuries2000 = values.Centuries2000;  // 0.24: the read-out stays in 2000's frame
  }
  // Angle from the chart centre, radians. Near the edge of the hemisphere a pixel spans
  // degrees, more than the searches' 4.9-degree reach.
  double FromCentre(const SkyVector& v) const {
    const double len = std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z);
    return std::acos((v.X * frame.viewDir.x + v.Y * frame.viewDir.y + v.Z * frame.viewDir.z) / len);
  }
  ScreenPoint Project(const SkyVector& v) const {
    return ProjectVector(v, basis, geometry, view.Inflate);
  }
  // Whether another of the first `count` objects is drawn within 6 pixels of p.
  template <typename Get>
  bool Crowded(ScreenPoint p, int self, int count, Get get) const {
    for (int i = 0; i < count; ++i) {
      if (i == self) continue;
      const ScreenPoint q = Project(get(i));
      if (IsDrawable(q) && std::abs(q.x - p.x) + std::abs(q.y - p.y) < 6) return true;
    }
    return false;
  }
};

// Angle in degrees between a catalogue vector and the direction of (ra hours, dec degrees).
double Separation(const SkyVector& v, double raHours, double decDegrees) {
  const double ra = raHours * 15.0 / kDeg, dec = decDegrees / kDeg;
  const double len = std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z);
  const double c = (v.X * std::cos(dec) * std::cos(ra) + v.Y * std::cos(dec) * std::sin(ra) +
                    v.Z * std::sin(dec)) /
                   len;
  return std::acos(std::min(1.0, c)) * kDeg;
}

// The angle one pixel spans at angle t from the chart centre (plain projection; the
// inflated one spreads the sky wider, so a pixel spans less there), with the stretch of the
// display's rows.
double PixelAngle(const Scene& s, double t, double displayAspect) {
  return displayAspect / (300.0 * s.view.scaling.ZoomFactor * std::cos(t)) * kDeg;
}

TEST(PointingRoundTrip, NamedStarsComeBackWithTheirCoordinatesAndNumbers) {
  for (const Chart& c : kCharts) {
    const Scene s(c);
    int tried = 0;
    for (int rank = 0; rank < kNamedStarCount; ++rank) {
      const SkyVector star = BuiltInStars[rank];
      const ScreenPoint p = s.Project(star);
      if (!IsDrawable(p)) continue;
      const double fromCentre = s.FromCentre(star);
      if (fromCentre > 60.0 / kDeg) continue;
      PointingState pointed;
      PointToSky(pointed, p.x, p.y, s.view);
      ASSERT_GE(pointed.PointerRA, 0.0) << c.name << " rank " << rank;
      // The projection rounds to the nearest pixel on both axes: under a pixel's angle.
      EXPECT_LT(Separation(star, pointed.PointerRA, pointed.PointerDec),
                PixelAngle(s, fromCentre, c.displayAspect) + 0.02)
          << c.name << " " << StarNames[rank + 1];

      if (s.Crowded(p, rank, rank, BuiltInStar)) continue;
      ++tried;
      const ChartPlacement chart{s.basis, s.geometry, c.inflate};
      EXPECT_EQ(NearestStar(pointed, true, 3000, chart), rank + 1)
          << c.name << " " << StarNames[rank + 1];
      // Nothing lit under the pointer: no search at all.
      EXPECT_EQ(NearestStar(pointed, false, 3000, chart), 0);
      // Fewer stars drawn than this one's number: not found.
      EXPECT_EQ(NearestStar(pointed, true, rank, chart), 0);
    }
    EXPECT_GE(tried, 15) << c.name << ": too few named stars on this chart to mean much";
  }
}

// The search looks at the built-in stars a group at a time and skips a group with no star
// near the pointed direction: pointed at any of them, at every place in a group, it finds
// that star or an earlier one drawn at the same spot.
TEST(PointingRoundTrip, EveryBuiltInStarIsFoundWhereItIsDrawn) {
  for (const Chart& c : kCharts) {
    const Scene s(c);
    const ChartPlacement chart{s.basis, s.geometry, c.inflate};
    int tried = 0;
    for (int rank = c.kind == DisplayKind::Vga ? 0 : 3; rank < kBuiltInStars; rank += 5) {
      const ScreenPoint p = s.Project(BuiltInStars[rank]);
      if (!IsDrawable(p) || s.FromCentre(BuiltInStars[rank]) > 60.0 / kDeg) continue;
      PointingState pointed;
      PointToSky(pointed, p.x, p.y, s.view);
      if (pointed.PointerRA < 0.0) continue;
      ++tried;
      const int found = NearestStar(pointed, true, kBuiltInStars, chart);
      ASSERT_GE(found, 1) << c.name << " rank " << rank;
      ASSERT_LE(found, rank + 1) << c.name << " rank " << rank;
    }
    EXPECT_GE(tried, 100) << c.name;
  }
}

TEST(PointingRoundTrip, TwoPixelsAwayStillFindsTheStarThreeDoNot) {
  const Scene s(kCharts[0]);
  const ChartPlacement chart{s.basis, s.geometry, false};
  int tried = 0;
  for (int rank = 0; rank < 100; ++rank) {
    const ScreenPoint p = s.Project(BuiltInStars[rank]);
    if (!IsDrawable(p) || s.FromCentre(BuiltInStars[rank]) > 60.0 / kDeg ||
        s.Crowded(p, rank, 3000, BuiltInStar)) {
      continue;
    }
    ++tried;
    struct Offset {
      int dx, dy;
      bool found;
    };
    const Offset offsets[] = {{2, 0, true},  {1, -1, true}, {0, -2, true},
                              {3, 0, false}, {2, 1, false}, {-1, -2, false}};
    for (const Offset& o : offsets) {
      PointingState pointed;
      PointToSky(pointed, static_cast<int16_t>(p.x + o.dx), static_cast<int16_t>(p.y + o.dy),
                 s.view);
      EXPECT_EQ(NearestStar(pointed, true, 3000, chart), o.found ? rank + 1 : 0)
          << StarNames[rank + 1] << " " << o.dx << "," << o.dy;
    }
  }
  EXPECT_GE(tried, 5);
}

TEST(PointingRoundTrip, MessierObjectsByRecord) {
  auto messier = [](int r) { return MessierTable[r].Position; };
  for (const Chart& c : kCharts) {
    const Scene s(c);
    const ChartPlacement chart{s.basis, s.geometry, c.inflate};
    int tried = 0;
    for (int r = 0; r < kMessierRecordCount; ++r) {
      const ScreenPoint p = s.Project(MessierTable[r].Position);
      if (!IsDrawable(p) || s.FromCentre(MessierTable[r].Position) > 75.0 / kDeg ||
          s.Crowded(p, r, kMessierRecordCount, messier)) {
        continue;
      }
      ++tried;
      PointingState pointed;
      PointToSky(pointed, p.x, p.y, s.view);
      EXPECT_EQ(NearestMessier(pointed, chart), r + 1) << c.name << " " << MessierTable[r].Name;
    }
    EXPECT_GE(tried, 5) << c.name;
  }
}

// At the largest zooms with a tall aspect the drawing scale is held at 32767; pointing must
// invert the scale the chart was drawn with. A point of the chart pointed at, projected again,
// lands on the same pixel, across the window (a click centres what lies under the pointer).
// The last chart asks for no held scale and shows the round trip holds there too.
TEST(PointingRoundTrip, ChartPointsComeBackToTheirPixelsAtTheHighestZooms) {
  const struct {
    const char* name;
    DisplayKind kind;
    double displayAspect;
    float zoomFactor, aspectFactor;
  } charts[] = {
      {"VGA zoom 65 aspect 1.25 (down held)", DisplayKind::Vga, 1.0, 6.5f, 1.25f},
      {"SVGA zoom 60 aspect 1.22 (down held)", DisplayKind::Svga, 1.0, 6.0f, 1.21875f},
      {"VGA zoom 70 (both held)", DisplayKind::Vga, 1.0, 7.0f, 1.0f},
      {"VGA zoom 65 aspect 1 (nothing held)", DisplayKind::Vga, 1.0, 6.5f, 1.0f},
  };
  for (const auto& c : charts) {
    SCOPED_TRACE(c.name);
    const ScreenGeometry g = SetScreenGeometry(c.kind);
    SkyTime time{2024, 2, 19, 21, 30.0f};
    TimeValues values;
    ViewInputs in;
    in.Dir = 200.0f;
    in.Elev = 35.0f;
    in.Latitude = 42.3f;
    in.scaling = {c.zoomFactor, c.aspectFactor, c.displayAspect};
    ViewFrame frame;
    ViewBasis basis;
    ComputeView(time, values, frame, basis, in, true, 2);
    PointingView view;
    view.viewDir = frame.viewDir;
    view.viewUp = frame.viewUp;
    view.viewLeft = frame.viewLeft;
    view.CentreX = g.CentreX;
    view.CentreY = g.CentreY;
    view.scaling = in.scaling;
    for (int dy = -200; dy <= 200; dy += 100) {
      for (int dx = -300; dx <= 300; dx += 150) {
        const auto x = static_cast<int16_t>(g.CentreX + dx),
                   y = static_cast<int16_t>(g.CentreY + dy);
        PointingState pointed;
        PointToSky(pointed, x, y, view);
        ASSERT_GE(pointed.PointerRA, 0.0) << dx << "," << dy;
        const ScreenPoint back = ProjectVector(pointed.TargetVector, basis, g, false);
        EXPECT_NEAR(back.x, x, 1) << "from " << dx << "," << dy;
        EXPECT_NEAR(back.y, y, 1) << "from " << dx << "," << dy;
      }
    }
  }
}

}  // namespace
}  // namespace caelorim
