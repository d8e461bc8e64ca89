/*
 * Thin wrappers that pass the Program's settings, display, canvas and pen state on to the palette,
 * location, horizon and prompt routines, so that each command needs only the Program and the Pc.
 */
#include "frame/commands/support.hpp"

#include "catalog/locations.hpp"
#include "frame/chart/horizon.hpp"
#include "frame/program.hpp"
#include "frame/screen_lists.hpp"
#include "ui/prompts.hpp"

namespace caelorim {

PaletteOptions PaletteOptionsFrom(const Program& p) {
  const SettingsBlock& s = p.settings;
  PaletteOptions o;
  o.StarBright = static_cast<uint8_t>(s.StarBright);
  o.Background = static_cast<uint8_t>(s.Background);
  o.MilkyWay = static_cast<uint8_t>(s.MilkyWay);
  o.MilkyBright = static_cast<uint8_t>(s.MilkyBright);
  o.MilkyFaint = static_cast<uint8_t>(s.MilkyFaint);
  // SkyGrey comes from the display state, not from the settings. SetSkyGrey must therefore run
  // before UpdatePalette for a new shade to show, as NextPlanetsMode does.
  o.SkyGrey = p.display.SkyGrey;
  return o;
}

void UpdatePalette(Program& p, platform::Pc& pc) {
  LoadPalette(pc, p.display.Kind, p.canvas.SinglePlane, PaletteOptionsFrom(p));
}

void SetSkyGrey(Program& p, uint8_t grey) {
  p.display.SkyGrey = grey;
}

void ApplyPlace(Program& p, int index) {
  ApplyLocation(index, p.settings, p.live);
}

void RebuildHorizon(Program& p) {
  BuildHorizon(p);
}

int PickLocationFromList(Program& p, platform::Pc& pc) {
  return PickLocation(p, pc);
}

void ShowPrompt(Program& p, platform::Pc& pc, int x, int y, std::string_view text, int width) {
  PutPrompt(pc, p.canvas, p.pen, p.geometry, p.penPoints, p.display.Kind, x, y, text, width);
}

}  // namespace caelorim
