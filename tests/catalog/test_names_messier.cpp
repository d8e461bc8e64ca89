// Messier records around the missing M102, their positions, symbols and the bright list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "catalog/names.hpp"
#include "test_names_helpers.hpp"

namespace caelorim {
namespace {

using catalog_test::Degrees;
using catalog_test::DegreesFrom;
using catalog_test::Hours;
using catalog_test::Length;

// Record r stands for Messier number r + 1 up to record 100 and r + 2 after it, because 102 has no
// record. For example, record 100 gives 101, record 101 gives 103 and record 108 gives 110.
// Records outside the table give 0.
TEST(MessierTable, RecordsSkipM102) {
  EXPECT_EQ(MessierNumberOfRecord(0), 1);
  EXPECT_EQ(MessierNumberOfRecord(100), 101);
  EXPECT_EQ(MessierNumberOfRecord(101), 103);
  EXPECT_EQ(MessierNumberOfRecord(108), 110);
  EXPECT_EQ(MessierNumberOfRecord(-1), 0);
  EXPECT_EQ(MessierNumberOfRecord(109), 0);

  // The inverse gives -1 for 102 and for any number outside 1-110.
  EXPECT_EQ(MessierRecordOfNumber(101), 100);
  EXPECT_EQ(MessierRecordOfNumber(102), -1);
  EXPECT_EQ(MessierRecordOfNumber(103), 101);
  EXPECT_EQ(MessierRecordOfNumber(110), 108);
  EXPECT_EQ(MessierRecordOfNumber(0), -1);
  EXPECT_EQ(MessierRecordOfNumber(111), -1);

  // Every name starts with the number its record stands for, so no record is shifted.
  for (int r = 0; r < kMessierRecordCount; ++r) {
    // The longest prefix, "M110-", takes five characters plus the terminator, so eight bytes are
    // enough.
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "M%d-", MessierNumberOfRecord(r));
    // The comparison covers the trailing dash too. Without it, "M1-" would also match a name
    // starting "M10" or "M110".
    EXPECT_EQ(std::strncmp(MessierTable[r].Name, prefix, std::strlen(prefix)), 0)
        << "record " << r << " " << MessierTable[r].Name;
    // The round trip confirms that the two mappings agree on every record.
    EXPECT_EQ(MessierRecordOfNumber(MessierNumberOfRecord(r)), r);
  }
  EXPECT_STREQ(MessierTable[100].Name, "M101-Spiral");
  EXPECT_STREQ(MessierTable[101].Name, "M103-Open");
  EXPECT_STREQ(MessierTable[42].Name, "M43-Grt Neb  2");
}

// The table has one more slot past kMessierRecordCount records, and that slot must hold an empty
// name and a zero vector.
TEST(MessierTable, SlotAfterTheLastRecordIsEmpty) {
  const MessierRecord& slot = MessierTable[kMessierRecordCount];
  EXPECT_STREQ(slot.Name, "");
  EXPECT_EQ(slot.Position.X, 0);
  EXPECT_EQ(slot.Position.Y, 0);
  EXPECT_EQ(slot.Position.Z, 0);
}

// Each case looks its record up by number, so the gap at 102 is taken into account and the vectors
// are compared for exact equality.
TEST(MessierTable, PinnedVectorsHoldExactly) {
  struct Case {
    int number;
    SkyVector v;
  };
  const Case cases[] = {
      {1, {3072, 30197, 12284}},   {31, {24197, 4594, 21612}},  {42, {3552, 32429, -3074}},
      {45, {16288, 25082, 13388}}, {103, {14733, 6330, 28575}}, {110, {24300, 4023, 21600}},
  };
  for (const Case& c : cases) {
    const SkyVector& v = MessierTable[MessierRecordOfNumber(c.number)].Position;
    EXPECT_EQ(v.X, c.v.X) << "M" << c.number;
    EXPECT_EQ(v.Y, c.v.Y) << "M" << c.number;
    EXPECT_EQ(v.Z, c.v.Z) << "M" << c.number;
  }
}

TEST(MessierTable, PositionsAgreeWithAnAtlas) {
  // The pinned vectors of M1 and M110 are a little short (32744 and 32760); the rest are
  // catalogue vectors rounded from unit length.
  for (int r = 0; r < kMessierRecordCount; ++r) {
    const int m = MessierNumberOfRecord(r);
    // M1 at 32744 is 23 units short of 32767, which is inside 25. Every other record must be
    // within 1.5 of unit length.
    const double tolerance = (m == 1 || m == 110) ? 25.0 : 1.5;
    EXPECT_NEAR(Length(MessierTable[r].Position), 32767.0, tolerance) << MessierTable[r].Name;
  }
  // J2000 positions as printed in common observing lists, to a tenth of a minute of time.
  struct Case {
    int number;
    double raHours;
    double decDegrees;
  };
  // Declinations use the sign argument, so M104's Degrees(-1, 11, 37) is -11.617 degrees.
  const Case cases[] = {
      {13, Hours(16, 41.7), Degrees(+1, 36, 28)},  {57, Hours(18, 53.6), Degrees(+1, 33, 2)},
      {81, Hours(9, 55.6), Degrees(+1, 69, 4)},    {101, Hours(14, 3.2), Degrees(+1, 54, 21)},
      {104, Hours(12, 40.0), Degrees(-1, 11, 37)}, {7, Hours(17, 53.9), Degrees(-1, 34, 49)},
      {109, Hours(11, 57.6), Degrees(+1, 53, 23)}, {83, Hours(13, 37.0), Degrees(-1, 29, 52)},
  };
  for (const Case& c : cases) {
    const SkyVector& v = MessierTable[MessierRecordOfNumber(c.number)].Position;
    // A tenth of a minute of right ascension is at most 0.025 degrees. The 0.1-degree limit leaves
    // room for that rounding and for rounding in the vector.
    EXPECT_LT(DegreesFrom(v, c.raHours, c.decDegrees), 0.1) << "M" << c.number;
  }
}

TEST(MessierSymbols, OneCodePerNumberIncludingM102) {
  // Only these five codes are accepted. The loop checks every number up to kMessierNumberCount,
  // including 102, which has a symbol even though it has no record.
  const uint8_t nebula = 0xB4, globular = 0x84, open = 0x85, spiral = 0x83, elliptical = 0x82;
  for (int m = 1; m <= kMessierNumberCount; ++m) {
    const uint8_t code = MessierSymbol(m);
    EXPECT_TRUE(code == nebula || code == globular || code == open || code == spiral ||
                code == elliptical)
        << "M" << m;
  }
  EXPECT_EQ(MessierSymbol(1), nebula);
  EXPECT_EQ(MessierSymbol(2), globular);
  EXPECT_EQ(MessierSymbol(41), nebula);
  EXPECT_EQ(MessierSymbol(45), open);
  EXPECT_EQ(MessierSymbol(102), open);
  EXPECT_EQ(MessierSymbol(104), spiral);
  EXPECT_EQ(MessierSymbol(107), globular);
  EXPECT_EQ(MessierSymbol(110), elliptical);
  // Numbers outside the range give 0 rather than one of the five codes.
  EXPECT_EQ(MessierSymbol(0), 0);
  EXPECT_EQ(MessierSymbol(111), 0);
}

TEST(BrightMessiers, ListedNumbersEachWithARecord) {
  // The list must match these thirteen numbers in this order.
  const uint8_t expected[kBrightMessierCount] = {3, 4, 5, 6, 7, 13, 15, 22, 31, 42, 44, 45, 57};
  for (int i = 0; i < kBrightMessierCount; ++i) {
    EXPECT_EQ(BrightMessiers[i], expected[i]) << i;
    // The brighter objects carry an asterisk in their names.
    const char* name = MessierTable[MessierRecordOfNumber(BrightMessiers[i])].Name;
    EXPECT_NE(std::strchr(name, '*'), nullptr) << name;
  }
}

}  // namespace
}  // namespace caelorim
