// The compiled-in star tables and the two extension files as committed: the fixed rows, the
// vector lengths, the names, and the figure lines with their groups.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/star_catalogue.hpp"
#include "test_paths.hpp"

namespace caelorim {
namespace {

double Length(const SkyVector& v) {
  return std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z);
}

std::vector<uint8_t> ReadDataFile(const char* name) {
  std::ifstream in(std::string(CAELORIM_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int RankOfName(std::string_view name) {
  for (int n = 1; n < kStarNameCount; ++n) {
    if (name == StarNames[n]) return n - 1;
  }
  return -1;
}

TEST(StarTables, TellingRowsOfTheBuiltInArray) {
  // Rank, X, Y, Z as the program's tables were drawn against.
  struct Row {
    int rank;
    int16_t x, y, z;
  };
  const Row rows[] = {
      {0, -6140, 30776, -9425},    {1, -2071, 19750, -26064}, {2, -25683, -17267, 10767},
      {3, -12251, -10243, -28612}, {4, 4098, -25211, 20525},  {5, 4277, 22357, 23570},
      {6, 6392, 31796, -4674},     {7, -13700, 29616, 2984},  {8, 16146, 7332, -27554},
      {9, 685, 32486, 4224},       {50, 332, 259, 32764},     {6999, -7390, 31778, -3036},
  };
  for (const Row& r : rows) {
    const SkyVector v = BuiltInStar(r.rank);
    EXPECT_EQ(v.X, r.x) << "rank " << r.rank;
    EXPECT_EQ(v.Y, r.y) << "rank " << r.rank;
    EXPECT_EQ(v.Z, r.z) << "rank " << r.rank;
  }
}

TEST(StarTables, ExtensionFilesHaveTheirFullSize) {
  EXPECT_EQ(ReadDataFile(kFirstStarFile).size(), 48000u);
  EXPECT_EQ(ReadDataFile(kSecondStarFile).size(), 60000u);
}

TEST(StarTables, EveryStarHasCatalogueLength) {
  const std::vector<uint8_t> first = ReadDataFile(kFirstStarFile);
  const std::vector<uint8_t> second = ReadDataFile(kSecondStarFile);
  ASSERT_EQ(first.size(), size_t(kFirstFileBytes));
  ASSERT_EQ(second.size(), size_t(kSecondFileBytes));
  StarCatalogue catalogue{first.data(), second.data(), 3};
  std::set<std::tuple<int16_t, int16_t, int16_t>> distinct;
  for (int rank = 0; rank < kAllStars; ++rank) {
    const SkyVector v = StarVector(catalogue, rank);
    const double len = Length(v);
    EXPECT_GE(len, 32766.3) << "rank " << rank;
    EXPECT_LE(len, 32767.8) << "rank " << rank;
    distinct.insert({v.X, v.Y, v.Z});
  }
  // Two stars never share one direction (the same star twice would).
  EXPECT_EQ(distinct.size(), size_t(kAllStars));
}

TEST(StarTables, WellKnownStarsSitAtTheirNamesRanks) {
  // Hand-checked J2000 positions (degrees) of the bright stars.
  struct Sample {
    const char* name;
    double ra, dec;
  };
  const Sample samples[] = {
      {"Polaris", 37.9546, 89.2641},    {"Vega", 279.2347, 38.7837},
      {"Deneb", 310.3580, 45.2803},     {"Antares", 247.3519, -26.4320},
      {"Acrux", 186.6496, -63.0991},    {"Fomalhaut", 344.4127, -29.6222},
      {"Castor", 113.6495, 31.8883},    {"Alcyone", 56.8712, 24.1051},
      {"Sirius", 101.2872, -16.7161},   {"Segihus", 218.0195, 38.3083},
      {"Menkalinam", 89.8822, 44.9474}, {"Peacock", 306.4119, -56.7351},
  };
  const double kDeg = 180.0 / M_PI;
  for (const Sample& s : samples) {
    const int rank = RankOfName(s.name);
    ASSERT_GE(rank, 0) << s.name;
    const SkyVector v = BuiltInStar(rank);
    const double len = Length(v);
    const double dec = std::asin(v.Z / len) * kDeg;
    double dra = std::atan2(double(v.Y), double(v.X)) * kDeg - s.ra;
    dra = std::remainder(dra, 360.0);
    EXPECT_NEAR(dec, s.dec, 0.05) << s.name;
    // Right ascension measured along the sky, so that it means the same near the pole.
    EXPECT_NEAR(dra * std::cos(s.dec / kDeg), 0.0, 0.05) << s.name;
  }
}

TEST(StarTables, NamesAreTheProgramsOwnList) {
  EXPECT_STREQ(StarNames[0], "No Object");
  EXPECT_STREQ(StarNames[1], "Sirius");
  EXPECT_STREQ(StarNames[51], "Polaris");
  EXPECT_STREQ(StarNames[170], "Epsilon Leonis ");  // the trailing space is part of it
  EXPECT_STREQ(StarNames[183], "Segihus");
  EXPECT_STREQ(StarNames[300], "Eta Leonis");
  std::set<std::string_view> seen;
  for (int n = 0; n < kStarNameCount; ++n) {
    ASSERT_NE(StarNames[n], nullptr);
    EXPECT_TRUE(seen.insert(StarNames[n]).second) << "duplicate name " << StarNames[n];
  }
}

TEST(StarTables, FigureGroupsCoverAllLines) {
  const uint16_t bounds[] = {0, 66, 148, 212, 330, 504, 581, 618, 744};
  for (int g = 0; g <= kFigureGroupCount; ++g) EXPECT_EQ(FigureGroups[g], bounds[g]);
  EXPECT_EQ(FigureGroups[1] - FigureGroups[0], 66);
  EXPECT_EQ(FigureGroups[8] - FigureGroups[7], 126);
  // The second array follows the first: the figure layer may walk them as one block.
  EXPECT_EQ(&FigureLines[1][0], &FigureLines[0][0] + kFigureLineCount);
}

TEST(StarTables, FigureLinesJoinTwoDifferentBuiltInStars) {
  for (int i = 0; i < kFigureLineCount; ++i) {
    EXPECT_LT(FigureLines[0][i], kBuiltInStars) << "line " << i;
    EXPECT_LT(FigureLines[1][i], kBuiltInStars) << "line " << i;
    EXPECT_NE(FigureLines[0][i], FigureLines[1][i]) << "line " << i;
  }
}

TEST(StarTables, FigureTellingLines) {
  const std::pair<int, std::pair<int, int>> lines[] = {
      {0, {6, 55}}, {1, {9, 225}}, {2, {13, 23}}, {7, {13, 23}}, {148, {12, 176}}};
  for (const auto& [i, ends] : lines) {
    EXPECT_EQ(FigureLines[0][i], ends.first) << "line " << i;
    EXPECT_EQ(FigureLines[1][i], ends.second) << "line " << i;
  }
  EXPECT_TRUE(FigureLines[0][66] == 0 || FigureLines[1][66] == 0) << "line 66 joins Sirius";
}

TEST(StarTables, LaterFigureGroupsAreFainter) {
  // The mean rank of the fainter end of a line grows from group to group, so that revealing
  // the groups one by one adds ever fainter detail.
  double previous = -1;
  for (int g = 1; g <= kFigureGroupCount; ++g) {
    double sum = 0;
    for (int i = FigureGroups[g - 1]; i < FigureGroups[g]; ++i) {
      sum += std::max(FigureLines[0][i], FigureLines[1][i]);
    }
    const double mean = sum / (FigureGroups[g] - FigureGroups[g - 1]);
    EXPECT_GT(mean, previous) << "group " << g;
    previous = mean;
  }
}

}  // namespace
}  // namespace caelorim
