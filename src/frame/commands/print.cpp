#include "frame/commands/print.hpp"

#include <cstdint>
#include <string>

#include "frame/commands/commands.hpp"
#include "frame/compute_view.hpp"
#include "frame/pointer.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "frame/screen_lists.hpp"
#include "platform/keyboard.hpp"
#include "platform/pc.hpp"
#include "platform/printer.hpp"
#include "print/print_canvas.hpp"

namespace caelorim {

namespace {

bool KnownPrinter(int type) {
  return type == kPrinterNinePin || type == kPrinterTwentyFourPin || type == kPrinterLaser;
}

// Redraws the chart for the printer and sends it. The display settings it changes are put
// back before it returns.
void DrawAndPrint(Program& p, platform::Pc& pc, int type) {
  const bool singlePlane = p.canvas.SinglePlane;
  const DisplayKind kind = p.display.Kind;
  const float zoom = p.live.Zoom;
  const int8_t milkyWay = p.settings.MilkyWay;

  // One plane is all a printer shows; the filled Milky Way would print as a black blot.
  p.canvas.SinglePlane = true;
  if (type != kPrinterLaser) p.display.Kind = DisplayKind::Vga;
  if (p.settings.MilkyWay != 0) p.settings.MilkyWay = 1;
  if (type == kPrinterLaser && p.display.Kind != DisplayKind::Svga) {
    // The larger window shows the same part of the sky.
    p.display.Kind = DisplayKind::Svga;
    p.live.Zoom = zoom * 1.25f;
    p.live.ZoomFactor = ZoomFactorFor(p.live.Zoom);
  }

  p.geometry = SetScreenGeometry(p.display.Kind);
  ClearCanvas(p.canvas, p.geometry);
  p.flags.FrameDirty = 1;
  p.flags.ViewUpdateLevel = 2;
  ComputeView(p);
  DrawChart(p, pc);

  const uint16_t port = static_cast<uint16_t>(p.settings.PrintPort);
  const PrinterLink link{
      [&pc, port](uint8_t byte) { platform::PrinterOutput(pc, port, byte); },
      [&pc] { return platform::KeyWaiting(pc); },
      [&pc] { platform::ReadKey(pc); },
  };
  // A print cut short leaves a part of a chart on the paper: the user is told, since the
  // screen does not say it and a key typed ahead may have been taken for a stop.
  const std::string printer = "printer LPT" + std::to_string(port + 1) + ": ";
  PrintedPart printed;
  try {
    printed = PrintCanvas(type, p.canvas, p.geometry, p.settings.LineFeeds != 0, link);
  } catch (const platform::CtrlBreak&) {
    platform::WarnUser(pc, printer + "the print was cut short by a break");
    throw;
  }
  if (printed.sent < printed.total) {
    const char* unit = type == kPrinterLaser ? " raster rows" : " lines";
    platform::WarnUser(pc, printer + "the print was stopped by a key after " +
                               std::to_string(printed.sent) + " of " +
                               std::to_string(printed.total) + unit);
  }
  // The print is over: the port sends it on now and may try a failed sink afresh next time.
  platform::FlushPrinters(pc);

  p.canvas.SinglePlane = singlePlane;
  p.display.Kind = kind;
  p.settings.MilkyWay = milkyWay;
  p.geometry = SetScreenGeometry(p.display.Kind);
  p.live.Zoom = zoom;
  p.live.ZoomFactor = ZoomFactorFor(p.live.Zoom);
  ClearCanvas(p.canvas, p.geometry);
}

}  // namespace

void PrintChart(Program& p, platform::Pc& pc) {
  // The pointer stays off the screen and out of the redraw for the whole print.
  const int8_t mouseLevel = p.settings.MouseLevel;
  if (mouseLevel != 0) {
    HidePointer(p, pc);
    p.settings.MouseLevel = 0;
  }
  const int8_t aspectIndex = p.settings.AspectIndex;
  const int type = static_cast<int8_t>(AskPrinterType(p, pc));
  if (KnownPrinter(type)) {
    p.live.AspectFactor = PrinterAspectFactor(type);
    DrawAndPrint(p, pc, type);
  }
  p.settings.AspectIndex = aspectIndex;
  p.live.AspectFactor = AspectFactorFor(p.settings.AspectIndex);
  p.settings.MouseLevel = mouseLevel;
  if (mouseLevel != 0) ShowPointer(p, pc);
}

void PrintChart(Program& p, platform::Pc& pc, CommandCall&) {
  PrintChart(p, pc);
}

}  // namespace caelorim
