#pragma once
// The chart on paper: plane 3 of the canvas turned a quarter turn clockwise, as 8-dot
// bit-image lines for the dot-matrix printers and as 100-dpi raster rows for the laser.
// Nothing here knows the port: bytes go out through the link one at a time.
#include <cstdint>
#include <functional>

#include "render/canvas.hpp"

namespace caelorim {

inline constexpr int kPrinterNinePin = 1;
inline constexpr int kPrinterTwentyFourPin = 2;
inline constexpr int kPrinterLaser = 3;

inline constexpr int kDotMatrixLines = 80;     // 8 window columns each
inline constexpr int kDotMatrixColumns = 480;  // one per window row
inline constexpr int kLaserRows = 800;         // one per window column
inline constexpr int kLaserRowBytes = 75;      // 600 window rows

struct PrinterLink {
  std::function<void(uint8_t)> send;  // one byte to the printer
  std::function<bool()> keyWaiting;   // the user asks to stop
  std::function<void()> discardKey;   // takes the key that stopped the output
};

// The vertical scale of the chart for a printer type: 0.83, 0.86667 or 1.0.
float PrinterAspectFactor(int type);

// Sends a zero-terminated string byte by byte.
void SendPrinterString(const PrinterLink& link, const char* bytes);

// How much of the chart went out: lines (dot matrix) or raster rows (laser) of all of them.
struct PrintedPart {
  int sent = 0;
  int total = 0;
};

// Sends the window of plane 3 to a printer of type 1, 2 or 3 (any other type sends
// nothing). `lineFeeds` ends each dot-matrix line with line feed and carriage return
// instead of the carriage return alone. A key waiting before a line or raster row skips
// it; the key is taken at the end and the end sequence is still sent.
PrintedPart PrintCanvas(int type, const Canvas& c, const ScreenGeometry& g, bool lineFeeds,
                        const PrinterLink& link);

}  // namespace caelorim
