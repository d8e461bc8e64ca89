#include "astro/star_motion.hpp"

#include <algorithm>

#include "catalog/star_motions.hpp"

namespace caelorim {

namespace {

constexpr double kMasToRadians = 3.141592653589793 / (180.0 * 3600.0 * 1000.0);
constexpr double kAuPerParsec = 206264.80624709636;
constexpr double kAuPerLightYear = 63241.07708426628;
constexpr double kAuPerYearPerKmPerSecond = 0.21094952656969873;
constexpr double kUnit = 32767.0;

// The directions of increasing right ascension and declination at a unit vector; at a pole,
// those of the meridian of 0h.
void SkyAxes(const double u[3], double east[3], double north[3]) {
  const double rho = std::hypot(u[0], u[1]);
  if (rho < 1e-12) {
    east[0] = 0.0, east[1] = 1.0, east[2] = 0.0;
    north[0] = u[2] > 0.0 ? -1.0 : 1.0, north[1] = 0.0, north[2] = 0.0;
    return;
  }
  east[0] = -u[1] / rho, east[1] = u[0] / rho, east[2] = 0.0;
  north[0] = -u[2] * u[0] / rho, north[1] = -u[2] * u[1] / rho, north[2] = rho;
}

double Norm(const double v[3]) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Rounded half away from zero by a plain conversion (a call to the library's rounding would
// cost more than the rest of the star's move).
int16_t MovedComponent(int16_t catalogue, double moved, double original) {
  const double change = kUnit * (moved - original);
  const int v = catalogue + static_cast<int>(change + (change >= 0.0 ? 0.5 : -0.5));
  return static_cast<int16_t>(std::clamp(v, -32767, 32767));
}

}  // namespace

void MoveStar(const double unit[3], const SpaceMotion& m, double years, double out[3]) {
  double east[3], north[3];
  SkyAxes(unit, east, north);
  // Velocity in units of the star's distance in 2000, per year.
  double v[3];
  for (int i = 0; i < 3; ++i) v[i] = (m.PmRa * east[i] + m.PmDec * north[i]) * kMasToRadians;
  double lightYears = 0.0;
  if (m.Parallax > 0.0) {
    const double au = kAuPerParsec / (m.Parallax / 1000.0);
    const double radial = m.RadialVelocity * kAuPerYearPerKmPerSecond / au;
    for (int i = 0; i < 3; ++i) v[i] += radial * unit[i];
    lightYears = au / kAuPerLightYear;
  }
  // The light seen at the instant left the star when it had gone only part of the way: as
  // much less as the light's longer (or shorter) way takes.
  double p[3], tau = years;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 3; ++i) p[i] = unit[i] + v[i] * tau;
    tau = years - lightYears * (Norm(p) - 1.0);
  }
  for (int i = 0; i < 3; ++i) p[i] = unit[i] + v[i] * tau;
  const double n = Norm(p);
  for (int i = 0; i < 3; ++i) out[i] = p[i] / n;
}

StarMotionTable MakeStarMotionTable(const StarCatalogue& catalogue, int count,
                                    std::span<const uint8_t> motionFile) {
  StarMotionTable t;
  if (motionFile.size() < static_cast<size_t>(kStarMotionBytes)) return t;
  count = std::clamp(count, 0, kAllStars);
  t.Unit.resize(count);
  t.Rate.resize(count);
  t.LightYears.resize(count);
  t.LightTimeShift.resize(count);
  for (int rank = 0; rank < count; ++rank) {
    const SkyVector s = StarVector(catalogue, rank);
    const double length = std::sqrt(double(s.X) * s.X + double(s.Y) * s.Y + double(s.Z) * s.Z);
    const double u[3] = {s.X / std::max(length, 1.0), s.Y / std::max(length, 1.0),
                         s.Z / std::max(length, 1.0)};
    t.Unit[rank] =
        Vec3f{static_cast<float>(u[0]), static_cast<float>(u[1]), static_cast<float>(u[2])};
    const StarMotionRecord r = StarMotionAt(motionFile, rank);
    double east[3], north[3];
    SkyAxes(u, east, north);
    double w[3];
    for (int i = 0; i < 3; ++i) {
      // A rank without a star (a zero vector) stays without one.
      w[i] = length > 0.0 ? (r.PmRa * east[i] + r.PmDec * north[i]) * kMasToRadians : 0.0;
    }
    t.Rate[rank] =
        Vec3f{static_cast<float>(w[0]), static_cast<float>(w[1]), static_cast<float>(w[2])};
    t.LightYears[rank] =
        r.Parallax > 0 ? static_cast<float>(kAuPerParsec / (r.Parallax / 10000.0) / kAuPerLightYear)
                       : 0.0f;
    t.Fastest = std::max(t.Fastest, Norm(w));
    const double rate = Norm(w);
    t.LightTimeShift[rank] = static_cast<float>(t.LightYears[rank] * rate * rate * rate);
  }
  return t;
}

bool MoveStars(const StarCatalogue& catalogue, const StarMotionTable& table, double years,
               MovedStars& moved) {
  const int count = static_cast<int>(table.Rate.size());
  if (moved.Count == count && moved.Vectors.size() == static_cast<size_t>(kAllStars) &&
      std::fabs(years - moved.Years) * table.Fastest * kUnit < 0.5) {
    return false;
  }
  moved.Vectors.resize(kAllStars);
  for (int rank = 0; rank < kAllStars; ++rank) moved.Vectors[rank] = StarVector(catalogue, rank);
  const double years2 = years * years;
  for (int rank = 0; rank < count; ++rank) {
    SkyVector& s = moved.Vectors[rank];
    const Vec3f u = table.Unit[rank];
    const Vec3f w = table.Rate[rank];
    const double rate2 = double(w.x) * w.x + double(w.y) * w.y + double(w.z) * w.z;
    // Across the sky only: the path's length grows as the hypotenuse, the light-time with
    // it; worth working out only where it shifts the star by a hundredth of a unit (the
    // nearest fast stars far from 2000).
    double tau = years;
    const double lightYears = table.LightYears[rank];
    if (table.LightTimeShift[rank] * years2 > 6e-7) {
      for (int round = 0; round < 2; ++round) {
        tau = years - lightYears * (std::sqrt(1.0 + rate2 * tau * tau) - 1.0);
      }
    }
    const double shrink = 1.0 / std::sqrt(1.0 + rate2 * tau * tau);
    // The catalogue vector plus the change of direction, so that a star that has not moved
    // keeps its vector to the bit.
    s = SkyVector{MovedComponent(s.X, (u.x + w.x * tau) * shrink, u.x),
                  MovedComponent(s.Y, (u.y + w.y * tau) * shrink, u.y),
                  MovedComponent(s.Z, (u.z + w.z * tau) * shrink, u.z)};
  }
  moved.Years = years;
  moved.Count = count;
  return true;
}

}  // namespace caelorim
