#include "render/canvas.hpp"

#include <cstring>

namespace caelorim {

namespace {

struct GeometryRow {
  int16_t width, height, left, top, centreX, centreY;
};

constexpr GeometryRow kGeometry[5] = {
    {640, 480, 96, 72, 416, 312},   // VGA
    {800, 600, 16, 12, 416, 312},   // SVGA
    {640, 350, 96, 137, 416, 312},  // EGA
    {640, 200, 96, 72, 416, 172},   // CGA
    {720, 348, 56, 72, 416, 244},   // Hercules: centre row 244, not the middle 246
};

// Plane roles per colour 1..15: Set0..Set3, Clear0..Clear2.
constexpr uint8_t kRoles[16][7] = {
    {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 3, 2, 1}, {1, 1, 1, 1, 3, 2, 0}, {1, 0, 0, 0, 3, 2, 2},
    {2, 2, 2, 2, 3, 1, 0}, {2, 0, 0, 0, 3, 1, 1}, {2, 1, 1, 1, 3, 0, 0}, {2, 1, 0, 0, 3, 3, 3},
    {3, 3, 3, 3, 2, 1, 0}, {3, 0, 0, 0, 2, 2, 1}, {3, 1, 1, 1, 2, 2, 0}, {3, 1, 0, 0, 2, 2, 2},
    {3, 2, 2, 2, 1, 1, 0}, {3, 2, 0, 0, 1, 1, 1}, {3, 2, 1, 1, 0, 0, 0}, {3, 2, 1, 0, 3, 3, 3},
};

}  // namespace

ScreenGeometry SetScreenGeometry(DisplayKind kind) {
  const GeometryRow& r = kGeometry[static_cast<int>(kind) % 5];
  ScreenGeometry g;
  g.WindowLeft = r.left;
  g.WindowTop = r.top;
  g.WindowWidth = r.width;
  g.WindowHeight = r.height;
  g.RowBytes = static_cast<int16_t>(r.width / 8);
  g.RowSkip = static_cast<int16_t>(kCanvasRowBytes - g.RowBytes);
  g.WindowOrigin = static_cast<uint16_t>(r.top * kCanvasRowBytes + r.left / 8);
  g.StripOrigin = static_cast<uint16_t>(kStripFirstRow * kCanvasRowBytes + r.left / 8);
  g.CentreX = r.centreX;
  g.CentreY = r.centreY;
  g.HalfWidth = static_cast<int16_t>(r.width / 2);
  g.HalfHeight = static_cast<int16_t>(r.height / 2);
  g.BottomTextRow = static_cast<int16_t>(r.height - 24);
  return g;
}

namespace {

// `rows` runs of Width bytes, kCanvasRowBytes apart. A length known when compiling becomes a
// few wide stores in place of a call.
template <size_t Width>
void ClearRuns(uint8_t* run, int rows) {
  for (int y = 0; y < rows; ++y, run += kCanvasRowBytes) std::memset(run, 0, Width);
}

void ClearRuns(uint8_t* run, int rows, size_t width) {
  switch (width) {
    case 80:  // the VGA, EGA and CGA window
      return ClearRuns<80>(run, rows);
    case 100:  // the SVGA window
      return ClearRuns<100>(run, rows);
    case 90:  // the Hercules window
      return ClearRuns<90>(run, rows);
    case 24:  // the margins beside the window, by the same kinds
      return ClearRuns<24>(run, rows);
    case 4:
      return ClearRuns<4>(run, rows);
    case 14:
      return ClearRuns<14>(run, rows);
    default:
      for (int y = 0; y < rows; ++y, run += kCanvasRowBytes) std::memset(run, 0, width);
  }
}

}  // namespace

void ClearWindowPlane(uint8_t* plane, const ScreenGeometry& g) {
  ClearRuns(plane + g.WindowOrigin, g.WindowHeight, static_cast<size_t>(g.RowBytes));
}

void ClearCanvas(Canvas& c, const ScreenGeometry& g) {
  ClearWindowPlane(c.plane[3], g);
  if (c.SinglePlane) return;
  ClearWindowPlane(c.plane[2], g);
  ClearWindowPlane(c.plane[1], g);
  ClearWindowPlane(c.plane[0], g);
}

void ClearOutsideWindow(Canvas& c, const ScreenGeometry& g) {
  const int top = g.WindowTop, bottom = g.WindowTop + g.WindowHeight;
  const int left = g.WindowLeft / 8, right = left + g.RowBytes;
  // The right margin of one window row and the left margin of the next are one run of bytes.
  const auto gap = static_cast<size_t>(kCanvasRowBytes - right + left);
  for (uint8_t* p : c.plane) {
    std::memset(p, 0, static_cast<size_t>(top) * kCanvasRowBytes + left);
    ClearRuns(p + top * kCanvasRowBytes + right, bottom - 1 - top, gap);
    const int tail = (bottom - 1) * kCanvasRowBytes + right;
    std::memset(p + tail, 0, static_cast<size_t>(kPlaneBytes - tail));
  }
}

void ClearStrip(Canvas& c) {
  for (uint8_t* p : c.plane) {
    std::memset(p + kStripFirstRow * kCanvasRowBytes, 0, 8 * kCanvasRowBytes);
  }
}

void CopyStripToCanvas(Canvas& c, const ScreenGeometry& g, int x, int y, int widthBytes) {
  for (uint8_t* p : c.plane) {
    for (int i = 0; i < 8; ++i) {
      std::memmove(p + g.WindowOrigin + x / 8 + (y + i) * kCanvasRowBytes,
                   p + g.StripOrigin + i * kCanvasRowBytes, static_cast<size_t>(widthBytes));
    }
  }
  ClearStrip(c);
}

void DrawCanvasFrame(Canvas& c) {
  uint8_t* p = c.plane[0];
  std::memset(p, 0xFF, kCanvasRowBytes);
  std::memset(p + (kCanvasHeight - 1) * kCanvasRowBytes, 0xFF, kCanvasRowBytes);
  for (int y = 1; y < kCanvasHeight - 1; ++y) {
    p[y * kCanvasRowBytes] |= 0x80;
    p[y * kCanvasRowBytes + kCanvasRowBytes - 1] |= 0x01;
  }
}

void SelectColour(ColourPen& pen, const Canvas& c, int colour) {
  if (c.SinglePlane) colour = 8;
  if (colour == pen.Current) return;
  if (colour >= 1 && colour <= 15) {
    const uint8_t* r = kRoles[colour];
    for (int i = 0; i < 4; ++i) pen.Set[i] = r[i];
    for (int i = 0; i < 3; ++i) pen.Clear[i] = r[4 + i];
  }
  pen.Current = static_cast<uint8_t>(colour);
}

int PixelColour(const Canvas& c, int x, int y) {
  const int b = y * kCanvasRowBytes + (x >> 3);
  const int shift = 7 - (x & 7);
  int colour = 0;
  for (int k = 0; k < 4; ++k) colour |= ((c.plane[k][b] >> shift) & 1) << k;
  return colour;
}

}  // namespace caelorim
