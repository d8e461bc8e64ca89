// How many stars are drawn and how they look.
#include "frame/commands/commands.hpp"
#include "frame/commands/support.hpp"
#include "frame/program.hpp"

namespace caelorim {

// The ceiling for StarCount at each catalogue level. Levels 0 and 1 both give 7,000, level 2 gives
// 15,000 and level 3 or above gives 25,000. MoreStars and TenMoreStars clamp to it.
int16_t StarLimit(uint8_t catalogueLevel) {
  if (catalogueLevel >= 3) return 25000;
  if (catalogueLevel == 2) return 15000;
  return 7000;
}

// 'b' and 'B' walk one ladder: 50, 60 .. 100, 200 .. 2,000, 3,000 .. 25,000. The
// thresholds of 'B' sit one step above those of 'b' so that each retraces the other.
void MoreStars(Program& p, platform::Pc&, CommandCall& call) {
  int16_t& count = p.settings.StarCount;
  const int16_t limit = StarLimit(p.flags.CatalogueLevel);
  if (call.prefix == 1) {
    count = 300;
  } else if (call.prefix == 2) {
    count = limit;
  } else {
    // Walking up from 90: +10 gives 100, the next press adds 100 to give 200, 1,900 becomes 2,000,
    // and then +1,000 gives 3,000. At level 0, 7,000 + 1,000 is clamped back to 7,000.
    if (count < 100) {
      count = static_cast<int16_t>(count + 10);
    } else if (count < 2000) {
      count = static_cast<int16_t>(count + 100);
    } else {
      count = static_cast<int16_t>(count + 1000);
    }
    if (count > limit) count = limit;
  }
  p.flags.ViewUpdateLevel = 1;
}

void FewerStars(Program& p, platform::Pc&, CommandCall&) {
  int16_t& count = p.settings.StarCount;
  // Walking down: 3,000 falls by 1,000 to 2,000, 200 falls by 100 to 100, and 100 falls by 10 to
  // 90. These are the exact reverses of the MoreStars steps.
  if (count < 200) {
    count = static_cast<int16_t>(count - 10);
  } else if (count < 3000) {
    count = static_cast<int16_t>(count - 100);
  } else {
    count = static_cast<int16_t>(count - 1000);
  }
  // Reaching the 50 floor stops TURBO, so a repeated 'B' halts there instead of pressing on.
  if (count <= 50) {
    count = 50;
    p.settings.TurboOn = 0;
  }
  p.flags.ViewUpdateLevel = 1;
}

void TenMoreStars(Program& p, platform::Pc&, CommandCall&) {
  int16_t& count = p.settings.StarCount;
  const int16_t limit = StarLimit(p.flags.CatalogueLevel);
  count = static_cast<int16_t>(count + 10);
  if (count > limit) count = limit;
  p.flags.ViewUpdateLevel = 0;
}

void TenFewerStars(Program& p, platform::Pc&, CommandCall&) {
  int16_t& count = p.settings.StarCount;
  // This step has no floor of 50. It only subtracts while the count is above 10, so counts of
  // 1..10 are left unchanged.
  if (count > 10) count = static_cast<int16_t>(count - 10);
  p.flags.ViewUpdateLevel = 0;
}

void ToggleInflate(Program& p, platform::Pc&, CommandCall&) {
  p.settings.Inflate = p.settings.Inflate ? 0 : 1;
  p.flags.ViewUpdateLevel = 0;
}

void StarsBrighter(Program& p, platform::Pc& pc, CommandCall&) {
  // StarBright is kept in 0..5 and goes to the palette through PaletteOptionsFrom, so the palette
  // is reloaded to show the change.
  if (++p.settings.StarBright > 5) p.settings.StarBright = 5;
  UpdatePalette(p, pc);
}

void StarsDimmer(Program& p, platform::Pc& pc, CommandCall&) {
  if (--p.settings.StarBright < 0) p.settings.StarBright = 0;
  UpdatePalette(p, pc);
}

}  // namespace caelorim
