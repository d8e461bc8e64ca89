// DOS memory blocks, whole-file reads and writes, the clock, and the printer ports.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/pc.hpp"

namespace caelorim::platform {
namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch directory under the system temporary path and deletes the
// directory and everything in it when the test ends.
class TempDir {
 public:
  TempDir() {
    // The name joins the run's random seed and the test's name, so tests in one run never share a
    // directory. Removing first clears anything left from an earlier run with the same seed and
    // name.
    path_ =
        fs::temp_directory_path() /
        ("caelorim-platform-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Reads the file as raw bytes into a string. A file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A pool of 256 KB holds the four 4056-paragraph canvas planes but not a star block too.
TEST(DosMemory, PoolRunsOutAndFreedBlocksComeBack) {
  // 256 KB is 16384 paragraphs of 16 bytes. Four planes take 4 × 4056 = 16224 paragraphs, which
  // leaves 160, so the 3000-paragraph request below must fail.
  Pc pc({.memoryKb = 256});
  EXPECT_EQ(FreeParagraphs(pc), 16384u);
  uint8_t* planes[4];
  for (uint8_t*& p : planes) {
    p = AllocateMemory(pc, 4056);
    ASSERT_NE(p, nullptr);
  }
  EXPECT_EQ(AllocateMemory(pc, 3000), nullptr);
  // A new block reads as zero.
  EXPECT_EQ(planes[0][0], 0);
  // The last byte is at 4056 × 16 − 1 = 64895.
  planes[0][4056 * 16 - 1] = 0xAA;  // the whole block is usable
  EXPECT_TRUE(FreeMemory(pc, planes[1]));
  // Freeing a block a second time fails, and so does freeing a null pointer.
  EXPECT_FALSE(FreeMemory(pc, planes[1]));  // not twice
  EXPECT_FALSE(FreeMemory(pc, nullptr));
  // With plane 1 freed, 4056 + 160 paragraphs are free, so 3000 now fits.
  EXPECT_NE(AllocateMemory(pc, 3000), nullptr);
  // A request for zero paragraphs gets no block.
  EXPECT_EQ(AllocateMemory(pc, 0), nullptr);
}

TEST(DosMemory, TooLittleForEvenOnePlane) {
  // 63 KB is 4032 paragraphs, 24 short of one plane.
  Pc pc({.memoryKb = 63});  // a plane needs 63.4 KB
  EXPECT_EQ(AllocateMemory(pc, 4056), nullptr);
}

TEST(DosFiles, NamesWithAPathAreRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"CAELORIM.CF0", true},     {"SKY8000.DAT", true}, {"", false},
      {"../CAELORIM.CF0", false}, {"..", false},         {"a/b", false},
      {"C:CAELORIM.CF0", false},  {"dir\\x", false},     {".", false},
  };
  // Only bare names pass. An empty name, "." or "..", a slash or backslash, and a drive prefix are
  // all refused.
  for (const auto& [name, ok] : cases) EXPECT_EQ(IsPlainFileName(name), ok) << name;
  TempDir dir;
  Pc pc({.directory = dir.path()});
  const uint8_t bytes[2] = {1, 2};
  // A write that would leave the directory is refused, and no file appears in the parent
  // directory.
  EXPECT_FALSE(WriteWholeFile(pc, "../escape.bin", bytes));
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.bin"));
  uint8_t buf[2];
  // Reads are refused for absolute paths too.
  EXPECT_FALSE(ReadFileInto(pc, "/etc/hostname", buf, 2));
}

TEST(DosFiles, WholeFileRoundTripInRawBytes) {
  TempDir dir;
  Pc pc({.directory = dir.path()});
  uint8_t slot[80];
  for (int i = 0; i < 80; ++i) slot[i] = static_cast<uint8_t>(i * 7 + (i == 3 ? 0x0A : 0));
  ASSERT_TRUE(WriteWholeFile(pc, "CAELORIM.CF3", slot));
  // Sizes are checked to the byte, so any translation of line-end bytes would show up here.
  EXPECT_EQ(fs::file_size(dir.path() / "CAELORIM.CF3"), 80u);
  uint8_t back[100] = {};
  // The buffer has room for 100 bytes, but the count returned is the 80 the file holds.
  EXPECT_EQ(ReadFileInto(pc, "CAELORIM.CF3", back, sizeof back), 80u);
  EXPECT_TRUE(std::equal(slot, slot + 80, back));
  // A shorter save truncates: nothing of the old file survives.
  ASSERT_TRUE(WriteWholeFile(pc, "CAELORIM.CF3", std::span(slot, 10)));
  EXPECT_EQ(ReadFileInto(pc, "CAELORIM.CF3", back, sizeof back), 10u);
  // A file that does not exist reads as a count of zero.
  EXPECT_FALSE(ReadFileInto(pc, "CAELORIM.CF4", back, sizeof back));
}

TEST(DosFiles, ReadingFindsOtherLetterCaseAndFallbackDirectories) {
  TempDir dir;
  fs::create_directories(dir.path() / "cwd");
  fs::create_directories(dir.path() / "data");
  std::ofstream(dir.path() / "cwd" / "caelorim.cf1", std::ios::binary) << "lower";
  std::ofstream(dir.path() / "data" / "SKY8000.DAT", std::ios::binary) << "stars";
  Pc pc({.directory = dir.path() / "cwd", .readFallbacks = {dir.path() / "data"}});
  uint8_t buf[16];
  // The request is upper case but the file on disk is lower case; the five bytes of "lower" come
  // back.
  EXPECT_EQ(ReadFileInto(pc, "CAELORIM.CF1", buf, sizeof buf), 5u);
  // The file is found only in the fallback directory, and the read stops at the 3 bytes asked for.
  EXPECT_EQ(ReadFileInto(pc, "SKY8000.DAT", buf, 3), 3u);
  EXPECT_EQ(buf[0], 's');
}

TEST(DosClock, FrozenClockMovesOnlyWhenToldTo) {
  const DateTime start{.year = 2024, .month = 2, .day = 28, .hour = 23, .minute = 59, .second = 30};
  Pc pc({.clock = ClockMode::Frozen, .clockStart = start});
  EXPECT_EQ(Now(pc).minute, 59);
  EXPECT_EQ(Now(pc).second, 30);
  // 45.5 s after 23:59:30 on 28 February 2024 is 00:00:15.50 on 29 February.
  AdvanceClock(pc, 45.5);
  const DateTime t = Now(pc);
  EXPECT_EQ(t.day, 29);  // 2024 is a leap year
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.second, 15);
  EXPECT_EQ(t.hundredths, 50);
  // Weekdays count from Sunday as 0, as the later cases show: Saturday 6, Monday 1.
  EXPECT_EQ(t.dayOfWeek, 4);  // Thursday
  SetClock(pc, {.year = 1999, .month = 12, .day = 31, .hour = 12});
  EXPECT_EQ(Now(pc).year, 1999);
}

TEST(DosClock, RunningClockStartsWhereItWasSet) {
  Pc pc({.clock = ClockMode::Running, .clockStart = {.year = 2030, .month = 6, .day = 1}});
  const DateTime t = Now(pc);
  EXPECT_EQ(t.year, 2030);
  EXPECT_EQ(t.month, 6);
  EXPECT_EQ(t.hour, 0);
}

TEST(DosClock, HostClockCanBeSetAndAdvanced) {
  // A default Pc's clock can still be set, and then advanced by exactly one hour.
  Pc pc;
  SetClock(pc, {.year = 2001, .month = 3, .day = 4, .hour = 5, .minute = 6});
  AdvanceClock(pc, 3600);
  const DateTime t = Now(pc);
  EXPECT_EQ(t.year, 2001);
  EXPECT_EQ(t.hour, 6);
}

// The program keeps its year in 16 bits: however far the clock is pushed, in many steps of the
// largest size a script allows or in one, every mode holds it at 30000 or -30000.
TEST(DosClock, HoldsAtTheEndsOfTheYearsTheProgramCanShow) {
  for (const ClockMode mode : {ClockMode::Frozen, ClockMode::Running, ClockMode::Host}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Pc pc({.clock = mode, .clockStart = {.year = 2024, .month = 3, .day = 20}});
    // 100000 steps of 10^12 s run far past year 30000, yet each step is held at the bound.
    for (int i = 0; i < 100000; ++i) AdvanceClock(pc, 1e12);
    DateTime t = Now(pc);
    EXPECT_EQ(t.year, 30000);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 31);
    // Going back 5400 s, an hour and a half, lands in hour 22. It does so only if the clock holds
    // at the last moment of the year rather than keeping the excess.
    AdvanceClock(pc, -5400);  // and it comes back from the end at once
    EXPECT_EQ(Now(pc).hour, 22);
    // A push of −10^300 s clamps to 1 January of −30000.
    AdvanceClock(pc, -1e300);
    t = Now(pc);
    EXPECT_EQ(t.year, -30000);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    // A year set beyond the bound is held at 30000 as well.
    SetClock(pc, {.year = 32767, .month = 6, .day = 1});
    EXPECT_EQ(Now(pc).year, 30000);
    // Infinite and NaN steps leave the held year unchanged.
    AdvanceClock(pc, std::numeric_limits<double>::infinity());
    EXPECT_EQ(Now(pc).year, 30000);
    AdvanceClock(pc, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Now(pc).year, 30000);
  }
}

TEST(DosClock, CivilDatesRoundTripWithTheirWeekday) {
  // Weekdays from the calendar: 1970-01-01 Thursday, 2000-01-01 Saturday, 1582-10-15
  // Friday, 2100-03-01 Monday; a year before 1 keeps working.
  const std::tuple<DateTime, int> cases[] = {
      {{.year = 1970, .month = 1, .day = 1}, 4},
      {{.year = 2000, .month = 1, .day = 1}, 6},
      {{.year = 1582, .month = 10, .day = 15}, 5},
      {{.year = 2100,
        .month = 3,
        .day = 1,
        .hour = 23,
        .minute = 59,
        .second = 59,
        .hundredths = 99},
       1},
      {{.year = -100, .month = 7, .day = 31, .hour = 1}, -1},
  };
  for (const auto& [d, weekday] : cases) {
    // Every date goes to centiseconds and back and must come out field for field the same.
    const DateTime back = FromCentis(ToCentis(d));
    EXPECT_EQ(back.year, d.year);
    EXPECT_EQ(back.month, d.month);
    EXPECT_EQ(back.day, d.day);
    EXPECT_EQ(back.hour, d.hour);
    EXPECT_EQ(back.second, d.second);
    EXPECT_EQ(back.hundredths, d.hundredths);
    // A weekday of −1 marks the year −100 case, where only the round trip is checked.
    if (weekday >= 0) {
      EXPECT_EQ(back.dayOfWeek, weekday) << d.year;
    }
  }
}

TEST(PrinterPorts, BytesGoToEachPortsFileInOrder) {
  TempDir dir;
  {
    Pc pc({.lpt1 = dir.path() / "one.prn", .lpt2 = dir.path() / "two.prn"});
    // Every accepted byte returns status 0x90.
    for (uint8_t b : {0x1B, 0x40, 0x00, 0x0D, 0x0A}) EXPECT_EQ(PrinterOutput(pc, 0, b), 0x90);
    EXPECT_EQ(PrinterOutput(pc, 1, 'x'), 0x90);
    // Port 2 has no file assigned, so the I/O-error bit is set.
    EXPECT_NE(PrinterOutput(pc, 2, 'x') & kPrinterIoError, 0);
  }
  // The Pc's scope has closed, so the file is complete. The expected string is built with length 5
  // to keep its zero byte.
  EXPECT_EQ(Slurp(dir.path() / "one.prn"), std::string("\x1B\x40\x00\r\n", 5));
  {
    Pc pc({.lpt1 = dir.path() / "one.prn"});
    // A new Pc on the same file adds to it, giving 5 + 1 = 6 bytes.
    PrinterOutput(pc, 0, 'z');  // appends to what is there
  }
  EXPECT_EQ(Slurp(dir.path() / "one.prn").size(), 6u);
  EXPECT_EQ(Slurp(dir.path() / "two.prn"), "x");
}

TEST(PrinterPorts, AnUnwritableSinkReportsAnErrorEveryTime) {
  TempDir dir;
  Pc pc({.lpt1 = dir.path()});  // a directory cannot be opened for writing
  // Both error bits come back, and they come back again on the next byte.
  EXPECT_EQ(PrinterOutput(pc, 0, 'a'), kPrinterIoError | kPrinterTimeout);
  EXPECT_EQ(PrinterOutput(pc, 0, 'b'), kPrinterIoError | kPrinterTimeout);
}

}  // namespace
}  // namespace caelorim::platform
