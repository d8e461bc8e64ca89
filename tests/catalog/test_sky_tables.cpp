// The Milky Way outline, its fill seeds, the RA-Dec grid and the ecliptic: the shapes the
// chart's first layers draw and fill.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "catalog/sky_tables.hpp"

namespace caelorim {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

struct Unit {
  double x, y, z;
};

Unit Normalised(const SkyVector& v) {
  double n = std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z);
  return {v.X / n, v.Y / n, v.Z / n};
}
double Length(const SkyVector& v) {
  return std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z);
}
Unit FromRaDec(double hours, double degrees) {
  double a = hours * 15 * kDeg, d = degrees * kDeg;
  return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}
double AngleDegrees(Unit a, Unit b) {
  double dot = a.x * b.x + a.y * b.y + a.z * b.z;
  return std::acos(std::fmax(-1.0, std::fmin(1.0, dot))) / kDeg;
}

// Galactic longitude and latitude (degrees) of a J2000 direction; the rotation of the
// galactic frame from its pole at 12h51m26.3s +27d07m42s and the celestial pole at l 122.932.
struct Galactic {
  double l, b;
};
Galactic ToGalactic(Unit u) {
  static const double m[3][3] = {{-0.0548755604, -0.8734370902, -0.4838350155},
                                 {+0.4941094279, -0.4448296300, +0.7469822445},
                                 {-0.8676661490, -0.1980763734, +0.4559837762}};
  double gx = m[0][0] * u.x + m[0][1] * u.y + m[0][2] * u.z;
  double gy = m[1][0] * u.x + m[1][1] * u.y + m[1][2] * u.z;
  double gz = m[2][0] * u.x + m[2][1] * u.y + m[2][2] * u.z;
  double l = std::atan2(gy, gx) / kDeg;
  return {l < 0 ? l + 360 : l, std::asin(gz) / kDeg};
}
double Wrap180(double x) {
  return std::remainder(x, 360.0);
}

// The contours in galactic coordinates, converted once.
const std::vector<Galactic>& GalacticContour(int c) {
  static const std::vector<std::vector<Galactic>> contours = [] {
    std::vector<std::vector<Galactic>> out(4);
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i < MilkyWayContours[k].Count; ++i) {
        out[k].push_back(ToGalactic(Normalised(MilkyWayContours[k].Points[i])));
      }
    }
    return out;
  }();
  return contours[c];
}

// Latitudes where a contour crosses the meridian of galactic longitude l.
std::vector<double> Crossings(int c, double l) {
  const std::vector<Galactic>& g = GalacticContour(c);
  std::vector<double> out;
  for (size_t k = 0; k + 1 < g.size(); ++k) {
    double dl = Wrap180(g[k + 1].l - g[k].l);
    if (dl == 0) continue;
    double t = Wrap180(l - g[k].l) / dl;
    if (t >= 0 && t < 1) out.push_back(g[k].b + t * (g[k + 1].b - g[k].b));
  }
  return out;
}
bool OddAbove(const std::vector<double>& crossings, double b) {
  int n = 0;
  for (double c : crossings) n += c > b;
  return n % 2 == 1;
}

enum class Region { Outside, Faint, Bright, BandOutsideEnvelope };
// Which area of the filled chart a point falls in, by counting the contour crossings between
// it and the north galactic pole: contours 1 and 2 bound the envelope, 3 and 4 the band.
Region RegionAt(double l, double b) {
  bool odd[4];
  for (int c = 0; c < 4; ++c) odd[c] = OddAbove(Crossings(c, l), b);
  bool envelope = odd[0] != odd[1];
  bool band = odd[2] != odd[3];
  if (band) return envelope ? Region::Bright : Region::BandOutsideEnvelope;
  return envelope ? Region::Faint : Region::Outside;
}

TEST(MilkyWayContours, SizesClosureLengthsStartsAndSpacing) {
  struct Case {
    int count;
    double raHours, decDegrees;
  };
  // Points and starting places of the four contours.
  const Case cases[4] = {
      {136, 19.42, 55.5}, {201, 21.2, 20.0}, {177, 12.42, -71.5}, {332, 15.9, -53.0}};
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c + 1);
    const SkyPolyline& line = MilkyWayContours[c];
    ASSERT_EQ(line.Count, cases[c].count);
    EXPECT_LT(AngleDegrees(Normalised(line.Points[0]), Normalised(line.Points[line.Count - 1])),
              0.05);
    EXPECT_LT(
        AngleDegrees(Normalised(line.Points[0]), FromRaDec(cases[c].raHours, cases[c].decDegrees)),
        3.0);
    for (int k = 0; k < line.Count; ++k) {
      EXPECT_GE(Length(line.Points[k]), 32766.0) << k;
      EXPECT_LE(Length(line.Points[k]), 32768.0) << k;
      if (k > 0) {
        double step = AngleDegrees(Normalised(line.Points[k - 1]), Normalised(line.Points[k]));
        EXPECT_GT(step, 0.05) << k;
        EXPECT_LT(step, 12.5) << k;
      }
    }
  }
  EXPECT_EQ(MilkyWayContours[0].Points, MilkyWayContour1);
  EXPECT_EQ(MilkyWayContours[3].Points, MilkyWayContour4);
}

// Two contours that cross would let a fill leak from one shade into the other.
TEST(MilkyWayContours, NoContourCrossesAnother) {
  struct Segment {
    int contour, index;
    double l0, b0, l1, b1;
  };
  std::vector<Segment> segments;
  for (int c = 0; c < 4; ++c) {
    const SkyPolyline& line = MilkyWayContours[c];
    for (int k = 0; k + 1 < line.Count; ++k) {
      Galactic a = ToGalactic(Normalised(line.Points[k]));
      Galactic b = ToGalactic(Normalised(line.Points[k + 1]));
      segments.push_back({c, k, a.l, a.b, a.l + Wrap180(b.l - a.l), b.b});
    }
  }
  auto orient = [](double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  };
  int crossings = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    for (size_t j = i + 1; j < segments.size(); ++j) {
      const Segment& p = segments[i];
      const Segment& q = segments[j];
      if (p.contour == q.contour) {
        int gap = std::abs(p.index - q.index);
        if (gap <= 1 || gap == MilkyWayContours[p.contour].Count - 2) continue;
      }
      for (double shift : {-360.0, 0.0, 360.0}) {
        double d1 = orient(q.l0 + shift, q.b0, q.l1 + shift, q.b1, p.l0, p.b0);
        double d2 = orient(q.l0 + shift, q.b0, q.l1 + shift, q.b1, p.l1, p.b1);
        double d3 = orient(p.l0, p.b0, p.l1, p.b1, q.l0 + shift, q.b0);
        double d4 = orient(p.l0, p.b0, p.l1, p.b1, q.l1 + shift, q.b1);
        if (d1 * d2 < 0 && d3 * d4 < 0) {
          ++crossings;
          ADD_FAILURE() << "contour " << p.contour + 1 << " point " << p.index
                        << " crosses contour " << q.contour + 1 << " point " << q.index;
        }
      }
    }
  }
  EXPECT_EQ(crossings, 0);
}

// The band runs all round the sky along the galactic plane, inside the envelope everywhere.
// Its bright part crosses within 8 degrees of the plane at every longitude but one stretch:
// north of the Perseus clouds (about 3h, +48 to +56) the outline's northern edge bends into a
// dark inlet that reaches b -8.9, so from l 143 to 145 the band lies wholly south of the
// plane, between b -12.2 and -8.7. There it must be bright within that strip instead.
TEST(MilkyWayContours, BrightBandLiesAlongThePlaneInsideTheEnvelope) {
  struct Strip {
    double lFirst, lLast, bLow, bHigh;
  };
  const Strip kPerseusInlet = {143, 145, -12.5, -8.5};
  for (double l = 0; l < 360; l += 1) {
    SCOPED_TRACE(l);
    bool inInlet = l >= kPerseusInlet.lFirst && l <= kPerseusInlet.lLast;
    double bLow = inInlet ? kPerseusInlet.bLow : -8.0;
    double bHigh = inInlet ? kPerseusInlet.bHigh : 8.0;
    bool brightNearPlane = false;
    bool faintNorth = false, faintSouth = false;
    for (double b = -40; b <= 40; b += 0.5) {
      Region r = RegionAt(l, b);
      EXPECT_NE(r, Region::BandOutsideEnvelope) << b;
      if (std::fabs(b) >= 30) {
        EXPECT_EQ(r, Region::Outside) << b;
      }
      if (r == Region::Bright && b >= bLow && b <= bHigh) brightNearPlane = true;
      if (r == Region::Faint && b > 0) faintNorth = true;
      if (r == Region::Faint && b < 0) faintSouth = true;
    }
    EXPECT_TRUE(brightNearPlane) << "bright band expected between b " << bLow << " and " << bHigh;
    EXPECT_TRUE(faintNorth);
    EXPECT_TRUE(faintSouth);
  }
}

TEST(MilkyWaySeeds, EachSeedLiesInItsRegion) {
  EXPECT_LT(AngleDegrees(Normalised(MilkyWaySeeds[0]), FromRaDec(0.01, 51.6)), 0.05);
  for (int k = 0; k < kMilkyWaySeedCount; ++k) {
    SCOPED_TRACE(k);
    const SkyVector& s = MilkyWaySeeds[k];
    bool unused = (k >= kBrightSeedEnd && k < kFaintSeedFirst) || k >= kFaintSeedEnd;
    if (unused) {
      EXPECT_TRUE(s.X == 0 && s.Y == 0 && s.Z == 0);
      continue;
    }
    EXPECT_NEAR(Length(s), 32767.0, 1.0);
    Galactic g = ToGalactic(Normalised(s));
    EXPECT_EQ(RegionAt(g.l, g.b), k < kBrightSeedEnd ? Region::Bright : Region::Faint);
  }
}

// Seeds spread along the whole band: no stretch of 40 degrees of longitude goes unseeded.
TEST(MilkyWaySeeds, CoverAllLongitudes) {
  for (auto [first, end] :
       {std::pair{kBrightSeedFirst, kBrightSeedEnd}, std::pair{kFaintSeedFirst, kFaintSeedEnd}}) {
    std::array<bool, 9> sector{};
    for (int k = first; k < end; ++k) {
      sector[int(ToGalactic(Normalised(MilkyWaySeeds[k])).l / 40) % 9] = true;
    }
    for (int s = 0; s < 9; ++s) EXPECT_TRUE(sector[s]) << first << " sector " << s;
  }
}

SkyVector GridPoint(double hours, double degrees) {
  double a = hours * 15 * kDeg, d = degrees * kDeg;
  return {int16_t(std::lround(32766 * std::cos(d) * std::cos(a))),
          int16_t(std::lround(32766 * std::cos(d) * std::sin(a))),
          int16_t(std::lround(32766 * std::sin(d)))};
}
void ExpectPoint(const SkyVector& got, const SkyVector& want, const char* what, int k) {
  EXPECT_TRUE(got.X == want.X && got.Y == want.Y && got.Z == want.Z)
      << what << " point " << k << ": (" << got.X << ", " << got.Y << ", " << got.Z
      << ") instead of (" << want.X << ", " << want.Y << ", " << want.Z << ")";
}

TEST(Grid, HourCirclesRunPoleToPoleAlternately) {
  // Hand-checked anchors: 0h +45 is 32766 cos 45 = 23169.1; 3h -75 has x = y = 8480.4 / sqrt 2.
  ExpectPoint(CoarseHourCircles[0], {0, 0, 32766}, "coarse", 0);
  ExpectPoint(CoarseHourCircles[3], {23169, 0, 23169}, "coarse", 3);
  ExpectPoint(CoarseHourCircles[12], {0, 0, -32766}, "coarse", 12);
  ExpectPoint(CoarseHourCircles[13], {5997, 5997, -31650}, "coarse", 13);
  ExpectPoint(CoarseHourCircles[96], {0, 0, 32766}, "coarse", 96);

  struct Path {
    const SkyVector* points;
    int count;
    std::vector<int> hours;
  };
  const Path paths[2] = {{CoarseHourCircles, kCoarseHourPoints, {0, 3, 6, 9, 12, 15, 18, 21}},
                         {FineHourCircles,
                          kFineHourPoints,
                          {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23}}};
  for (const Path& path : paths) {
    int k = 0;
    for (size_t m = 0; m < path.hours.size(); ++m) {
      for (int step = (m == 0 ? 0 : 1); step <= 12; ++step) {
        double dec = m % 2 == 0 ? 90 - 15 * step : -90 + 15 * step;
        ASSERT_LT(k, path.count);
        ExpectPoint(path.points[k], GridPoint(path.hours[m], dec), "hour path", k);
        ++k;
      }
    }
    EXPECT_EQ(k, path.count);
  }
}

TEST(Grid, DeclinationCirclesAreClosedAndInDrawingOrder) {
  const int order[kDeclinationCircleCount] = {0, 45, -45, 75, 60, 30, 15, -15, -30, -60, -75};
  for (int c = 0; c < kDeclinationCircleCount; ++c) {
    ASSERT_EQ(kDeclinationDegrees[c], order[c]);
    for (int h = 0; h < kDeclinationCirclePoints; ++h) {
      ExpectPoint(DeclinationCircles[c][h], GridPoint(h, order[c]), "declination circle", h);
    }
    ExpectPoint(DeclinationCircles[c][24], DeclinationCircles[c][0], "closing", 24);
  }
}

TEST(Grid, EclipticFromLongitudeZeroEverySevenAndAHalfDegrees) {
  ExpectPoint(Ecliptic[0], {32760, 0, 0}, "ecliptic", 0);
  ExpectPoint(Ecliptic[1], {32479, 3922, 1701}, "ecliptic", 1);
  ExpectPoint(Ecliptic[12], {0, 30054, 13036}, "ecliptic", 12);
  ExpectPoint(Ecliptic[24], {-32760, 0, 0}, "ecliptic", 24);
  ExpectPoint(Ecliptic[48], Ecliptic[0], "ecliptic", 48);
  const double eps = 23.446 * kDeg;
  const Unit pole = {0, -std::sin(eps), std::cos(eps)};
  for (int k = 0; k < kEclipticPoints; ++k) {
    SCOPED_TRACE(k);
    const SkyVector& p = Ecliptic[k];
    // Truncated toward zero: never longer than 32760, at most a unit short per axis.
    EXPECT_LE(Length(p), 32760.0);
    EXPECT_GT(Length(p), 32757.0);
    Unit u = Normalised(p);
    EXPECT_NEAR(u.x * pole.x + u.y * pole.y + u.z * pole.z, 0.0, 2e-4);
    double longitude = std::atan2(u.y * std::cos(eps) + u.z * std::sin(eps), u.x) / kDeg;
    EXPECT_NEAR(Wrap180(longitude - 7.5 * k), 0.0, 0.01);
  }
}

}  // namespace
}  // namespace caelorim
