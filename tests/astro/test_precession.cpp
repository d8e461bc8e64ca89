#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "astro/precession.hpp"

namespace caelorim {
namespace {

double AngleDegrees(const Vec3f& a, const Vec3f& b) {
  const double d = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
  const double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z);
  const double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z);
  return std::acos(std::fmin(1.0, d / (la * lb))) * 57.29577951308232;
}

bool Same(const Vec3f& a, const Vec3f& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

const Vec3f kSample{0.6f, -0.48f, 0.64f};

TEST(PrecessVector, WholeCenturiesGoThroughTheFixedMatrices) {
  // t = -1: one forward step, then the identity (tau = 0).
  EXPECT_TRUE(Same(PrecessVector(kSample, -1.0), CenturyStep(kSample, CenturyDirection::Forward)));
  EXPECT_TRUE(Same(PrecessionMatrix(kSample, 0.0), kSample));
  // t = 2.7: two back steps, then tau = -0.7; t = -2.7: two forward steps, then tau = 0.7.
  const Vec3f back2 =
      CenturyStep(CenturyStep(kSample, CenturyDirection::Back), CenturyDirection::Back);
  EXPECT_LT(AngleDegrees(PrecessVector(kSample, 2.7), PrecessionMatrix(back2, -0.7)), 1e-5);
  const Vec3f fwd2 =
      CenturyStep(CenturyStep(kSample, CenturyDirection::Forward), CenturyDirection::Forward);
  EXPECT_LT(AngleDegrees(PrecessVector(kSample, -2.7), PrecessionMatrix(fwd2, 0.7)), 1e-5);
}

TEST(PrecessVector, PrecessionRateIsAboutFiftyArcsecondsAYear) {
  // The pole of 2000 seen from the equator of 2100 moves by theta(1) = 2004 arcseconds.
  const Vec3f pole{0, 0, 1};
  EXPECT_NEAR(AngleDegrees(PrecessVector(pole, 1.0), pole), 2004.0 / 3600.0, 0.002);
  EXPECT_NEAR(AngleDegrees(PrecessVector(pole, -0.3), pole), 0.3 * 2004.0 / 3600.0, 0.002);
}

TEST(PrecessVector, RoundTripLeavesASmallResidue) {
  // The steps are not undone in reverse order: about 0.006 degrees at 2.7 centuries and
  // 0.05 degrees at 20, for a point on the equator.
  const Vec3f v{1.0f, 0.0f, 0.0f};
  const double at27 = AngleDegrees(PrecessVector(PrecessVector(v, 2.7), -2.7), v);
  const double at20 = AngleDegrees(PrecessVector(PrecessVector(v, 20.0), -20.0), v);
  EXPECT_GT(at27, 0.004);
  EXPECT_LT(at27, 0.008);
  EXPECT_GT(at20, 0.035);
  EXPECT_LT(at20, 0.065);
}

TEST(PrecessVector, ComponentsStayStrictlyInsideOne) {
  const float almostOne = std::bit_cast<float>(uint32_t{0x3F7FFFEF});
  EXPECT_FLOAT_EQ(almostOne, 0.9999989867f);
  // A vector slightly longer than one, as float rounding can leave it.
  const Vec3f pole{0.0f, 0.0f, 1.0000005f};
  EXPECT_EQ(PrecessionMatrix(pole, 0.0).z, almostOne);
  EXPECT_EQ(PrecessionMatrix(Vec3f{0, 0, -1.0000005f}, 0.0).z, -almostOne);
  EXPECT_EQ(CenturyStep(Vec3f{0, 0, 1.001f}, CenturyDirection::Back).z, almostOne);
}

TEST(PrecessVector, FarDatesStayUnitVectors) {
  // 300 centuries: three hundred matrix products keep the length.
  const Vec3f v = PrecessVector(Vec3f{0.6f, 0.0f, 0.8f}, 280.25);
  const double len = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
  EXPECT_NEAR(len, 1.0, 1e-3);
  // A value no clamped year produces is left alone rather than looped over.
  EXPECT_TRUE(Same(PrecessVector(kSample, std::nan("")), kSample));
}

}  // namespace
}  // namespace caelorim
