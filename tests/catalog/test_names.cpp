// The constellation table, the word tables and the alphabetical order of the named stars.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "catalog/names.hpp"
#include "test_names_helpers.hpp"

namespace caelorim {
namespace {

using catalog_test::Degrees;
using catalog_test::DegreesFrom;
using catalog_test::Hours;
using catalog_test::Length;

// Lowers a copy one byte at a time. The cast to unsigned char keeps std::tolower defined for bytes
// above 127.
std::string Lower(const char* s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Lowering both sides makes the order case-blind, so mixed-case abbreviations such as "CMa" sort
// by letters alone. EXPECT_LE rather than EXPECT_LT lets entries 73 and 74, which both hold "Ser",
// stand next to each other.
TEST(ConstellationTable, AbbreviationsAreInCaseBlindAlphabeticalOrder) {
  for (int i = 1; i < kConstellationCount; ++i) {
    EXPECT_LE(Lower(ConstellationTable[i - 1].Abbreviation),
              Lower(ConstellationTable[i].Abbreviation))
        << "entries " << i - 1 << " and " << i;
  }
  // Order alone would not catch the whole table moving one place. These pins fix the first entry,
  // the last and one in between.
  EXPECT_STREQ(ConstellationTable[0].Name, "Andromeda");
  EXPECT_STREQ(ConstellationTable[19].Abbreviation, "CMa");
  EXPECT_STREQ(ConstellationTable[88].Name, "Vulpecula");
}

TEST(ConstellationTable, BothPartsOfSerpensShareTheAbbreviation) {
  // Serpens takes two entries, 73 and 74, with one abbreviation. Only the name and the label point
  // tell them apart, and the X check makes sure the two points really differ.
  const Constellation& caput = ConstellationTable[73];
  const Constellation& cauda = ConstellationTable[74];
  EXPECT_STREQ(caput.Abbreviation, "Ser");
  EXPECT_STREQ(cauda.Abbreviation, "Ser");
  EXPECT_STREQ(caput.Name, "Serpens Caput");
  EXPECT_STREQ(cauda.Name, "Serpens Cauda");
  EXPECT_NE(caput.LabelPoint.X, cauda.LabelPoint.X);
}

TEST(ConstellationTable, LabelPointsAreUnitVectorsAtTheListedPositions) {
  for (const Constellation& c : ConstellationTable) {
    // Label points are scaled so that unit length is 32767. The 1.5 margin allows for each of the
    // three components being rounded to a whole number.
    EXPECT_NEAR(Length(c.LabelPoint), 32767.0, 1.5) << c.Name;
    EXPECT_EQ(std::strlen(c.Abbreviation), 3u) << c.Name;
  }
  // Index and label point as listed with the table (rounded to the minute).
  struct Case {
    int index;
    double raHours;
    double decDegrees;
  };
  // Hours and Degrees turn atlas notation into decimals. For example, Hours(10, 20) is 10.333
  // hours and Degrees(-1, 83, 30) is -83.5 degrees.
  const Case cases[] = {
      {0, Hours(0, 30), Degrees(+1, 40, 0)},     // And
      {17, Hours(10, 20), Degrees(-1, 83, 30)},  // Cha
      {58, Hours(17, 0), Degrees(+1, 0, 0)},     // Oph
      {73, Hours(15, 55), Degrees(+1, 9, 50)},   // Ser, Caput
      {74, Hours(18, 13), Degrees(-1, 1, 0)},    // Ser, Cauda
      {84, Hours(14, 43), Degrees(+1, 79, 10)},  // UMi
      {88, Hours(20, 5), Degrees(+1, 25, 30)},   // Vul
  };
  // DegreesFrom gives the angle between the stored vector and the listed direction. A component
  // rounded by half a unit out of 32767 moves the direction by far less than the 0.01-degree
  // limit.
  for (const Case& c : cases) {
    // 0.01 degrees: the rounding of a vector to whole units is under 0.003 degrees.
    EXPECT_LT(DegreesFrom(ConstellationTable[c.index].LabelPoint, c.raHours, c.decDegrees), 0.01)
        << c.index;
  }
}

TEST(StarsAlphabetical, IsAPermutationOfTheStarNumbers) {
  // insert(...).second is false for a number already in the set, so a duplicate fails at once.
  // With every value in 1-300 and a final size of 300, the list holds each star number exactly
  // once.
  std::set<int> seen;
  for (uint16_t number : StarsAlphabetical) {
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 300);
    EXPECT_TRUE(seen.insert(number).second) << "star number " << number << " twice";
  }
  EXPECT_EQ(seen.size(), 300u);
  // Acamar, Achernar, Acrux, Adhafera, Adhara ... Zubenelgenubi, Zubeneschamali.
  const uint16_t head[] = {157, 9, 14, 220, 22};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(StarsAlphabetical[k], head[k]) << k;
  // Pins the last two places, so a list that is sorted but starts or ends off by one still fails.
  EXPECT_EQ(StarsAlphabetical[298], 123);
  EXPECT_EQ(StarsAlphabetical[299], 103);
}

TEST(WordTables, PlanetsCompassDayHalvesAndMonths) {
  EXPECT_STREQ(PlanetNames[0], "Sun");
  EXPECT_STREQ(PlanetNames[3], "Earth");
  EXPECT_STREQ(PlanetNames[9], "Pluto");
  EXPECT_STREQ(PlanetNames[10], "Moon");
  EXPECT_STREQ(CompassShort[0], "N");
  EXPECT_STREQ(CompassShort[7], "NW");
  EXPECT_STREQ(CompassMain[2], "East");
  EXPECT_STREQ(CompassMain[5], "SW");
  // Intermediate entry i lies between main points i and i + 1.
  EXPECT_STREQ(CompassIntermediate[0], "NNE");
  EXPECT_STREQ(CompassIntermediate[7], "NNW");
  EXPECT_STREQ(DayHalves[0], "AM");
  EXPECT_STREQ(DayHalves[1], "PM");

  // 36 characters is twelve times the three letters that each abbreviation below has.
  EXPECT_EQ(std::strlen(MonthText), 36u);
  EXPECT_EQ(MonthAbbreviation(0), "Jan");
  EXPECT_EQ(MonthAbbreviation(8), "Sep");
  EXPECT_EQ(MonthAbbreviation(11), "Dec");
  // Indexes outside 0-11 must give an empty string.
  EXPECT_TRUE(MonthAbbreviation(-1).empty());
  EXPECT_TRUE(MonthAbbreviation(12).empty());
}

}  // namespace
}  // namespace caelorim
