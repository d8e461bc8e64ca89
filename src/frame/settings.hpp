#pragma once
// The settings record: every user-visible setting in the 80-byte layout that the slot files
// hold byte for byte, and beside it the live floating-point values whose stored forms are
// words (or one byte) of the block.
#include <cstddef>
#include <cstdint>

#include "astro/sky_time.hpp"

namespace caelorim {

// 48 signed option bytes, then 16 little-endian words. The layout is the file layout: the
// field order and widths below must never change. Natural alignment gives no padding (the
// words start at the even offset 48); the asserts below the struct pin every offset.
struct SettingsBlock {
  int8_t ConLabels = 1;       // 0
  int8_t StarLabels = 2;      // 1
  int8_t StarLabelLevel = 4;  // 2
  int8_t EclipticOn = 1;      // 3
  int8_t RaDecGrid = 2;       // 4
  int8_t ConLinesOn = 1;      // 5
  int8_t PanelLevel = 3;      // 6
  int8_t HelpLevel = 3;       // 7
  int8_t Inflate = 1;         // 8
  int8_t ConLineLevel = 8;    // 9
  int8_t HorizonMode = 3;     // 10
  int8_t MilkyWay = 3;        // 11
  int8_t PlanetsMode = 2;     // 12
  int8_t MessierMode = 1;     // 13
  int8_t StarBright = 0;      // 14
  int8_t MilkyBright = 3;     // 15
  int8_t MilkyFaint = 3;      // 16
  int8_t Clock24 = 0;         // 17
  int8_t AutoDir = 0;         // 18
  int8_t AutoOn = 0;          // 19
  int8_t AutoType = 0;        // 20
  int8_t AutoDSpeed = 1;      // 21
  // Stored form of the live AutoTSpeed: trunc(AutoTSpeed x 10), at most 255, unsigned.
  uint8_t AutoTSpeed = 50;    // 22
  int8_t UseSystemTime = 0;   // 23
  int8_t LineFeeds = 1;       // 24
  int8_t MouseLevel = 3;      // 25
  int8_t PrecessFlag = 1;     // 26
  int8_t Background = 0;      // 27
  int8_t Twilight = 0;        // 28
  int8_t Reserved = 0;        // 29: kept as loaded, read by nothing
  int8_t AspectIndex = 7;     // 30
  int8_t Outlines = 0;        // 31
  int8_t OutlineColour = 15;  // 32
  int8_t InverseText = 0;     // 33
  int8_t Mirror = 0;          // 34
  int8_t LocationValid = 1;   // 35
  int8_t DstAuto = 1;         // 36
  int8_t DstForced = 0;       // 37
  int8_t DstRule = 1;         // 38
  int8_t RealTime = 0;        // 39
  int8_t SiderealRun = 0;     // 40
  int8_t TurboOn = 0;         // 41
  int8_t TextColour = 13;     // 42
  int8_t SavedAuto = 0;       // 43
  int8_t LocPickRow = 0;      // 44
  int8_t LocPickPage = 9;     // 45
  int8_t FindPickCell = 0;    // 46
  int8_t FindPickPage = 1;    // 47

  // Stored forms of the live Dir and Elev: trunc(x 100). The built-in block holds plain
  // degrees instead (180, 45); start-up reads them unscaled.
  uint16_t Dir = 180;  // 48
  int16_t Elev = 45;   // 50
  // Stored forms of the live Latitude and Longitude: trunc(x 100).
  int16_t Latitude = 0;      // 52
  int16_t Longitude = 0;     // 54
  int16_t StarCount = 3000;  // 56
  // Stored image of the date in SkyTime (the live record). Written on save, read on load.
  int16_t Month = 0;          // 58
  int16_t Day = 0;            // 60
  int16_t Year = 0;           // 62
  int16_t Hour = 0;           // 64
  int16_t LocationIndex = 0;  // 66
  int16_t Zoom = 1000;        // 68: stored trunc(Zoom x 100)
  int16_t Minutes = 0;        // 70: stored trunc(Minutes x 10)
  int16_t PrintPort = 0;      // 72
  int16_t TurboKey = 0;       // 74
  int16_t LastKey = 65;       // 76
  int16_t PrevLocation = 0;   // 78
};
static_assert(sizeof(SettingsBlock) == 80);
static_assert(offsetof(SettingsBlock, FindPickPage) == 47);
static_assert(offsetof(SettingsBlock, Dir) == 48);
static_assert(offsetof(SettingsBlock, PrevLocation) == 78);

// The live values beside the block, and the two factors derived from them that the
// projection uses. Minutes lives in SkyTime with the rest of the clock time.
struct LiveSettings {
  float Dir = 180.0f;         // view azimuth, degrees from north through east
  float Elev = 45.0f;         // view elevation, degrees
  float Latitude = 0.0f;      // degrees, north positive
  float Longitude = 0.0f;     // degrees, west positive
  float TimeZone = 0.0f;      // hours added to local standard time to give universal time
  float Zoom = 10.0f;         // 1..65
  float AutoTSpeed = 5.0f;    // minutes per Auto step, 0.1..60
  float ZoomFactor = 1.0f;    // Zoom x 0.1
  float AspectFactor = 1.0f;  // AspectTable[AspectIndex] / 16000
};

inline constexpr int16_t AspectTable[16] = {12500, 13000, 13500, 14000, 14500, 15000, 15500, 16000,
                                            16500, 17000, 17500, 18000, 18500, 19000, 19500, 20000};

// The factor for an aspect index; an index outside 0..15 (a damaged slot file) is taken
// modulo 16 so that the table is never read out of bounds.
float AspectFactorFor(int aspectIndex);

// ZoomFactor = Zoom x 0.1, rounded to float as the projection expects it.
inline float ZoomFactorFor(float zoom) {
  return zoom * 0.1f;
}

// Save: write the stored forms of the live values and the date into the block.
void StoreLiveValues(SettingsBlock& block, const LiveSettings& live, const SkyTime& time);

// Load: the live values and the date from the block's stored forms (Zoom and ZoomFactor,
// Minutes and the date words, Latitude and Longitude, Dir read unsigned, Elev, AutoTSpeed
// read unsigned) and AspectFactor from AspectIndex. Applying a location or the system clock
// afterwards overrides what they own.
void RestoreLiveValues(const SettingsBlock& block, LiveSettings& live, SkyTime& time);

// Makes place `index` of the built-in list the observer's: LocationIndex, LocationValid and
// DstRule in the block, Latitude, Longitude and TimeZone in the live values. An index
// outside the list (a damaged slot file) applies place 0 instead.
void ApplyLocation(int index, SettingsBlock& block, LiveSettings& live);

// The stored form of a scaled value: the exact product value x scale truncated toward
// zero (ScaledWord keeps its low 16 bits). Every scaled word and the speed byte use it.
int32_t ScaledTrunc(float value, int scale);
int16_t ScaledWord(float value, int scale);

// A stored form read back: the float nearest stored / scale that is not nearer zero than
// it, so that ScaledTrunc of the result gives the stored value again.
float FromScaled(int32_t stored, int scale);

}  // namespace caelorim
