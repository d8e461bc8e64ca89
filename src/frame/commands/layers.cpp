// Which layers and panels the chart shows. None of them moves the view, so most leave the
// projection alone (ViewUpdateLevel 0); the outline keys and the two reductions keep the
// full recomputation.
#include "frame/commands/commands.hpp"
#include "frame/commands/keys.hpp"
#include "frame/commands/support.hpp"
#include "frame/program.hpp"

namespace caelorim {

namespace {

void Lower(int8_t& value, int least = 0) {
  --value;
  if (value < least) value = static_cast<int8_t>(least);
}

void LayersOnly(Program& p) {
  p.flags.ViewUpdateLevel = 0;
}

}  // namespace

void MoreHelp(Program& p, platform::Pc&, CommandCall&) {
  // The CGA window is too short for more than the second level of help.
  Cycle(p.settings.HelpLevel, p.display.Kind == DisplayKind::Cga ? 3 : 5);
  LayersOnly(p);
}

void LessHelp(Program& p, platform::Pc&, CommandCall&) {
  Lower(p.settings.HelpLevel);
  LayersOnly(p);
}

void MorePanel(Program& p, platform::Pc&, CommandCall&) {
  Cycle(p.settings.PanelLevel, 5);
  LayersOnly(p);
}

void LessPanel(Program& p, platform::Pc&, CommandCall&) {
  Lower(p.settings.PanelLevel);
  LayersOnly(p);
}

void NextPlanetsMode(Program& p, platform::Pc& pc, CommandCall&) {
  Cycle(p.settings.PlanetsMode, 3);
  if (p.settings.PlanetsMode == 0) {
    // Without the Sun the sky brightness is no longer followed.
    SetSkyGrey(p, 0);
    UpdatePalette(p, pc);
  }
  LayersOnly(p);
}

void NextMessierMode(Program& p, platform::Pc&, CommandCall&) {
  Cycle(p.settings.MessierMode, 4);
  LayersOnly(p);
}

void NextHorizonMode(Program& p, platform::Pc&, CommandCall&) {
  // The circle is built only while the horizon is shown, so it may be stale when the
  // horizon comes back on.
  RebuildHorizon(p);
  Cycle(p.settings.HorizonMode, 4);
  LayersOnly(p);
}

void ToggleEcliptic(Program& p, platform::Pc&, CommandCall&) {
  Toggle(p.settings.EclipticOn);
  LayersOnly(p);
}

void NextGridMode(Program& p, platform::Pc&, CommandCall&) {
  Cycle(p.settings.RaDecGrid, 3);
  LayersOnly(p);
}

void NextStarLabelMode(Program& p, platform::Pc&, CommandCall& call) {
  SettingsBlock& s = p.settings;
  if (call.prefix == 1) {
    s.StarLabelLevel = 1;
  } else if (call.prefix == 2) {
    s.StarLabelLevel = 9;
    s.StarLabels = 1;
  } else {
    Cycle(s.StarLabels, 4);
  }
  LayersOnly(p);
}

void NextStarLabelLevelOn(Program& p, platform::Pc&, CommandCall&) {
  if (p.settings.StarLabels == 0) p.settings.StarLabels = 1;
  Cycle(p.settings.StarLabelLevel, 10, 1);
  LayersOnly(p);
}

void NextStarLabelLevel(Program& p, platform::Pc&, CommandCall&) {
  Cycle(p.settings.StarLabelLevel, 10, 1);
  LayersOnly(p);
}

void NextConLabelMode(Program& p, platform::Pc&, CommandCall&) {
  Cycle(p.settings.ConLabels, 4);
  LayersOnly(p);
}

void ToggleConLines(Program& p, platform::Pc&, CommandCall&) {
  Toggle(p.settings.ConLinesOn);
  if (p.settings.TurboKey == keys::F10) p.settings.TurboOn = 0;
  LayersOnly(p);
}

void MoreConLines(Program& p, platform::Pc&, CommandCall& call) {
  SettingsBlock& s = p.settings;
  if (call.prefix == 1) {
    s.ConLineLevel = 1;
  } else if (call.prefix == 2) {
    s.ConLineLevel = 8;
    s.ConLinesOn = 1;
  } else {
    ++s.ConLineLevel;
    s.ConLinesOn = 1;
    if (s.ConLineLevel >= 9) {
      s.ConLineLevel = 1;
      s.TurboOn = 0;
    }
  }
  LayersOnly(p);
}

void FewerConLines(Program& p, platform::Pc&, CommandCall&) {
  --p.settings.ConLineLevel;
  if (p.settings.ConLineLevel < 1) p.settings.ConLineLevel = 8;
  LayersOnly(p);
}

void NextMilkyWay(Program& p, platform::Pc& pc, CommandCall& call) {
  int wrapAt = 4;
  if (p.canvas.SinglePlane) {
    wrapAt = 2;
  } else if (p.display.Kind == DisplayKind::Ega) {
    wrapAt = 3;
  }
  Cycle(p.settings.MilkyWay, wrapAt);
  UpdatePalette(p, pc);
  // Modes 2 and 3 draw the same pixels and differ only in the palette just loaded.
  if (p.settings.MilkyWay == 3) call.noPrefixMark = true;
  LayersOnly(p);
}

void PreviousMilkyWay(Program& p, platform::Pc& pc, CommandCall&) {
  Lower(p.settings.MilkyWay);
  UpdatePalette(p, pc);
  LayersOnly(p);
}

void NextOutlines(Program& p, platform::Pc&, CommandCall&) {
  Cycle(p.settings.Outlines, 4);
}

void NextOutlineColour(Program& p, platform::Pc&, CommandCall&) {
  Cycle(p.settings.OutlineColour, 16, 1);
}

void ReduceLayers(Program& p, platform::Pc&, CommandCall&) {
  SettingsBlock& s = p.settings;
  s.PanelLevel = 0;
  s.HelpLevel = 0;
  s.RaDecGrid = 0;
  s.EclipticOn = 0;
  s.HorizonMode = 0;
  s.StarLabels = 0;
  s.ConLabels = 0;
  s.PlanetsMode = 0;
  s.MilkyWay = 0;
  s.MouseLevel = 0;
  s.Outlines = 0;
  s.MessierMode = 0;
}

void ReduceLayersAndFigures(Program& p, platform::Pc& pc, CommandCall& call) {
  ReduceLayers(p, pc, call);
  p.settings.ConLinesOn = 0;
}

}  // namespace caelorim
