#include "render/lines.hpp"

#include <algorithm>
#include <utility>

#include "render/projection.hpp"

namespace caelorim {

namespace {

void DrawVertical(const PenPlanes pen, int x, int yTop, int yBottom) {
  const auto m = static_cast<uint8_t>(0x80u >> (x & 7));
  int offset = yTop * kCanvasRowBytes + (x >> 3);
  for (int y = yTop; y <= yBottom; ++y, offset += kCanvasRowBytes) pen.Write(offset, m);
}

// Whole bytes at once: a partial first byte, full bytes, a partial last byte.
void DrawHorizontal(const PenPlanes pen, int xLeft, int xRight, int y) {
  const int row = y * kCanvasRowBytes;
  const int firstByte = xLeft >> 3;
  const int lastByte = xRight >> 3;
  const auto headMask = static_cast<uint8_t>(0xFFu >> (xLeft & 7));
  const auto tailMask = static_cast<uint8_t>(0xFF00u >> ((xRight & 7) + 1));
  if (firstByte == lastByte) {
    pen.Write(row + firstByte, static_cast<uint8_t>(headMask & tailMask));
    return;
  }
  int b = firstByte;
  if ((xLeft & 7) != 0) pen.Write(row + b++, headMask);
  for (; b < lastByte; ++b) pen.Write(row + b, 0xFF);
  pen.Write(row + lastByte, tailMask);
}

}  // namespace

void DrawLine(Canvas& c, const ColourPen& colour, const PenPoints& p) {
  int x0 = p.PenX, y0 = p.PenY, x1 = p.PenX2, y1 = p.PenY2;
  if (x0 >= kCanvasWidth || x1 >= kCanvasWidth || y0 >= kCanvasHeight || y1 >= kCanvasHeight) {
    return;
  }
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  if (x0 == x1) {
    DrawVertical(PenPlanes(c, colour), x0, std::min(y0, y1), std::max(y0, y1));
    return;
  }
  if (y0 == y1) {
    DrawHorizontal(PenPlanes(c, colour), x0, x1, y0);
    return;
  }
  const PenPlanes pen(c, colour);
  const int dx = x1 - x0;
  const int dy = y1 > y0 ? y1 - y0 : y0 - y1;
  const int rowStep = y1 > y0 ? kCanvasRowBytes : -kCanvasRowBytes;
  int offset = y0 * kCanvasRowBytes + (x0 >> 3);
  auto bit = static_cast<uint8_t>(0x80u >> (x0 & 7));

  if (dy <= dx) {
    // Pixels that share a byte and a row go out in one pen write.
    int e = 2 * dy - dx;
    uint8_t gathered = 0;
    for (int i = 0; i <= dx; ++i) {
      gathered |= bit;
      const bool stepY = e >= 0;
      e += stepY ? 2 * dy - 2 * dx : 2 * dy;
      bit >>= 1;
      if (stepY || bit == 0 || i == dx) {
        pen.Write(offset, gathered);
        gathered = 0;
      }
      if (bit == 0) {
        bit = 0x80;
        ++offset;
      }
      if (stepY) offset += rowStep;
    }
    return;
  }

  int e = 2 * dx - dy;
  for (int i = 0; i <= dy; ++i) {
    pen.Write(offset, bit);
    offset += rowStep;
    if (e >= 0) {
      bit >>= 1;
      if (bit == 0) {
        bit = 0x80;
        ++offset;
      }
      e += 2 * dx - 2 * dy;
    } else {
      e += 2 * dx;
    }
  }
}

namespace {

// The canvas-edge point nearest to (x, y); on equal distances the later of left, right,
// top, bottom wins.
void NearestEdge(uint16_t& x, uint16_t& y) {
  const int vx = x, vy = y;
  int best = vx;
  int ex = 0, ey = vy;
  if (kCanvasWidth - 1 - vx <= best) {
    best = kCanvasWidth - 1 - vx;
    ex = kCanvasWidth - 1;
  }
  if (vy <= best) {
    best = vy;
    ex = vx;
    ey = 0;
  }
  if (kCanvasHeight - 1 - vy <= best) {
    ex = vx;
    ey = kCanvasHeight - 1;
  }
  x = static_cast<uint16_t>(ex);
  y = static_cast<uint16_t>(ey);
}

}  // namespace

void DrawPolylineSegment(Canvas& c, const ColourPen& pen, PenPoints& p) {
  const bool firstHidden = (p.PenY & kNotDrawable) != 0;
  const bool secondHidden = (p.PenY2 & kNotDrawable) != 0;
  if (firstHidden && secondHidden) return;
  if (firstHidden || secondHidden) {
    if (p.EdgeExtend == 0) return;
    if (firstHidden) {
      p.PenX = p.PenX2;
      p.PenY = p.PenY2;
      NearestEdge(p.PenX, p.PenY);
    } else {
      p.PenX2 = p.PenX;
      p.PenY2 = p.PenY;
      NearestEdge(p.PenX2, p.PenY2);
    }
  }
  DrawLine(c, pen, p);
}

namespace {

// The projected point as pen coordinates; a hidden point keeps its marker in both.
void StorePoint(ScreenPoint s, uint16_t& x, uint16_t& y) {
  x = static_cast<uint16_t>(s.x);
  y = static_cast<uint16_t>(s.y);
}

}  // namespace

void DrawPolyline(Canvas& c, const ColourPen& pen, PenPoints& p, const ViewBasis& basis,
                  const ScreenGeometry& g, bool inflate, std::span<const SkyVector> table, int n) {
  if (n <= 0 || table.empty()) return;
  if (static_cast<size_t>(n) >= table.size()) n = static_cast<int>(table.size()) - 1;
  // The records are projected a stretch at a time, the last of one stretch again as the
  // first of the next. The segment may move its pen points to the canvas edge, so the
  // points are kept apart from them.
  constexpr int kStretch = 256;
  ScreenPoint points[kStretch + 1];
  for (int first = 0; first < n; first += kStretch) {
    const int segments = std::min(kStretch, n - first);
    ProjectVectors(table.subspan(first, segments + 1), basis, g, inflate, points);
    for (int i = 0; i < segments; ++i) {
      StorePoint(points[i], p.PenX, p.PenY);
      StorePoint(points[i + 1], p.PenX2, p.PenY2);
      DrawPolylineSegment(c, pen, p);
    }
  }
}

void DrawStarLines(Canvas& c, const ColourPen& pen, PenPoints& p, const ViewBasis& basis,
                   const ScreenGeometry& g, bool inflate,
                   const uint16_t (&pairs)[2][kFigureLineCount], int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, kFigureLineCount);
  // The two stars of each line side by side, projected a stretch of lines at a time.
  constexpr int kStretch = 128;
  SkyVector ends[2 * kStretch];
  ScreenPoint points[2 * kStretch];
  for (int from = first; from < end; from += kStretch) {
    const int lines = std::min(kStretch, end - from);
    for (int i = 0; i < lines; ++i) {
      ends[2 * i] = BuiltInStar(pairs[1][from + i]);
      ends[2 * i + 1] = BuiltInStar(pairs[0][from + i]);
    }
    ProjectVectors(std::span(ends, 2 * lines), basis, g, inflate, points);
    for (int i = 0; i < lines; ++i) {
      if (pairs[1][from + i] >= kBuiltInStars || pairs[0][from + i] >= kBuiltInStars) continue;
      const ScreenPoint a = points[2 * i], b = points[2 * i + 1];
      if (!IsDrawable(a) || !IsDrawable(b)) continue;
      StorePoint(a, p.PenX, p.PenY);
      StorePoint(b, p.PenX2, p.PenY2);
      DrawLine(c, pen, p);
    }
  }
}

}  // namespace caelorim
