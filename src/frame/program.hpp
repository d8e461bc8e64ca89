#pragma once
// The program's records, owned in one aggregate instead of globals. Each record keeps the
// name the routines know it by; routines take only the records they use.
#include <cstdint>
#include <vector>

#include "astro/bodies.hpp"
#include "astro/pointing.hpp"
#include "astro/precise_sky.hpp"
#include "astro/sky_time.hpp"
#include "astro/star_motion.hpp"
#include "astro/view.hpp"
#include "catalog/star_catalogue.hpp"
#include "frame/commands/find.hpp"
#include "frame/dispatcher.hpp"
#include "frame/pointer.hpp"
#include "frame/settings.hpp"
#include "frame/start_place.hpp"
#include "layers/bodies_layer.hpp"
#include "layers/horizon_layer.hpp"
#include "render/canvas.hpp"
#include "render/fine_canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim {

// Per-pass flags of the main loop and start-up state.
struct FrameFlags {
  uint8_t QuitRequested = 0;
  uint8_t RedrawNeeded = 0;
  uint8_t FrameDirty = 1;
  uint8_t ViewUpdateLevel = 2;
  uint8_t StartupPhase = 0;
  uint8_t CatalogueLevel = 1;  // 1 built-in stars, 2 and 3 with the extension files
  // Results of Find and click-centring, reset with the flags above by every dispatcher call.
  uint8_t FindStatus = 0;
  uint16_t MarkedStar = 0;
  uint8_t CentreCount = 0;
};

struct DisplayState {
  DisplayKind Kind = DisplayKind::Vga;
  uint8_t ColourMemoryShort = 0;
  uint8_t SvgaChip = 1;
  uint8_t StartVideoMode = 3;
  uint8_t StripToScreen = 0;
  uint8_t SkyGrey = 0;  // grey level of the sky background, 0 while Twilight is off
};

// The DOS memory blocks the program holds from start-up to shut-down. In single-plane mode
// the four plane entries name plane 3's block. The plane blocks stand for the canvas's
// memory, so that memory runs short where it always did; the canvas's bytes themselves are
// kept interleaved in `canvasBytes`, which a plane-by-plane block cannot hold.
struct MemoryBlocks {
  uint8_t* plane[4] = {nullptr, nullptr, nullptr, nullptr};
  uint8_t* extension[2] = {nullptr, nullptr};  // SKY8000.DAT, SKY10000.DAT
  std::vector<uint8_t> canvasBytes;
};

// The chart's precise mode (--sky=precise): on or off for the whole run.
// The catalogue stars move with it: their motions (SKYMOVE.DAT, read at start-up) and the
// moved vectors the chart draws instead of the catalogue's.
struct PreciseState {
  bool On = false;
  PreciseView view;
  std::vector<uint8_t> motionFile;
  StarMotionTable motions;
  MovedStars movedStars;
};

struct Program {
  FrameFlags flags;
  DisplayState display;
  Canvas canvas;
  FineCanvas fine;  // hung on the canvas when the chart is drawn finer too
  ColourPen pen;
  ScreenGeometry geometry;
  PenPoints penPoints;
  SettingsBlock settings;
  LiveSettings live;
  SkyTime time;
  TimeValues timeValues;
  ViewFrame viewFrame;
  ViewBasis viewBasis;
  PointerState pointer;
  PointingState pointing;  // what the pointer read-out last pointed at
  DispatchState dispatch;
  MemoryBlocks blocks;
  StarCatalogue stars;
  BodyPositions bodies;
  BodyLayerState bodyLayer;
  HorizonRecord horizon;
  CentringState centring;  // the view before the last left-button click
  StartPlace startPlace;   // asked for by the host, applied once at start-up
  PreciseState precise;
};

}  // namespace caelorim
