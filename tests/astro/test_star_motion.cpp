// Stars that move, against ERFA's starpm: the catalogue's Arcturus through the generated
// motion table, Barnard's star (too faint for the catalogue) through the same model with its
// radial velocity, and the moved catalogue's own bookkeeping.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "astro/star_motion.hpp"
#include "catalog/star_catalogue.hpp"
#include "catalog/star_motions.hpp"
#include "test_paths.hpp"

namespace caelorim {
namespace {

constexpr double kArcminute = ERFA_DPI / (180.0 * 60.0);
constexpr double kMasToRadians = ERFA_DAS2R / 1000.0;

std::vector<uint8_t> MotionFile() {
  std::ifstream in(CAELORIM_SOURCE_DIR "/data/SKYMOVE.DAT", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Where starpm puts a star `years` after 2000, as a unit vector.
void Starpm(const double unit[3], const SpaceMotion& m, double years, double out[3]) {
  double ra, dec;
  eraC2s(const_cast<double*>(unit), &ra, &dec);
  double ra2, dec2, pmr2, pmd2, px2, rv2;
  ASSERT_LE(eraStarpm(ra, dec, m.PmRa * kMasToRadians / std::cos(dec), m.PmDec * kMasToRadians,
                      m.Parallax / 1000.0, m.RadialVelocity, ERFA_DJ00, 0.0, ERFA_DJ00,
                      years * ERFA_DJY, &ra2, &dec2, &pmr2, &pmd2, &px2, &rv2),
            1);
  eraS2c(ra2, dec2, out);
}

double Separation(const SkyVector& v, const double unit[3]) {
  double u[3] = {double(v.X), double(v.Y), double(v.Z)};
  return eraSepp(u, const_cast<double*>(unit));
}

TEST(StarMotion, ArcturusFromTheCatalogueFollowsStarpm) {
  const std::vector<uint8_t> file = MotionFile();
  ASSERT_EQ(file.size(), size_t(kStarMotionBytes));
  const int arcturus = 2;  // star number 3
  ASSERT_STREQ(StarNames[arcturus + 1], "Arcturus");
  const StarMotionRecord r = StarMotionAt(file, arcturus);
  EXPECT_NEAR(r.PmRa, -1093, 1);  // mas a year, as the catalogue has it
  EXPECT_NEAR(r.PmDec, -1999, 1);
  const StarCatalogue catalogue;
  const StarMotionTable table = MakeStarMotionTable(catalogue, kBuiltInStars, file);
  const SkyVector s = BuiltInStar(arcturus);
  const double n = std::sqrt(double(s.X) * s.X + double(s.Y) * s.Y + double(s.Z) * s.Z);
  const double unit[3] = {s.X / n, s.Y / n, s.Z / n};
  const SpaceMotion m{double(r.PmRa), double(r.PmDec), r.Parallax / 10.0, 0.0};
  for (const double years : {-10000.0, 10000.0}) {
    MovedStars moved;
    ASSERT_TRUE(MoveStars(catalogue, table, years, moved));
    double expected[3];
    Starpm(unit, m, years, expected);
    const double off = Separation(moved.Vectors[arcturus], expected);
    EXPECT_LT(off, kArcminute) << years << ": " << off / kArcminute << "'";
    // It has gone its 0.6 degree a millennium.
    EXPECT_NEAR(eraSepp(const_cast<double*>(unit), expected) / (ERFA_DPI / 180.0), 6.3, 0.3);
  }
}

TEST(StarMotion, BarnardsStarWithItsRadialVelocityFollowsStarpm) {
  double unit[3];
  eraS2c((17 + 57 / 60.0 + 48.50 / 3600.0) * 15 * ERFA_DD2R,
         (4 + 41 / 60.0 + 36.2 / 3600.0) * ERFA_DD2R, unit);
  for (const double rv : {-110.6, 0.0}) {
    const SpaceMotion m{-798.58, 10328.12, 548.31, rv};
    for (const double years : {-10000.0, 10000.0}) {
      double ours[3], expected[3];
      MoveStar(unit, m, years, ours);
      Starpm(unit, m, years, expected);
      EXPECT_LT(eraSepp(ours, expected), kArcminute) << rv << " km/s, " << years;
    }
  }
}

// Unmoved stars keep their catalogue vectors to the bit, and a move smaller than half a
// unit of the fastest star's vector is not made at all.
TEST(StarMotion, MovesOnlyWhenAStarWouldShow) {
  const std::vector<uint8_t> file = MotionFile();
  const StarCatalogue catalogue;
  const StarMotionTable table = MakeStarMotionTable(catalogue, kBuiltInStars, file);
  ASSERT_GT(table.Fastest, 0.0);
  MovedStars moved;
  ASSERT_TRUE(MoveStars(catalogue, table, 0.0, moved));
  for (int rank = 0; rank < kBuiltInStars; ++rank) {
    ASSERT_EQ(moved.Vectors[rank].X, BuiltInStars[rank].X) << rank;
    ASSERT_EQ(moved.Vectors[rank].Y, BuiltInStars[rank].Y) << rank;
    ASSERT_EQ(moved.Vectors[rank].Z, BuiltInStars[rank].Z) << rank;
  }
  const double step = 0.4 / (table.Fastest * 32767.0);  // years: under half a unit
  EXPECT_FALSE(MoveStars(catalogue, table, step, moved));
  EXPECT_TRUE(MoveStars(catalogue, table, 3 * step, moved));
  // Without the motion file the stars stand still.
  const StarMotionTable none = MakeStarMotionTable(catalogue, kBuiltInStars, {});
  MovedStars still;
  ASSERT_TRUE(MoveStars(catalogue, none, 10000.0, still));
  EXPECT_EQ(still.Vectors[2].X, BuiltInStars[2].X);
  EXPECT_FALSE(MoveStars(catalogue, none, -10000.0, still));
}

}  // namespace
}  // namespace caelorim
