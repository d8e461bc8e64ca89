// The slot files: the digit keys save, the shifted digits load, byte for byte in the
// 80-byte layout, with missing, short and damaged files leaving a sound state.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalog/locations.hpp"
#include "frame/commands/keys.hpp"
#include "frame/commands/support.hpp"
#include "frame/slot_files.hpp"
#include "platform/dos_clock.hpp"
#include "platform/scan_out.hpp"
#include "render/display_adapter.hpp"
#include "test_dispatch_harness.hpp"

namespace caelorim {
namespace {

namespace fs = std::filesystem;

struct SlotHarness : testing::Harness {
  fs::path dir;

  SlotHarness() {
    dir = fs::temp_directory_path() /
          ("caelorim_slots_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    pc.files.directory = dir;
    platform::StartClock(pc, platform::ClockMode::Frozen,
                         platform::DateTime{2024, 3, 20, 21, 30, 45});
  }
  ~SlotHarness() { fs::remove_all(dir); }

  std::vector<uint8_t> FileBytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // A digit key, then the answer to "Save Current Time?".
  void Save(char digit, uint16_t answer) {
    PushCode(static_cast<uint16_t>(digit));
    PushCode(answer);
    Dispatch(p, pc);
  }
};

void SetLiveAndTime(Program& p) {
  p.live.Dir = 359.5f;
  p.live.Elev = -12.25f;
  p.live.Latitude = 42.25f;
  p.live.Longitude = -71.5f;
  p.live.Zoom = 20.5f;
  p.live.AutoTSpeed = 2.5f;
  p.time = SkyTime{-1234, 9, 3, 17, 17.5f};
  SettingsBlock& s = p.settings;
  s.LocationValid = 0;
  s.ConLabels = 3;
  s.MilkyBright = 5;
  s.AutoOn = 1;
  s.AutoType = 1;
  s.AutoDSpeed = 17;
  s.TurboKey = 'h';
  s.StarCount = 4500;
  s.Reserved = 77;
}

TEST(SlotFiles, FileNameCarriesTheSlotDigit) {
  EXPECT_EQ(SlotFileName(0), "CAELORIM.CF0");
  EXPECT_EQ(SlotFileName(7), "CAELORIM.CF7");
}

// Save, scramble, load: every stored form comes back, and saving the loaded block again
// gives the same 80 bytes.
TEST(SlotFiles, SaveAndLoadRoundTripByteForByte) {
  SlotHarness h;
  SetLiveAndTime(h.p);
  h.Save('3', '0');
  EXPECT_EQ(h.p.settings.UseSystemTime, 0);
  EXPECT_EQ(h.p.flags.RedrawNeeded, 1);
  const std::vector<uint8_t> saved = h.FileBytes("CAELORIM.CF3");
  ASSERT_EQ(saved.size(), 80u);
  const auto image = SettingsBytes(h.p.settings);
  EXPECT_TRUE(std::equal(saved.begin(), saved.end(), image.begin()));
  // Stored forms at their offsets, little-endian.
  EXPECT_EQ(saved[48] | saved[49] << 8, 35950);                        // Dir x 100, unsigned
  EXPECT_EQ(static_cast<int16_t>(saved[50] | saved[51] << 8), -1225);  // Elev x 100
  EXPECT_EQ(saved[52] | saved[53] << 8, 4225);                         // Latitude x 100
  EXPECT_EQ(static_cast<int16_t>(saved[62] | saved[63] << 8), -1234);  // Year
  EXPECT_EQ(saved[68] | saved[69] << 8, 2050);                         // Zoom x 100
  EXPECT_EQ(saved[70] | saved[71] << 8, 175);                          // Minutes x 10
  EXPECT_EQ(saved[22], 25);                                            // AutoTSpeed x 10
  EXPECT_EQ(saved[29], 77);                                            // reserved, kept
  EXPECT_EQ(saved[74], 'h');

  Program fresh;
  h.p.settings = fresh.settings;
  h.p.live = fresh.live;
  h.p.time = fresh.time;
  h.Press('#');  // shifted 3
  EXPECT_EQ(h.p.flags.FrameDirty, 1);
  EXPECT_FLOAT_EQ(h.p.live.Dir, 359.5f);
  EXPECT_FLOAT_EQ(h.p.live.Elev, -12.25f);
  EXPECT_FLOAT_EQ(h.p.live.Latitude, 42.25f);
  EXPECT_FLOAT_EQ(h.p.live.Longitude, -71.5f);
  EXPECT_FLOAT_EQ(h.p.live.Zoom, 20.5f);
  EXPECT_FLOAT_EQ(h.p.live.ZoomFactor, 2.05f);
  EXPECT_EQ(h.p.settings.ConLabels, 3);
  EXPECT_EQ(h.p.settings.AutoDSpeed, 17);
  EXPECT_EQ(h.p.settings.StarCount, 4500);
  // The loaded slot was saved with Auto on in day steps: the same call's Auto step ran.
  EXPECT_EQ(h.p.time.Year, -1234);
  EXPECT_EQ(h.p.time.Month, 9);
  EXPECT_EQ(h.p.time.Day, 3 + 17);
  EXPECT_EQ(h.p.time.Hour, 17);
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 17.5f);

  h.p.time.Day = 3;  // undo the Auto step
  h.p.settings.AutoOn = 0;
  h.Save('4', '0');
  std::vector<uint8_t> again = h.FileBytes("CAELORIM.CF4");
  again[19] = 1;              // AutoOn, switched off above
  EXPECT_EQ(again[76], '4');  // LastKey: the digit that saved
  again[76] = '3';
  ASSERT_EQ(again.size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(again[i], saved[i]) << "offset " << i;
}

TEST(SlotFiles, AnyAnswerButZeroLoadsTheSystemTime) {
  SlotHarness h;
  SetLiveAndTime(h.p);
  h.p.settings.AutoOn = 0;
  h.Save('1', '7');
  EXPECT_EQ(h.p.settings.UseSystemTime, 1);
  h.p.time = SkyTime{1800, 1, 1, 1, 1.0f};
  h.Press('!');
  EXPECT_EQ(h.p.time.Year, 2024);
  EXPECT_EQ(h.p.time.Month, 2);
  EXPECT_EQ(h.p.time.Day, 19);
  EXPECT_EQ(h.p.time.Hour, 21);
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 30.0f);
}

// Bytes written by hand: what each offset means when a file from elsewhere is loaded.
TEST(SlotFiles, LoadsAFileWrittenByHand) {
  SlotHarness h;
  std::vector<uint8_t> b(80, 0);
  const SettingsBlock defaults;
  const auto def = SettingsBytes(defaults);
  std::copy(def.begin(), def.end(), b.begin());
  b[0] = 2;      // ConLabels
  b[11] = 1;     // MilkyWay
  b[22] = 123;   // AutoTSpeed 12.3
  b[35] = 0;     // LocationValid: the file's own place
  b[48] = 0x6E;  // Dir 35950 -> 359.5
  b[49] = 0x8C;
  b[50] = 0x2E;  // Elev -1234 -> -12.34
  b[51] = 0xFB;
  b[52] = 0x2F;  // Latitude -3025 -> -30.25
  b[53] = 0xF4;
  b[54] = 0x10;  // Longitude 10000 -> 100
  b[55] = 0x27;
  b[56] = 0xD0;  // StarCount 2000
  b[57] = 0x07;
  b[58] = 11;    // December
  b[60] = 24;    // the 25th
  b[62] = 0x0C;  // Year -500
  b[63] = 0xFE;
  b[64] = 6;     // 6 h
  b[68] = 0x9C;  // Zoom 1180 -> 11.8
  b[69] = 0x04;
  b[70] = 99;  // Minutes 9.9
  h.WriteBytes("CAELORIM.CF5", b);
  ASSERT_EQ(LoadSlot(h.p, h.pc, 5), 0);
  EXPECT_EQ(h.p.settings.ConLabels, 2);
  EXPECT_EQ(h.p.settings.MilkyWay, 1);
  EXPECT_FLOAT_EQ(h.p.live.AutoTSpeed, 12.3f);
  EXPECT_FLOAT_EQ(h.p.live.Dir, 359.5f);
  EXPECT_FLOAT_EQ(h.p.live.Elev, -12.34f);
  EXPECT_FLOAT_EQ(h.p.live.Latitude, -30.25f);
  EXPECT_FLOAT_EQ(h.p.live.Longitude, 100.0f);
  EXPECT_EQ(h.p.settings.StarCount, 2000);
  EXPECT_EQ(h.p.time.Year, -500);
  EXPECT_EQ(h.p.time.Month, 11);
  EXPECT_EQ(h.p.time.Day, 24);
  EXPECT_EQ(h.p.time.Hour, 6);
  EXPECT_FLOAT_EQ(h.p.time.Minutes, 9.9f);
  EXPECT_FLOAT_EQ(h.p.live.Zoom, 11.8f);
  EXPECT_FLOAT_EQ(h.p.live.AspectFactor, 1.0f);  // index 7
}

TEST(SlotFiles, ValidLocationIsAppliedAgain) {
  SlotHarness h;
  Program reference;
  ApplyLocation(12, reference.settings, reference.live);
  SetLiveAndTime(h.p);
  h.p.settings.AutoOn = 0;
  h.p.settings.LocationValid = 1;
  h.p.settings.LocationIndex = 12;
  h.Save('2', '0');
  h.p.live.Latitude = 0.0f;
  h.p.live.TimeZone = 0.0f;
  ASSERT_EQ(LoadSlot(h.p, h.pc, 2), 0);
  EXPECT_FLOAT_EQ(h.p.live.Latitude, reference.live.Latitude);
  EXPECT_FLOAT_EQ(h.p.live.Longitude, reference.live.Longitude);
  EXPECT_FLOAT_EQ(h.p.live.TimeZone, reference.live.TimeZone);
  EXPECT_EQ(h.p.settings.DstRule, reference.settings.DstRule);
}

TEST(SlotFiles, MissingShortOrNoSlotLeaveTheSettings) {
  SlotHarness h;
  SetLiveAndTime(h.p);
  const auto before = SettingsBytes(h.p.settings);
  const float lat = h.p.live.Latitude;
  const SkyTime t = h.p.time;

  EXPECT_EQ(LoadSlot(h.p, h.pc, 6), -1);  // missing
  h.WriteBytes("CAELORIM.CF7", std::vector<uint8_t>(79, 1));
  EXPECT_EQ(LoadSlot(h.p, h.pc, 7), -1);  // one byte short
  h.WriteBytes("CAELORIM.CF8", {});
  EXPECT_EQ(LoadSlot(h.p, h.pc, 8), -1);  // empty
  EXPECT_EQ(SettingsBytes(h.p.settings), before);
  EXPECT_FLOAT_EQ(h.p.live.Latitude, lat);
  EXPECT_EQ(h.p.time.Year, t.Year);
  EXPECT_FLOAT_EQ(h.p.time.Minutes, t.Minutes);

  h.p.flags.FrameDirty = 0;
  EXPECT_EQ(LoadSlot(h.p, h.pc, kNoSlot), 0);  // "N": nothing, but the frame is redone
  EXPECT_EQ(h.p.flags.FrameDirty, 1);
  EXPECT_EQ(SettingsBytes(h.p.settings), before);

  // A longer file: only its first 80 bytes are the block.
  const auto image = SettingsBytes(SettingsBlock{});
  std::vector<uint8_t> longer(200, 0x55);
  std::copy(image.begin(), image.end(), longer.begin());
  h.WriteBytes("CAELORIM.CF9", longer);
  EXPECT_EQ(LoadSlot(h.p, h.pc, 9), 0);
  EXPECT_EQ(h.p.settings.ConLabels, 1);
}

// Every byte 0x7F or 0x80: each field must come out inside its range, and the place and
// the pick-list positions must be usable indices.
TEST(SlotFiles, DamagedValuesAreBroughtIntoRange) {
  for (uint8_t fill : {uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF}}) {
    SCOPED_TRACE(static_cast<int>(fill));
    SlotHarness h;
    h.WriteBytes("CAELORIM.CF0", std::vector<uint8_t>(80, fill));
    ASSERT_EQ(LoadSlot(h.p, h.pc, 0), 0);
    const SettingsBlock& s = h.p.settings;
    EXPECT_LE(s.ConLabels, 3);
    EXPECT_GE(s.StarLabelLevel, 1);
    EXPECT_LE(s.StarLabelLevel, 9);
    EXPECT_LE(s.MilkyWay, 3);
    EXPECT_GE(s.MilkyWay, 0);
    EXPECT_GE(s.AutoDSpeed, 1);
    EXPECT_LE(s.AutoDSpeed, 30);
    EXPECT_GE(s.OutlineColour, 1);
    EXPECT_LE(s.OutlineColour, 15);
    EXPECT_GE(s.TextColour, 9);
    EXPECT_LE(s.TextColour, 15);
    EXPECT_LE(s.AspectIndex, 15);
    EXPECT_GE(s.AspectIndex, 0);
    EXPECT_GE(s.LocPickPage, 9);
    EXPECT_LE(s.LocPickPage, 10);
    EXPECT_GE(s.FindPickPage, 1);
    EXPECT_LE(s.FindPickPage, 8);
    EXPECT_GE(s.LocationIndex, 0);
    EXPECT_LE(s.LocationIndex, 238);
    EXPECT_GE(s.PrevLocation, 0);
    EXPECT_LE(s.PrevLocation, 238);
    EXPECT_GE(s.PrintPort, 0);
    EXPECT_LE(s.PrintPort, 1);
    EXPECT_GE(s.StarCount, 10);
    EXPECT_LE(s.StarCount, 7000);  // cut to the built-in stars of this run
    const SkyTime& t = h.p.time;
    EXPECT_GE(t.Month, 0);
    EXPECT_LE(t.Month, 11);
    EXPECT_GE(t.Day, 0);
    EXPECT_LT(t.Day, DaysInMonth(t.Month, t.Year));
    EXPECT_GE(t.Hour, 0);
    EXPECT_LE(t.Hour, 23);
    EXPECT_GE(t.Minutes, 0.0f);
    EXPECT_LT(t.Minutes, 60.0f);
    EXPECT_GE(t.Year, -30000);
    EXPECT_LE(t.Year, 30000);
    EXPECT_GE(h.p.live.Zoom, 1.0f);
    EXPECT_LT(h.p.live.Zoom, 65.11f);  // the fine zoom steps stop at 65.1
    EXPECT_GE(h.p.live.AutoTSpeed, 0.1f);
    EXPECT_LE(h.p.live.Elev, 90.0f);
    EXPECT_GE(h.p.live.Elev, -90.0f);
    EXPECT_LE(h.p.live.Dir, 360.0f);
    // The damaged file asked for Auto; running it must keep the date a real one.
    for (int i = 0; i < 50; ++i) h.Idle();
    EXPECT_LT(h.p.time.Day, DaysInMonth(h.p.time.Month, h.p.time.Year));
  }
}

// States the keys reach come back from their own slot file as they were saved, and a
// second save writes the same bytes.
TEST(SlotFiles, StatesTheKeysReachComeBackUnchanged) {
  const struct {
    const char* what;
    SkyTime time;
    float zoom;
    std::vector<uint16_t> keys;
  } cases[] = {
      {"u keeps February 29 in 3000", {2000, 1, 28, 5, 0.0f}, 10.0f, {'u'}},
      {"Ctrl-J keeps February 29 in 1990", {2000, 1, 28, 5, 0.0f}, 10.0f, {keys::CtrlJ}},
      {"Alt-Z above 65", {2024, 5, 5, 5, 0.0f}, 65.0f, {keys::AltZ}},
      {"Ctrl-Z down to 9.95", {2024, 5, 5, 5, 0.0f}, 10.0f, {keys::CtrlZ}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SlotHarness h;
    ApplyLocation(0, h.p.settings, h.p.live);  // as start-up leaves it
    h.p.time = c.time;
    h.p.live.Zoom = c.zoom;
    for (uint16_t key : c.keys) h.Press(key);
    const SkyTime saved = h.p.time;
    h.Save('1', '0');
    const std::vector<uint8_t> first = h.FileBytes("CAELORIM.CF1");
    h.p.time = SkyTime{};
    h.p.live.Zoom = 1.0f;
    ASSERT_EQ(LoadSlot(h.p, h.pc, 1), 0);
    EXPECT_EQ(h.p.time.Year, saved.Year);
    EXPECT_EQ(h.p.time.Month, saved.Month);
    EXPECT_EQ(h.p.time.Day, saved.Day);
    h.Save('1', '0');
    const std::vector<uint8_t> second = h.FileBytes("CAELORIM.CF1");
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(second[i], first[i]) << "offset " << i;
  }
}

// Older files hold longitudes that the keys had turned past 180 degrees; they load as the
// same meridian inside (-180, 180]. A day past its month is cut to the month's end, but
// February keeps its 29th in any year, as the year keys do.
TEST(SlotFiles, OlderLongitudesWrapAndDaysStayWhereTheKeysLeaveThem) {
  const struct {
    int16_t longitude;
    float wantLongitude;
    int16_t month, day, year;
    int16_t wantDay;
  } cases[] = {
      {20000, -160.0f, 1, 28, 2100, 28},   {-20000, 160.0f, 1, 29, 2100, 28},
      {32767, -32.33f, 1, 28, 2024, 28},   {-32768, 32.32f, 3, 30, 2024, 29},
      {18000, 180.0f, 0, 30, 1999, 30},    {-18000, 180.0f, 1, 27, 1900, 27},
      {-17999, -179.99f, 8, 30, 1582, 29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longitude);
    SlotHarness h;
    SettingsBlock b;
    b.LocationValid = 0;
    b.Longitude = c.longitude;
    b.Month = c.month;
    b.Day = c.day;
    b.Year = c.year;
    const auto bytes = SettingsBytes(b);
    h.WriteBytes("CAELORIM.CF3", {bytes.begin(), bytes.end()});
    ASSERT_EQ(LoadSlot(h.p, h.pc, 3), 0);
    EXPECT_FLOAT_EQ(h.p.live.Longitude, c.wantLongitude);
    EXPECT_EQ(h.p.time.Day, c.wantDay);
  }
}

TEST(SlotFiles, StarCountFollowsTheStarFilesOfThisRun) {
  SlotHarness h;
  h.p.settings.StarCount = 25000;
  h.p.flags.CatalogueLevel = 3;
  h.Save('0', '0');
  h.p.flags.CatalogueLevel = 1;
  ASSERT_EQ(LoadSlot(h.p, h.pc, 0), 0);
  EXPECT_EQ(h.p.settings.StarCount, 7000);
  h.p.flags.CatalogueLevel = 2;
  ASSERT_EQ(LoadSlot(h.p, h.pc, 0), 0);
  EXPECT_EQ(h.p.settings.StarCount, 15000);
  // At start-up the star files are not read yet; start-up cuts the count itself later.
  h.p.flags.CatalogueLevel = 1;
  ASSERT_EQ(LoadSlotAtStartUp(h.p, h.pc, 0), 0);
  EXPECT_EQ(h.p.settings.StarCount, 25000);
}

// The byte holds tenths up to 25.5; a faster speed is kept at the byte's top instead of
// wrapping (60 minutes would otherwise come back as 8.8).
TEST(SlotFiles, FastAutoSpeedIsSavedAtTheBytesTop) {
  SlotHarness h;
  h.p.live.AutoTSpeed = 60.0f;
  h.Save('5', '0');
  EXPECT_EQ(h.FileBytes("CAELORIM.CF5")[22], 255);
  h.p.live.AutoTSpeed = 1.0f;
  h.Press('<');  // 0.9, a speed the keys reach, whose float lies a hair from 9 tenths
  h.Save('6', '0');
  EXPECT_EQ(h.FileBytes("CAELORIM.CF6")[22], 9);
  ASSERT_EQ(LoadSlot(h.p, h.pc, 5), 0);
  EXPECT_FLOAT_EQ(h.p.live.AutoTSpeed, 25.5f);
  ASSERT_EQ(LoadSlot(h.p, h.pc, 6), 0);
  EXPECT_FLOAT_EQ(h.p.live.AutoTSpeed, 0.9f);
}

TEST(SlotFiles, SavePromptIsShownOnTheScreen) {
  SlotHarness h;
  SetVideoMode(h.pc, DisplayKind::Vga, false, 1, PaletteOptionsFrom(h.p));
  const platform::Image before = platform::ScanOut(h.pc);
  h.Save('2', '0');
  EXPECT_NE(platform::ScanOut(h.pc).rgba, before.rgba);
}

}  // namespace
}  // namespace caelorim
