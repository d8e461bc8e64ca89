/*
 * Runs the program: start-up, repeated main-loop passes until a quit is asked for, then shut-down.
 * Each pass dispatches one command and follows a wanted scale change. When a redraw is needed, it
 * recomputes the view, draws the layers onto the canvas in a fixed order and copies the canvas to
 * the screen around the pointer. The pointer and readout are refreshed on every pass while
 * MouseLevel is non-zero. A Ctrl-Break from anywhere in the loop leads to the same shut-down,
 * which restores the video mode and frees the memory blocks.
 */
#include "frame/chart/bodies.hpp"
#include "frame/chart/context.hpp"
#include "frame/chart/figures.hpp"
#include "frame/chart/horizon.hpp"
#include "frame/chart/panel.hpp"
#include "frame/chart/sky.hpp"
#include "frame/chart/sky_brightness.hpp"
#include "frame/chart/star_labels.hpp"
#include "frame/commands/support.hpp"
#include "frame/compute_view.hpp"
#include "frame/dispatcher.hpp"
#include "frame/pointer.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "frame/screen_lists.hpp"
#include "layers/star_layer.hpp"
#include "platform/pc.hpp"
#include "render/display_adapter.hpp"
#include "ui/prompts.hpp"

namespace caelorim {

namespace {

void CopyWindowToScreen(Program& p, platform::Pc& pc) {
  if (p.canvas.SinglePlane) {
    CopyPlaneToScreen(pc, p.canvas, p.geometry, p.display.Kind);
  } else {
    CopyCanvasToScreen(pc, p.canvas, p.geometry);
  }
}

}  // namespace

// The layers in their fixed order, each over the ones before; each decides from its own
// settings whether it draws anything.
void DrawChart(Program& p, platform::Pc& pc) {
  DrawMilkyWay(p, pc);
  DrawGrid(p, pc);
  DrawChartHorizon(p);
  DrawFigures(p, pc);
  DrawMessier(p);
  // Long layers let the pointer follow the mouse while they draw.
  if (p.settings.MouseLevel != 0) RefreshPointer(p, pc);
  DrawStarLayer(ChartContext(p), ChartStars(p), p.flags.CatalogueLevel, p.settings.StarCount);
  DrawChartStarLabels(p);
  DrawConstellationNames(p);
  // Sky brightness is drawn only when DrawChartBodies returns true.
  if (DrawChartBodies(p, pc)) DrawChartSkyBrightness(p, pc);
  DrawOutline(p, pc);
  DrawPanel(p, pc);
  DrawChartFindLabel(p);
}

void ShowChart(Program& p, platform::Pc& pc) {
  const bool pointer = p.settings.MouseLevel != 0;
  // The cross is hidden before the copy and shown after it, so the pixels it saves come from the
  // new chart rather than the old one.
  if (pointer) HidePointer(p, pc);
  CopyWindowToScreen(p, pc);
  // After a command that set CentreCount, the pointer is put back at the window's centre before it
  // is shown.
  if (pointer && p.flags.CentreCount != 0) {
    SetPointerPosition(p.pointer, pc, p.geometry.HalfWidth, p.geometry.HalfHeight);
  }
  if (pointer) ShowPointer(p, pc);
  // Clearing after the copy leaves an empty canvas for the next DrawChart.
  ClearCanvas(p.canvas, p.geometry);
}

void MainLoopPass(Program& p, platform::Pc& pc) {
  Dispatch(p, pc);
  // A scale change forces a redraw even when the dispatcher asked for none.
  if (FollowWantedScale(p, pc)) p.flags.RedrawNeeded = 1;
  if (p.flags.RedrawNeeded) {
    ComputeView(p);
    DrawChart(p, pc);
    ShowChart(p, pc);
  }
  if (p.settings.MouseLevel != 0) {
    RefreshPointer(p, pc);
    p.display.StripToScreen = 1;
    DrawReadout(p, pc);
  }
  if (p.dispatch.PrefixMode != 0) {
    ShowPrefixPrompt(pc, p.canvas, p.pen, p.geometry, p.penPoints, p.display.Kind,
                     p.dispatch.PrefixMode, static_cast<uint8_t>(p.settings.TextColour));
  }
  ShowFindMessage(p, pc);
  platform::ReleaseTimeSlice(pc);
}

void ShutDown(Program& p, platform::Pc& pc) {
  // Nothing may interrupt the way back to the start-up screen.
  platform::SetBreakChecking(pc, false);
  // Without a canvas there is nothing to blank, and with a window width of 0 the copy is skipped.
  if (p.canvas.bytes != nullptr) {
    ClearCanvas(p.canvas, p.geometry);
    if (p.geometry.WindowWidth != 0) CopyWindowToScreen(p, pc);
  }
  RestoreVideoMode(pc, p.display.StartVideoMode);
  for (uint8_t*& block : p.blocks.extension) {
    if (block) platform::FreeMemory(pc, block);
    block = nullptr;
  }
  // All four plane entries may name one block: give each distinct block back once.
  for (int k = 0; k < 4; ++k) {
    // If plane[0..3] all hold one block, k = 0 frees it and nulls all four entries, so k = 1..3
    // skip it.
    uint8_t* block = p.blocks.plane[k];
    if (!block) continue;
    platform::FreeMemory(pc, block);
    for (uint8_t*& other : p.blocks.plane) {
      if (other == block) other = nullptr;
    }
  }
  p.canvas.bytes = nullptr;
  p.blocks.canvasBytes = {};
}

int RunProgram(Program& p, platform::Pc& pc, const std::vector<std::string>& args,
               const std::function<void()>& beforeShutDown) {
  try {
    // A start-up short of memory returns at once, without the hook or ShutDown.
    if (StartUp(p, pc, args) == StartResult::InsufficientMemory) return kRunShortOfMemory;
    while (!p.flags.QuitRequested) MainLoopPass(p, pc);
  } catch (const platform::CtrlBreak&) {
    // Ctrl-Break: straight to the shut-down routine.
  }
  // Reached both on a normal quit and after Ctrl-Break, so the caller's hook and ShutDown run with
  // break checking off.
  platform::SetBreakChecking(pc, false);
  if (beforeShutDown) beforeShutDown();
  ShutDown(p, pc);
  return 0;
}

}  // namespace caelorim
