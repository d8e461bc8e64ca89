/*
 * Tests that ParseHostOptions separates host flags from the program's own arguments and refuses
 * unknown or malformed ones. It also checks that ParseClockTime takes signed years and optional
 * seconds, and that ParseScript turns each script line into steps or reports the first bad line
 * with its number.
 */
#include <gtest/gtest.h>

#include "host/input/script.hpp"
#include "host/options.hpp"

namespace caelorim::host {
namespace {

TEST(HostOptions, SeparatesHostOptionsFromProgramArguments) {
  // Host options and program arguments may be mixed; the program arguments keep their order.
  const auto r = ParseHostOptions({"e", "--headless", "--keys=h Right q", "3",
                                   "--clock=2024-03-20T21:30", "--memory=120", "--lpt2=out.prn"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.programArgs, (std::vector<std::string>{"e", "3"}));
  EXPECT_EQ(r.options.keys, (std::vector<std::string>{"h", "Right", "q"}));
  ASSERT_TRUE(r.options.clock.has_value());
  EXPECT_EQ(r.options.clock->year, 2024);
  EXPECT_EQ(r.options.clock->minute, 30);
  EXPECT_EQ(r.options.memoryKb, 120u);
  EXPECT_EQ(r.options.lpt2, "out.prn");
  // lpt1 was not given, so it holds its default.
  EXPECT_EQ(r.options.lpt1, "LPT1.PRN");
}

TEST(HostOptions, RejectsWhatItDoesNotKnow) {
  for (const char* bad :
       {"--frobnicate", "--keys=h Bogus", "--clock=2024-13-01T00:00", "--clock=yesterday",
        "--memory=-5", "--memory=lots", "--screenshot=", "--help=1"}) {
    // Only a nonempty error is checked, not its wording; the value is streamed so a failure names
    // its case.
    EXPECT_NE(ParseHostOptions({bad}).error, "") << bad;
  }
}

TEST(ClockTime, AcceptsSecondsAndSignedYears) {
  const auto t = ParseClockTime("-1000-03-01T05:06:07");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->year, -1000);
  EXPECT_EQ(t->month, 3);
  EXPECT_EQ(t->second, 7);
  // Hour 24 and a date without a time are both refused.
  EXPECT_FALSE(ParseClockTime("2000-01-01T24:00").has_value());
  EXPECT_FALSE(ParseClockTime("2000-01-01").has_value());
}

TEST(Script, ParsesEveryKindOfStep) {
  const auto r = ParseScript(
      "# a comment\n"
      "key h Right Alt-F1\n"
      "mouse 320 240\n"
      "click left   # centre\n"
      "pass 5\n"
      "clock +3600\n"
      "clock 2001-02-03T04:05\n"
      "shot out.png\n"
      "\n");
  ASSERT_EQ(r.error, "");
  // The key line gives one step per name, so three keys plus six other steps make nine; the
  // comment and blank lines give none.
  ASSERT_EQ(r.steps.size(), 9u);
  EXPECT_EQ(r.steps[0].kind, ScriptStep::Kind::Key);
  // steps[2] is Alt-F1, the third name on the key line.
  EXPECT_EQ(r.steps[2].key.scan, 0x68);
  EXPECT_EQ(r.steps[3].kind, ScriptStep::Kind::Mouse);
  EXPECT_EQ(r.steps[3].y, 240);
  EXPECT_EQ(r.steps[4].button, 0);
  EXPECT_EQ(r.steps[5].count, 5);
  // "clock +3600" is a relative step in seconds; the dated clock line fills time instead.
  EXPECT_DOUBLE_EQ(r.steps[6].seconds, 3600);
  EXPECT_EQ(r.steps[7].time.day, 3);
  EXPECT_EQ(r.steps[8].file, "out.png");
}

TEST(Script, ReportsTheLineOfABadStep) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"key h\nkey Bogus\n", "line 2: unknown key name: Bogus"},
      {"pass\n", "line 1: pass needs a count from 0 to 1000000"},
      {"\n\nclick middle\n", "line 3: click needs left or right"},
      {"mouse 1\n", "line 1: mouse needs two pixel coordinates: mouse X Y"},
      {"clock tomorrow\n", "line 1: bad clock time: tomorrow"},
      {"dance\n", "line 1: unknown step: dance"},
  };
  for (const auto& c : cases) {
    const auto r = ParseScript(c.text);
    EXPECT_EQ(r.error, c.error) << c.text;
    // A bad line leaves no steps, even those parsed before it.
    EXPECT_TRUE(r.steps.empty());
  }
}

}  // namespace
}  // namespace caelorim::host
