// Recording patterns: only a plain number conversion is filled in; everything a printf
// would take as a reason to read another argument is refused.
#include <gtest/gtest.h>

#include "host/images/frame_pattern.hpp"

namespace caelorim::host {
namespace {

TEST(FramePattern, FillsInTheOneNumber) {
  const struct {
    const char* pattern;
    unsigned long number;
    const char* name;
  } cases[] = {
      {"frames/%05d.png", 42, "frames/00042.png"},
      {"%d.png", 7, "7.png"},
      {"f%i", 123456, "f123456"},
      {"%3u.png", 5, "  5.png"},
      {"%02d.png", 12345, "12345.png"},  // a width is the least, never a cut
      {"100%%-%d%%.png", 3, "100%-3%.png"},
      {"%020d", 18446744073709551615ul, "18446744073709551615"},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto p = ParseFramePattern(c.pattern, error);
    ASSERT_TRUE(p) << c.pattern << ": " << error;
    EXPECT_EQ(FrameName(*p, c.number), c.name) << c.pattern;
  }
}

TEST(FramePattern, RefusesAnythingButOneNumber) {
  const char* bad[] = {
      "frames.png", "%%d.png", "%d-%d.png", "%s.png",   "%n",      "%x.png",
      "%-5d.png",   "%+d.png", "% d.png",   "%.3d.png", "%ld.png", "%5$d",
      "%*d",        "%d%",     "%021d.png", "%",        "%0",      "%99999999999999999999d",
  };
  for (const char* pattern : bad) {
    std::string error;
    EXPECT_FALSE(ParseFramePattern(pattern, error)) << pattern;
    EXPECT_FALSE(error.empty()) << pattern;
  }
}

}  // namespace
}  // namespace caelorim::host
