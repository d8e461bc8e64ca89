// The calendar, sidereal time and precession against ERFA, an independent implementation of
// the IAU models. Tolerances are those the program's own formulas justify.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astro/precession.hpp"
#include "astro/sky_time.hpp"

namespace caelorim {
namespace {

constexpr double kPi = 3.141592653589793;

TEST(ErfaReference, GregorianDayNumbersUpToYear30000) {
  for (int year = 1583; year <= 30000; year += 13) {
    for (int month = 0; month < 12; month += 4) {
      double djm0 = 0, djm = 0;
      ASSERT_EQ(eraCal2jd(year, month + 1, 17, &djm0, &djm), 0);
      const SkyTime t{static_cast<int16_t>(year), static_cast<int16_t>(month), 16, 0, 0.0f};
      EXPECT_EQ(ComputeTime(t, TimePlace{}).DayNumber, djm0 + djm - 0.5) << year;
    }
  }
}

// Greenwich mean sidereal time. The program's formula is linear, anchored at 6.6 h on
// 1999 December 31 0h UT (the true value is 6.5988 h: 0.0012 h too much) with a rate of
// 24.0657098222 h per day (2.2e-9 h per day below the true mean rate: 0.00016 h over two
// centuries), and leaves out the quadratic term (0.093 s T^2: 0.0001 h at two centuries).
// ERFA's GMST (IAU 2006) is taken with TT = UT: the 70 s difference changes it by far less
// than a microsecond. So the two must agree within 0.002 h (7.2 s of time, 0.03 degrees).
TEST(ErfaReference, GreenwichSiderealTime1800To2200) {
  double worst = 0.0;
  for (int year = 1800; year <= 2200; year += 3) {
    for (int month = 0; month < 12; month += 5) {
      const SkyTime t{static_cast<int16_t>(year), static_cast<int16_t>(month), 8,
                      static_cast<int16_t>((year * 7) % 24), 37.5f};
      const TimeValues v = ComputeTime(t, TimePlace{});
      const double f = (t.Hour * 60 + 37.5) / 1440.0;
      const double gmst = eraGmst06(v.DayNumber + 0.5, f, v.DayNumber + 0.5, f);
      const double diff = std::remainder(v.SiderealAngle - gmst, 2 * kPi) * 12.0 / kPi;
      worst = std::fmax(worst, std::fabs(diff));
      EXPECT_NEAR(diff, 0.0, 0.002) << year << "-" << month + 1;
    }
  }
  RecordProperty("worst_hours", std::to_string(worst));
}

// Applies a Vec3f rotation to the three axes and reads back the matrix it represents.
template <typename F>
void MatrixOf(F rotate, double m[3][3]) {
  const Vec3f axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int j = 0; j < 3; ++j) {
    const Vec3f c = rotate(axes[j]);
    m[0][j] = c.x;
    m[1][j] = c.y;
    m[2][j] = c.z;
  }
}

double MaxDifference(const double a[3][3], const double b[3][3]) {
  double worst = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) worst = std::fmax(worst, std::fabs(a[i][j] - b[i][j]));
  return worst;
}

void Transpose(const double a[3][3], double t[3][3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i][j] = a[j][i];
}

// eraPmat06 rotates from the frame of 2000 into the mean equator of a date. The century
// matrices are the program's polynomial rotation P(-1) and P(+1) (the rotations into the
// equators of 1900 and 2100) listed to six significant digits, so they match the
// polynomials within the rounding of those digits (5e-7). The polynomials take one tau as
// both the epoch and the interval of the 1976 angles, which adds their epoch-rate terms
// (1.39656, -0.8533 arcseconds per century squared, and the like) to the angles: about
// 3 arcseconds (1.5e-5 radians) at one century. So against ERFA's 2006 model each element
// agrees within 2e-5.
TEST(ErfaReference, CenturyMatricesArePrecessionToAdjacentCenturies) {
  double to1900[3][3], to2100[3][3];
  eraPmat06(2415020.0 + 0.5, 0.0, to1900);  // J1900.0 is 2415020.0
  eraPmat06(2488070.0, 0.0, to2100);        // J2100.0
  double back[3][3], forward[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      back[i][j] = kCenturyBack[i][j];
      forward[i][j] = kCenturyForward[i][j];
    }
  EXPECT_LT(MaxDifference(back, to1900), 2e-5);
  EXPECT_LT(MaxDifference(forward, to2100), 2e-5);

  double pm[3][3], pp[3][3];
  MatrixOf([](Vec3f v) { return PrecessionMatrix(v, -1.0); }, pm);
  MatrixOf([](Vec3f v) { return PrecessionMatrix(v, 1.0); }, pp);
  EXPECT_LT(MaxDifference(pm, to1900), 2e-5);
  EXPECT_LT(MaxDifference(pp, to2100), 2e-5);
  EXPECT_LT(MaxDifference(back, pm), 5e-7);
  EXPECT_LT(MaxDifference(forward, pp), 5e-7);
}

// PrecessVector carries a direction of the equator of 2000 + 100 t into that of 2000, the
// inverse (transpose) of ERFA's rotation for that date. Besides the 3 arcseconds above, it
// uses P(-t) for the inverse of P(t), neglecting the asymmetry of precession (its t^2 terms,
// about 4 arcseconds at one century). Within 1.2 centuries it therefore agrees with ERFA to
// 5e-5 radians (10 arcseconds), a tenth of a pixel at the largest zoom.
TEST(ErfaReference, PrecessVectorAgainstTheInverseRotation) {
  const double centuries[] = {-1.2, -1.0, -0.6, 0.3, 0.6, 1.0, 1.2};
  for (double t : centuries) {
    double rbp[3][3], inverse[3][3], ours[3][3];
    eraPmat06(2451545.0 + t * 36525.0, 0.0, rbp);
    Transpose(rbp, inverse);
    MatrixOf([t](Vec3f v) { return PrecessVector(v, t); }, ours);
    EXPECT_LT(MaxDifference(ours, inverse), 5e-5) << "t = " << t;
  }
}

}  // namespace
}  // namespace caelorim
