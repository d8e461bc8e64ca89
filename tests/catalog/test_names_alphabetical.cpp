// The alphabetical order of the named stars against the star names themselves.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "catalog/names.hpp"
#include "catalog/star_catalogue.hpp"

namespace caelorim {
namespace {

// True when name a comes before name b: character by character, except that a name starting
// with a lower-case letter follows every name that starts with the same letter in capitals.
bool ComesBefore(const std::string& a, const std::string& b) {
  const unsigned char fa = static_cast<unsigned char>(a[0]);
  const unsigned char fb = static_cast<unsigned char>(b[0]);
  if (std::toupper(fa) != std::toupper(fb)) return std::toupper(fa) < std::toupper(fb);
  const bool lowerA = std::islower(fa) != 0;
  const bool lowerB = std::islower(fb) != 0;
  if (lowerA != lowerB) return lowerB;
  return a.compare(1, std::string::npos, b, 1, std::string::npos) < 0;
}

TEST(StarsAlphabetical, OrdersTheStarNamesByTheLowerCaseRule) {
  for (int k = 1; k < kNamedStarCount; ++k) {
    const std::string before = StarNames[StarsAlphabetical[k - 1]];
    const std::string after = StarNames[StarsAlphabetical[k]];
    EXPECT_TRUE(ComesBefore(before, after)) << k << ": \"" << before << "\" \"" << after << "\"";
  }
}

TEST(StarsAlphabetical, LowerCaseNamesCloseTheirLetter) {
  // Every name that starts with the same capital comes before "a Carinae", "p Carinae" and
  // "q Carinae" (there is no capital Q name, so "q Carinae" simply follows "p Carinae").
  int found = 0;
  for (int k = 0; k < kNamedStarCount; ++k) {
    const char* name = StarNames[StarsAlphabetical[k]];
    if (!std::islower(static_cast<unsigned char>(name[0]))) continue;
    ++found;
    const char capital = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    for (int j = k + 1; j < kNamedStarCount; ++j) {
      EXPECT_NE(StarNames[StarsAlphabetical[j]][0], capital) << name << " at " << k;
    }
  }
  EXPECT_EQ(found, 3);
}

TEST(StarsAlphabetical, PagesHoldEachNameOnce) {
  // The three Find pages show entries 0-99, 100-199 and 200-299.
  std::string seen[kNamedStarCount];
  int count = 0;
  for (int page = 0; page < 3; ++page) {
    for (int cell = 0; cell < 100; ++cell) {
      const std::string name = StarNames[StarsAlphabetical[page * 100 + cell]];
      for (int j = 0; j < count; ++j) EXPECT_NE(seen[j], name);
      seen[count++] = name;
    }
  }
  EXPECT_EQ(count, kNamedStarCount);
}

}  // namespace
}  // namespace caelorim
