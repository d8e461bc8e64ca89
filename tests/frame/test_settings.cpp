/*
 * Checks the 80-byte SettingsBlock that slot files hold: each field's offset and width, the
 * built-in defaults as raw bytes, and how StoreLiveValues and RestoreLiveValues convert between
 * the float live values and time and the block's scaled integer words. Storing must truncate the
 * exact product, and every stored word the program uses must survive a restore followed by a
 * store. The file also checks the bounds of AspectFactorFor and that ApplyLocation writes a place
 * into both the block and the live values.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "catalog/locations.hpp"
#include "frame/settings.hpp"

namespace caelorim {
namespace {

// Pairs a member's real offset and size, taken with offsetof and sizeof, with the offset and width
// the file layout expects, so a reordered or resized member fails under its own name.
#define FIELD(name, off, width) \
  { #name, offsetof(SettingsBlock, name), sizeof(SettingsBlock::name), off, width }

struct FieldCase {
  const char* name;
  // offset and size come from the compiler; wantOffset and wantSize come from the layout table
  // below.
  size_t offset, size, wantOffset, wantSize;
};

// The slot-file layout: 48 option bytes then 16 words.
const FieldCase kFields[] = {
    FIELD(ConLabels, 0, 1),      FIELD(StarLabels, 1, 1),    FIELD(StarLabelLevel, 2, 1),
    FIELD(EclipticOn, 3, 1),     FIELD(RaDecGrid, 4, 1),     FIELD(ConLinesOn, 5, 1),
    FIELD(PanelLevel, 6, 1),     FIELD(HelpLevel, 7, 1),     FIELD(Inflate, 8, 1),
    FIELD(ConLineLevel, 9, 1),   FIELD(HorizonMode, 10, 1),  FIELD(MilkyWay, 11, 1),
    FIELD(PlanetsMode, 12, 1),   FIELD(MessierMode, 13, 1),  FIELD(StarBright, 14, 1),
    FIELD(MilkyBright, 15, 1),   FIELD(MilkyFaint, 16, 1),   FIELD(Clock24, 17, 1),
    FIELD(AutoDir, 18, 1),       FIELD(AutoOn, 19, 1),       FIELD(AutoType, 20, 1),
    FIELD(AutoDSpeed, 21, 1),    FIELD(AutoTSpeed, 22, 1),   FIELD(UseSystemTime, 23, 1),
    FIELD(LineFeeds, 24, 1),     FIELD(MouseLevel, 25, 1),   FIELD(PrecessFlag, 26, 1),
    FIELD(Background, 27, 1),    FIELD(Twilight, 28, 1),     FIELD(Reserved, 29, 1),
    FIELD(AspectIndex, 30, 1),   FIELD(Outlines, 31, 1),     FIELD(OutlineColour, 32, 1),
    FIELD(InverseText, 33, 1),   FIELD(Mirror, 34, 1),       FIELD(LocationValid, 35, 1),
    FIELD(DstAuto, 36, 1),       FIELD(DstForced, 37, 1),    FIELD(DstRule, 38, 1),
    FIELD(RealTime, 39, 1),      FIELD(SiderealRun, 40, 1),  FIELD(TurboOn, 41, 1),
    FIELD(TextColour, 42, 1),    FIELD(SavedAuto, 43, 1),    FIELD(LocPickRow, 44, 1),
    FIELD(LocPickPage, 45, 1),   FIELD(FindPickCell, 46, 1), FIELD(FindPickPage, 47, 1),
    FIELD(Dir, 48, 2),           FIELD(Elev, 50, 2),         FIELD(Latitude, 52, 2),
    FIELD(Longitude, 54, 2),     FIELD(StarCount, 56, 2),    FIELD(Month, 58, 2),
    FIELD(Day, 60, 2),           FIELD(Year, 62, 2),         FIELD(Hour, 64, 2),
    FIELD(LocationIndex, 66, 2), FIELD(Zoom, 68, 2),         FIELD(Minutes, 70, 2),
    FIELD(PrintPort, 72, 2),     FIELD(TurboKey, 74, 2),     FIELD(LastKey, 76, 2),
    FIELD(PrevLocation, 78, 2),
};

// Summing the widths shows the named fields fill the block: 48 one-byte options plus 16 two-byte
// words give 80, so padding or an extra member leaves the sum short of sizeof.
TEST(SettingsBlock, EveryFieldAtItsFileOffset) {
  size_t covered = 0;
  for (const auto& f : kFields) {
    EXPECT_EQ(f.offset, f.wantOffset) << f.name;
    EXPECT_EQ(f.size, f.wantSize) << f.name;
    covered += f.size;
  }
  EXPECT_EQ(covered, sizeof(SettingsBlock));  // no byte unnamed
}

// A default-constructed block, read as raw bytes, must match the built-in option values and words
// in file order; the copy of 80 bytes relies on the size the previous test checks.
TEST(SettingsBlock, BuiltInDefaultsAsBytes) {
  const SettingsBlock b;
  uint8_t raw[80];
  std::memcpy(raw, &b, 80);
  const uint8_t wantOptions[48] = {1,  2, 4, 1, 2, 1, 3,  3, 1, 8, 3,  3, 2, 1, 0, 3,
                                   3,  0, 0, 0, 0, 1, 50, 0, 1, 3, 1,  0, 0, 0, 7, 0,
                                   15, 0, 0, 1, 1, 0, 1,  0, 0, 0, 13, 0, 0, 9, 0, 1};
  for (int i = 0; i < 48; ++i) EXPECT_EQ(raw[i], wantOptions[i]) << "option byte " << i;
  // Dir and Elev as plain degrees, little-endian.
  EXPECT_EQ(raw[48] | raw[49] << 8, 180);
  EXPECT_EQ(raw[50] | raw[51] << 8, 45);
  // StarCount sits at offset 56 and LastKey at 76; the other words are not checked here.
  EXPECT_EQ(raw[56] | raw[57] << 8, 3000);
  EXPECT_EQ(raw[76] | raw[77] << 8, 65);
}

// Store scales degrees and zoom by 100 and minutes and Auto speed by 10, so Dir 359.5 becomes
// 35950 and Minutes 17.5 becomes 175. Restore divides back and also derives ZoomFactor as Zoom /
// 10 (12.5 gives 1.25) and AspectFactor from AspectIndex.
TEST(SettingsBlock, StoredFormsRoundTrip) {
  LiveSettings live;
  SkyTime t{1987, 6, 14, 21, 17.5f};
  live.Dir = 359.5f;
  live.Elev = -12.25f;
  live.Latitude = 42.25f;
  live.Longitude = -138.6f;
  live.Zoom = 12.5f;
  live.AutoTSpeed = 0.3f;
  SettingsBlock b;
  // Index 0 replaces the default 7, so the restored AspectFactor is 0.78125 rather than 1.0 and
  // must have come from the block.
  b.AspectIndex = 0;
  StoreLiveValues(b, live, t);
  EXPECT_EQ(b.Dir, 35950);  // above 32767: kept unsigned
  EXPECT_EQ(b.Elev, -1225);
  EXPECT_EQ(b.Latitude, 4225);
  EXPECT_EQ(b.Longitude, -13860);
  EXPECT_EQ(b.Zoom, 1250);
  EXPECT_EQ(b.Minutes, 175);
  EXPECT_EQ(b.AutoTSpeed, 3);
  EXPECT_EQ(b.Year, 1987);

  // Fresh objects make sure every checked value comes from the block and was not left over from
  // the store.
  LiveSettings back;
  SkyTime tb;
  RestoreLiveValues(b, back, tb);
  EXPECT_FLOAT_EQ(back.Dir, 359.5f);
  EXPECT_FLOAT_EQ(back.Elev, -12.25f);
  EXPECT_FLOAT_EQ(back.Latitude, 42.25f);
  EXPECT_FLOAT_EQ(back.Longitude, -138.6f);
  EXPECT_FLOAT_EQ(back.Zoom, 12.5f);
  EXPECT_FLOAT_EQ(back.ZoomFactor, 1.25f);
  EXPECT_FLOAT_EQ(back.AutoTSpeed, 0.3f);
  EXPECT_FLOAT_EQ(back.AspectFactor, 0.78125f);
  EXPECT_FLOAT_EQ(tb.Minutes, 17.5f);
  EXPECT_EQ(tb.Year, 1987);
  EXPECT_EQ(tb.Month, 6);
  EXPECT_EQ(tb.Day, 14);
  EXPECT_EQ(tb.Hour, 21);
}

// Speeds above the byte's range are stored as 255, which restores as 25.5.
TEST(SettingsBlock, AutoSpeedAbove25Point5IsStoredAtTheBytesTop) {
  LiveSettings live;
  live.AutoTSpeed = 60.0f;  // 600 tenths: the low byte alone would be 0x58 (8.8 minutes)
  SettingsBlock b;
  StoreLiveValues(b, live, SkyTime{});
  EXPECT_EQ(b.AutoTSpeed, 255);
}

// Each value lies a hair below a whole number of hundredths (tenths), where the float
// product rounds up to that number and its truncation would keep it.
TEST(SettingsBlock, StoredWordsTruncateTheExactProduct) {
  using Set = void (*)(LiveSettings&, SkyTime&, float);
  using Word = int (*)(const SettingsBlock&);
  // Each setter writes one value into the live settings or the time, so one table can drive every
  // field.
  const Set zoom = [](LiveSettings& l, SkyTime&, float v) { l.Zoom = v; };
  const Set minutes = [](LiveSettings&, SkyTime& t, float v) { t.Minutes = v; };
  const Set speed = [](LiveSettings& l, SkyTime&, float v) { l.AutoTSpeed = v; };
  const Set latitude = [](LiveSettings& l, SkyTime&, float v) { l.Latitude = v; };
  const Set longitude = [](LiveSettings& l, SkyTime&, float v) { l.Longitude = v; };
  const Set elev = [](LiveSettings& l, SkyTime&, float v) { l.Elev = v; };
  const Set dir = [](LiveSettings& l, SkyTime&, float v) { l.Dir = v; };
  // want is the truncated count: Zoom 9.9499998 must store 994, not the 995 that its rounded float
  // product would give.
  const struct {
    const char* what;
    Set set;
    float value;
    Word word;
    int want;
  } cases[] = {
      {"Zoom", zoom, 9.9499998f, [](const SettingsBlock& b) { return int{b.Zoom}; }, 994},
      {"Minutes", minutes, 17.299999f, [](const SettingsBlock& b) { return int{b.Minutes}; }, 172},
      {"Minutes", minutes, 59.899998f, [](const SettingsBlock& b) { return int{b.Minutes}; }, 598},
      {"AutoTSpeed", speed, 1.6999999f, [](const SettingsBlock& b) { return int{b.AutoTSpeed}; },
       16},
      {"Latitude", latitude, -42.349998f, [](const SettingsBlock& b) { return int{b.Latitude}; },
       -4234},
      {"Longitude", longitude, -12.349999f, [](const SettingsBlock& b) { return int{b.Longitude}; },
       -1234},
      {"Elev", elev, 45.299999f, [](const SettingsBlock& b) { return int{b.Elev}; }, 4529},
      {"Dir", dir, 359.98999f, [](const SettingsBlock& b) { return int{b.Dir}; }, 35998},
  };
  // Each case starts from default objects, so only the one field under test changes.
  for (const auto& c : cases) {
    LiveSettings live;
    SkyTime t;
    c.set(live, t, c.value);
    SettingsBlock b;
    StoreLiveValues(b, live, t);
    EXPECT_EQ(c.word(b), c.want) << c.what << " " << c.value;
  }
}

// Load then save must give back every stored word of every range the program uses; with
// the nearest float, hundreds of them came back one less.
TEST(SettingsBlock, EveryStoredWordSurvivesALoadAndASave) {
  // Each row gives the inclusive range of stored words the program uses for one field, plus
  // accessors that write and read that word.
  const struct {
    const char* what;
    int lo, hi;
    void (*put)(SettingsBlock&, int);
    int (*get)(const SettingsBlock&);
  } fields[] = {
      {"Dir", 0, 36000, [](SettingsBlock& b, int v) { b.Dir = static_cast<uint16_t>(v); },
       [](const SettingsBlock& b) { return int{b.Dir}; }},
      {"Elev", -9000, 9000, [](SettingsBlock& b, int v) { b.Elev = static_cast<int16_t>(v); },
       [](const SettingsBlock& b) { return int{b.Elev}; }},
      {"Latitude", -9000, 9000,
       [](SettingsBlock& b, int v) { b.Latitude = static_cast<int16_t>(v); },
       [](const SettingsBlock& b) { return int{b.Latitude}; }},
      {"Longitude", -18000, 18000,
       [](SettingsBlock& b, int v) { b.Longitude = static_cast<int16_t>(v); },
       [](const SettingsBlock& b) { return int{b.Longitude}; }},
      {"Zoom", 100, 6510, [](SettingsBlock& b, int v) { b.Zoom = static_cast<int16_t>(v); },
       [](const SettingsBlock& b) { return int{b.Zoom}; }},
      {"Minutes", 0, 599, [](SettingsBlock& b, int v) { b.Minutes = static_cast<int16_t>(v); },
       [](const SettingsBlock& b) { return int{b.Minutes}; }},
      {"AutoTSpeed", 0, 255,
       [](SettingsBlock& b, int v) { b.AutoTSpeed = static_cast<uint8_t>(v); },
       [](const SettingsBlock& b) { return int{b.AutoTSpeed}; }},
  };
  // For every word in the range: write it into a default block, restore it, store into a second
  // block and compare. Dir alone runs 36001 values through this loop.
  for (const auto& f : fields) {
    int moved = 0;
    for (int v = f.lo; v <= f.hi; ++v) {
      SettingsBlock b;
      f.put(b, v);
      LiveSettings live;
      SkyTime t;
      RestoreLiveValues(b, live, t);
      SettingsBlock again;
      StoreLiveValues(again, live, t);
      // moved counts every mismatch, but only the first three are reported, so one systematic
      // error does not flood the log.
      if (f.get(again) != v && moved++ < 3)
        ADD_FAILURE() << f.what << " " << v << " came back as " << f.get(again);
    }
    EXPECT_EQ(moved, 0) << f.what;
  }
}

// Indices outside 0..15 still land in the table: -1 gives the factor of index 15 and 16 gives the
// factor of index 0.
TEST(SettingsBlock, AspectFactors) {
  EXPECT_FLOAT_EQ(AspectFactorFor(0), 0.78125f);
  EXPECT_FLOAT_EQ(AspectFactorFor(7), 1.0f);
  EXPECT_FLOAT_EQ(AspectFactorFor(15), 1.25f);
  EXPECT_FLOAT_EQ(AspectFactorFor(-1), 1.25f);  // a damaged index stays inside the table
  EXPECT_FLOAT_EQ(AspectFactorFor(16), 0.78125f);
}

// The block starts with LocationValid 0 and DstRule 7 so that the writes show. Each result must
// match LocationPlace for the same index, including -1, where both calls must agree on the place a
// bad index yields.
TEST(ApplyLocation, WritesThePlaceIntoBlockAndLiveValues) {
  for (int index : {133, 127, 238, -1}) {  // Sydney (south), London, the Equator, a bad index
    SettingsBlock block;
    block.LocationValid = 0;
    block.DstRule = 7;
    LiveSettings live;
    ApplyLocation(index, block, live);
    const PlaceValues place = LocationPlace(index);
    EXPECT_EQ(block.LocationIndex, place.LocationIndex) << index;
    EXPECT_EQ(block.DstRule, place.DstRule) << index;
    EXPECT_EQ(block.LocationValid, 1) << index;
    EXPECT_EQ(live.Latitude, place.Latitude) << index;
    EXPECT_EQ(live.Longitude, place.Longitude) << index;
    EXPECT_EQ(live.TimeZone, place.TimeZone) << index;
  }
}

}  // namespace
}  // namespace caelorim
