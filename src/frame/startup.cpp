#include <algorithm>
#include <cstdio>

#include "catalog/locations.hpp"
#include "catalog/star_motions.hpp"
#include "frame/chart/bodies.hpp"
#include "frame/command_line.hpp"
#include "frame/commands/support.hpp"
#include "frame/commands/time.hpp"
#include "frame/compute_view.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "frame/slot_files.hpp"
#include "frame/start_place.hpp"
#include "platform/pc.hpp"
#include "render/adapter_detect.hpp"
#include "render/display_adapter.hpp"
#include "render/fine_canvas.hpp"

namespace caelorim {

namespace {

constexpr uint16_t kFirstStarBlockParagraphs = 3000;   // 8,000 stars of 6 bytes
constexpr uint16_t kSecondStarBlockParagraphs = 3750;  // 10,000 stars

// Plane 3 first: without it nothing can be drawn. The other three, or plane 3's block
// shared by all four when they cannot all be had.
bool AllocateCanvas(Program& p, platform::Pc& pc) {
  MemoryBlocks& b = p.blocks;
  b.plane[3] = platform::AllocateMemory(pc, kPlaneParagraphs);
  if (!b.plane[3]) return false;
  bool shared = p.canvas.SinglePlane;
  if (!shared) {
    for (int k = 2; k >= 0; --k) b.plane[k] = platform::AllocateMemory(pc, kPlaneParagraphs);
    if (!b.plane[0] || !b.plane[1] || !b.plane[2]) {
      for (int k = 0; k < 3; ++k) {
        if (b.plane[k]) platform::FreeMemory(pc, b.plane[k]);
      }
      shared = true;
      p.canvas.SinglePlane = true;
      p.display.ColourMemoryShort = 1;
    }
  }
  if (shared) b.plane[0] = b.plane[1] = b.plane[2] = b.plane[3];
  b.canvasBytes.assign(kCanvasBytes, 0);
  p.canvas.bytes = b.canvasBytes.data();
  for (int k = 0; k < 4; ++k) p.canvas.slot[k] = static_cast<uint8_t>(shared ? 3 : k);
  return true;
}

void ApplyAdapterLimits(Program& p) {
  SettingsBlock& s = p.settings;
  if (p.display.Kind == DisplayKind::Cga) s.HelpLevel = std::min<int8_t>(s.HelpLevel, 2);
  if (p.canvas.SinglePlane && s.MilkyWay != 0) s.MilkyWay = 1;
  if (p.display.Kind == DisplayKind::Ega && s.MilkyWay == 3) s.MilkyWay = 2;
}

void LoadExtensionStars(Program& p, platform::Pc& pc) {
  MemoryBlocks& b = p.blocks;
  b.extension[0] = platform::AllocateMemory(pc, kFirstStarBlockParagraphs);
  if (b.extension[0]) b.extension[1] = platform::AllocateMemory(pc, kSecondStarBlockParagraphs);
  const std::vector<std::string> dirs = StarFileDirectories();
  p.flags.CatalogueLevel = LoadStarFiles(p.stars, b.extension[0], b.extension[1], dirs);
}

// The precise sky moves the stars the catalogue has loaded so far. The motions are looked for
// where the star files are, then in the folders the PC reads its files from (the page's
// /data).
void TakeStarMotions(Program& p, const platform::Pc& pc) {
  PreciseState& s = p.precise;
  if (!s.On) return;
  if (s.motionFile.empty()) {
    std::vector<std::string> dirs = StarFileDirectories();
    for (const auto& folder : pc.files.readFallbacks) dirs.push_back(folder.string());
    s.motionFile = ReadStarMotions(dirs);
  }
  s.motions = MakeStarMotionTable(p.stars, AvailableStars(p.flags.CatalogueLevel), s.motionFile);
  s.movedStars = MovedStars{};
}

}  // namespace

// The chart K times finer, when the host asked for it (the PC's fine screen has a scale):
// for the sixteen-colour charts of four planes only; otherwise the screen stays as it is.
void AttachFineCanvas(Program& p, platform::Pc& pc) {
  const int scale = pc.video.fine.scale;
  const bool colour = p.display.Kind == DisplayKind::Vga || p.display.Kind == DisplayKind::Svga;
  if (scale <= 1 || !colour || p.canvas.SinglePlane) {
    pc.video.fine.scale = 1;
    p.canvas.fine = nullptr;
    p.fine = FineCanvas{};
    return;
  }
  p.fine.Resize(scale);
  p.canvas.fine = &p.fine;
}

bool FollowWantedScale(Program& p, platform::Pc& pc) {
  platform::FineScreen& f = pc.video.fine;
  const int wanted = std::clamp(f.wanted, 0, kLargestScale);
  f.wanted = 0;
  const int now = p.canvas.fine ? p.fine.scale : 1;
  if (wanted == 0 || wanted == now || p.canvas.bytes == nullptr) return false;
  const int before = f.scale;
  f.scale = wanted;
  AttachFineCanvas(p, pc);
  if (f.scale == before) return false;
  // The chart taken at the old scale no longer fits the screen.
  f.shown.clear();
  return true;
}

StartResult StartUp(Program& p, platform::Pc& pc, const std::vector<std::string>& args) {
  p.flags.StartupPhase = 1;
  // The built-in block holds the view direction in plain degrees.
  p.live.Dir = static_cast<float>(p.settings.Dir);
  p.live.Elev = static_cast<float>(p.settings.Elev);

  const DetectedAdapter detected = DetectAdapter(pc);
  p.display.StartVideoMode = detected.StartVideoMode;
  const CommandLineChoice choice = ReadCommandLine(args, detected.Kind, p.display.SvgaChip);
  p.display.Kind = choice.kind;
  p.display.SvgaChip = choice.svgaChip;
  p.canvas.SinglePlane = choice.singlePlane;

  platform::SetBreakChecking(pc, true);
  InitBodies(p);

  if (!AllocateCanvas(p, pc)) {
    std::fputs("Insufficient memory to run Caelorim.\n", stdout);
    std::fflush(stdout);
    return StartResult::InsufficientMemory;
  }

  p.geometry = SetScreenGeometry(p.display.Kind);
  AttachFineCanvas(p, pc);
  SetVideoMode(pc, p.display.Kind, p.canvas.SinglePlane, p.display.SvgaChip, PaletteOptionsFrom(p));
  ClearCanvas(p.canvas, p.geometry);

  if (p.canvas.SinglePlane) p.settings.RaDecGrid = 0;
  if (p.display.Kind == DisplayKind::Svga) p.live.Zoom = 12.5f;
  p.live.ZoomFactor = ZoomFactorFor(p.live.Zoom);

  TakeTimeFromSystemClock(p, pc, true);
  LoadSlotAtStartUp(p, pc, choice.slot);

  const int16_t starCount = p.settings.StarCount;
  const int8_t mouseLevel = p.settings.MouseLevel;
  p.settings.StarCount = std::min<int16_t>(starCount, 7000);
  p.settings.MouseLevel = 0;

  ApplyAdapterLimits(p);
  if (p.settings.LocationValid) ApplyLocation(p.settings.LocationIndex, p.settings, p.live);
  ApplyStartPlace(p.startPlace, p.settings, p.live);
  p.live.AspectFactor = AspectFactorFor(p.settings.AspectIndex);

  TakeStarMotions(p, pc);
  ComputeView(p);
  DrawChart(p, pc);
  ShowChart(p, pc);

  ResetMouse(p.pointer, p.geometry, pc);
  p.settings.MouseLevel = p.pointer.MousePresent ? mouseLevel : 0;
  if (p.settings.MouseLevel != 0) ShowPointer(p, pc);

  LoadExtensionStars(p, pc);
  TakeStarMotions(p, pc);
  if (p.precise.On) ComputeView(p);

  int16_t count = starCount;
  if (count > 15000 && p.flags.CatalogueLevel < 3) count = 15000;
  if (count > 7000 && p.flags.CatalogueLevel < 2) count = 7000;
  p.settings.StarCount = count;

  DrawChart(p, pc);
  ShowChart(p, pc);
  p.flags.StartupPhase = 0;
  return StartResult::Running;
}

}  // namespace caelorim
