#include "frame/slot_files.hpp"

#include <algorithm>
#include <cstring>

#include "catalog/locations.hpp"
#include "frame/commands/support.hpp"
#include "frame/commands/time.hpp"
#include "frame/dispatcher.hpp"
#include "frame/input.hpp"
#include "frame/program.hpp"
#include "platform/dos_files.hpp"

namespace caelorim {

namespace {

constexpr size_t kOptionBytes = 48;
constexpr size_t kWords = 16;
static_assert(kOptionBytes + 2 * kWords == kSlotFileBytes);
static_assert(sizeof(SettingsBlock) == kSlotFileBytes);

constexpr int16_t kLastPlace = 238;

// The ranges of the option bytes, by offset; the reserved byte 29 and the stored speed at
// 22 take any value.
struct ByteRange {
  int8_t lo, hi;
};
constexpr ByteRange kByteRanges[kOptionBytes] = {
    {0, 3},   {0, 3},  {1, 9},   {0, 1}, {0, 2},  {0, 1},  {0, 4},      {0, 4},  //  0..7
    {0, 1},   {1, 8},  {0, 3},   {0, 3}, {0, 2},  {0, 3},  {0, 5},      {0, 5},  //  8..15
    {0, 5},   {0, 1},  {0, 1},   {0, 1}, {0, 1},  {1, 30}, {-128, 127},          // 16..22
    {0, 1},   {0, 1},  {0, 3},   {0, 1}, {0, 5},  {0, 1},  {-128, 127},          // 23..29
    {0, 15},  {0, 3},  {1, 15},  {0, 1}, {0, 1},  {0, 1},  {0, 1},      {0, 1},  // 30..37
    {0, 2},   {0, 1},  {0, 1},   {0, 1}, {9, 15}, {0, 1},                        // 38..43
    {0, 119}, {9, 10}, {0, 124}, {1, 8},                                         // 44..47
};

// The fine zoom steps stop only past 65.1.
constexpr int kHighestZoomWord = 6510;

// Older files kept a longitude that the keys had turned past 180 degrees either way; it is
// the same meridian brought into (-180, 180], the range the keys keep today.
int16_t WrappedLongitude(int16_t hundredths) {
  int v = hundredths;
  while (v > 18000) v -= 36000;
  while (v <= -18000) v += 36000;
  return static_cast<int16_t>(v);
}

template <typename T>
void Clamp(T& v, int lo, int hi) {
  v = static_cast<T>(std::clamp<int>(v, lo, hi));
}

int Load(Program& p, platform::Pc& pc, int slot, bool atStartUp) {
  if (slot >= kNoSlot || slot < 0) {
    p.flags.FrameDirty = 1;
    return 0;
  }
  std::array<uint8_t, kSlotFileBytes> bytes{};
  const std::optional<size_t> got =
      platform::ReadFileInto(pc, SlotFileName(slot), bytes.data(), bytes.size());
  // A short file is no block at all: like a missing one, it leaves everything as it was.
  if (!got || *got < kSlotFileBytes) return -1;

  SettingsBlock& s = p.settings;
  s = SettingsFromBytes(bytes);
  ClampLoadedSettings(s);
  RestoreLiveValues(s, p.live, p.time);

  // Only a chart with the twilight sky on and the Sun drawn sets the grey again; otherwise
  // the loaded setting must clear it now, or the background stays grey under "OFF".
  if (!s.Twilight || s.PlanetsMode == 0) SetSkyGrey(p, 0);
  if (p.display.Kind == DisplayKind::Vga || p.display.Kind == DisplayKind::Svga) {
    UpdatePalette(p, pc);
  }
  if (s.UseSystemTime == 1) TakeTimeFromSystemClock(p, pc, true);
  if (s.LocationValid == 1) ApplyLocation(s.LocationIndex, s, p.live);

  // A stored speed of 0 would stop Auto in its tracks; the slowest speed is a tenth.
  p.live.AutoTSpeed = std::max(p.live.AutoTSpeed, 0.1f);
  if (!atStartUp) s.StarCount = std::min(s.StarCount, StarLimit(p.flags.CatalogueLevel));
  p.flags.FrameDirty = 1;
  return 0;
}

}  // namespace

void LoadSlotCommand(Program& p, platform::Pc& pc, int slot) {
  Load(p, pc, slot, false);
}

std::string SlotFileName(int slot) {
  std::string name = "CAELORIM.CF0";
  name[11] = static_cast<char>('0' + std::clamp(slot, 0, 9));
  return name;
}

std::array<uint8_t, kSlotFileBytes> SettingsBytes(const SettingsBlock& block) {
  std::array<uint8_t, kSlotFileBytes> out{};
  std::memcpy(out.data(), &block, kOptionBytes);
  const auto* words = reinterpret_cast<const uint8_t*>(&block) + kOptionBytes;
  for (size_t i = 0; i < kWords; ++i) {
    uint16_t w;
    std::memcpy(&w, words + 2 * i, 2);
    out[kOptionBytes + 2 * i] = static_cast<uint8_t>(w & 0xFF);
    out[kOptionBytes + 2 * i + 1] = static_cast<uint8_t>(w >> 8);
  }
  return out;
}

SettingsBlock SettingsFromBytes(std::span<const uint8_t, kSlotFileBytes> bytes) {
  SettingsBlock block;
  std::memcpy(reinterpret_cast<uint8_t*>(&block), bytes.data(), kOptionBytes);
  auto* words = reinterpret_cast<uint8_t*>(&block) + kOptionBytes;
  for (size_t i = 0; i < kWords; ++i) {
    const uint16_t w =
        static_cast<uint16_t>(bytes[kOptionBytes + 2 * i] | (bytes[kOptionBytes + 2 * i + 1] << 8));
    std::memcpy(words + 2 * i, &w, 2);
  }
  return block;
}

void ClampLoadedSettings(SettingsBlock& block) {
  auto* options = reinterpret_cast<int8_t*>(&block);
  for (size_t i = 0; i < kOptionBytes; ++i) Clamp(options[i], kByteRanges[i].lo, kByteRanges[i].hi);
  Clamp(block.Dir, 0, 36000);
  Clamp(block.Elev, -9000, 9000);
  Clamp(block.Latitude, -9000, 9000);
  block.Longitude = WrappedLongitude(block.Longitude);
  Clamp(block.StarCount, 10, 25000);
  Clamp(block.Year, -30000, 30000);
  Clamp(block.Month, 0, 11);
  // The year keys that change the year alone keep February 29 in a common year.
  Clamp(block.Day, 0, block.Month == 1 ? 28 : DaysInMonth(block.Month, block.Year) - 1);
  Clamp(block.Hour, 0, 23);
  Clamp(block.LocationIndex, 0, kLastPlace);
  Clamp(block.PrevLocation, 0, kLastPlace);
  Clamp(block.Zoom, 100, kHighestZoomWord);
  Clamp(block.Minutes, 0, 599);
  Clamp(block.PrintPort, 0, 1);
}

int AskSaveTime(Program& p, platform::Pc& pc) {
  const int x = p.geometry.HalfWidth - 96;
  ShowPrompt(p, pc, x, p.geometry.BottomTextRow + 8, "Save Current Time?", 24);
  ShowPrompt(p, pc, x, p.geometry.BottomTextRow + 16, "0=Current,1=System Time", 24);
  return ReadCommandKey(pc) == '0' ? 0 : 1;
}

void SaveSlot(Program& p, platform::Pc& pc, int slot) {
  if (slot < 0 || slot > 9) return;
  SettingsBlock& s = p.settings;
  s.UseSystemTime = static_cast<int8_t>(AskSaveTime(p, pc));
  StoreLiveValues(s, p.live, p.time);
  const std::array<uint8_t, kSlotFileBytes> bytes = SettingsBytes(s);
  platform::WriteWholeFile(pc, SlotFileName(slot), bytes);
}

int LoadSlot(Program& p, platform::Pc& pc, int slot) {
  return Load(p, pc, slot, false);
}

int LoadSlotAtStartUp(Program& p, platform::Pc& pc, int slot) {
  return Load(p, pc, slot, true);
}

void SaveSlotCommand(Program& p, platform::Pc& pc, int slot) {
  SaveSlot(p, pc, slot);
}

}  // namespace caelorim
