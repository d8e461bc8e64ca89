#include "print/print_canvas.hpp"

#include <vector>

namespace caelorim {

namespace {

// None of the command strings may hold a zero byte: they go out through the string sender.
constexpr char kStartNinePin[] = "\x1B\x40\x0D\x1B\x43\x63\x1B\x33\x18\x0D";
constexpr char kStartTwentyFourPin[] = "\x1B\x40\x0D\x1B\x43\x63\x1B\x33\x14\x0D";
constexpr char kStartLaser[] = "\x1B*t100R\x1B*r3F\x1B*r0A";
constexpr char kBitImageLine[] = "\x1B\x4B\xE0\x01";  // 480 single-density columns
constexpr char kRasterRow[] = "\x1B*b75W";
constexpr char kLineFeedReturn[] = "\x0A\x0D";
constexpr char kReturn[] = "\x0D";
constexpr char kReset[] = "\x1B\x40";
constexpr char kEndLaser[] = "\x1B*rB\x0C";  // end raster graphics, eject the page

// The 24-pin spacing is the float the scale was tuned with, kept to the bit.
constexpr float kTwentyFourPinAspect = 0x1.bbbc2cp-1f;  // bits 3F5DDE16

PrintedPart PrintDotMatrix(int type, const uint8_t* window, bool lineFeeds,
                           const PrinterLink& link) {
  const char* lineEnd = lineFeeds ? kLineFeedReturn : kReturn;
  PrintedPart part{0, kDotMatrixLines};
  for (int r = 0; r < kDotMatrixLines; ++r) {
    if (link.keyWaiting()) continue;
    ++part.sent;
    SendPrinterString(link, kBitImageLine);
    // The chart's bottom row first, so that its top lands at the right-hand edge; the
    // leftmost pixel of a byte is bit 7, the printer's top pin.
    for (int k = 0; k < kDotMatrixColumns; ++k) {
      link.send(window[(kDotMatrixColumns - 1 - k) * kCanvasRowBytes + r]);
    }
    SendPrinterString(link, lineEnd);
  }
  if (link.keyWaiting()) link.discardKey();
  const int feeds = type == kPrinterNinePin ? 19 : 18;
  for (int i = 0; i < feeds; ++i) SendPrinterString(link, lineEnd);
  SendPrinterString(link, kReset);
  return part;
}

PrintedPart PrintLaser(const uint8_t* window, const PrinterLink& link) {
  PrintedPart part{0, kLaserRows};
  for (int r = 0; r < kLaserRows; ++r) {
    if (link.keyWaiting()) continue;
    ++part.sent;
    SendPrinterString(link, kRasterRow);
    const uint8_t* column = window + (r >> 3);
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (r & 7));
    for (int k = 0; k < kLaserRowBytes; ++k) {
      uint8_t out = 0;
      const int top = 8 * kLaserRowBytes - 1 - 8 * k;  // window row 599 - 8k on bit 7
      for (int bit = 0; bit < 8; ++bit) {
        if (column[(top - bit) * kCanvasRowBytes] & mask) out |= static_cast<uint8_t>(0x80u >> bit);
      }
      link.send(out);
    }
  }
  if (link.keyWaiting()) link.discardKey();
  SendPrinterString(link, kEndLaser);
  return part;
}

// Whether rows x byteColumns from the window origin lie inside the plane.
bool WindowFits(const ScreenGeometry& g, int rows, int byteColumns) {
  return g.WindowOrigin + (rows - 1) * kCanvasRowBytes + byteColumns <= kPlaneBytes;
}

}  // namespace

float PrinterAspectFactor(int type) {
  switch (type) {
    case kPrinterNinePin:
      return 0.83f;
    case kPrinterTwentyFourPin:
      return kTwentyFourPinAspect;
    default:
      return 1.0f;
  }
}

void SendPrinterString(const PrinterLink& link, const char* bytes) {
  for (; *bytes != '\0'; ++bytes) link.send(static_cast<uint8_t>(*bytes));
}

PrintedPart PrintCanvas(int type, const Canvas& c, const ScreenGeometry& g, bool lineFeeds,
                        const PrinterLink& link) {
  // A window that does not hold the printer's image (not the VGA or Super VGA window)
  // would have the printer read past the plane: nothing is printed from it.
  const bool dotMatrix = type == kPrinterNinePin || type == kPrinterTwentyFourPin;
  if (dotMatrix && !WindowFits(g, kDotMatrixColumns, kDotMatrixLines)) return {};
  if (type == kPrinterLaser && !WindowFits(g, 8 * kLaserRowBytes, kLaserRows / 8)) return {};
  // Plane 3 as a plane of its own, rows kCanvasRowBytes apart, as the printer reads it.
  std::vector<uint8_t> plane(kPlaneBytes);
  CopyPlaneRows(c, 3, 0, kCanvasRowBytes, kCanvasHeight, plane.data());
  const uint8_t* window = plane.data() + g.WindowOrigin;
  switch (type) {
    case kPrinterNinePin:
      SendPrinterString(link, kStartNinePin);
      return PrintDotMatrix(type, window, lineFeeds, link);
    case kPrinterTwentyFourPin:
      SendPrinterString(link, kStartTwentyFourPin);
      return PrintDotMatrix(type, window, lineFeeds, link);
    case kPrinterLaser:
      SendPrinterString(link, kStartLaser);
      return PrintLaser(window, link);
    default:
      return {};
  }
}

}  // namespace caelorim
