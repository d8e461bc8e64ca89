#include "render/lines.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "render/fine_canvas.hpp"
#include "render/projection.hpp"

namespace caelorim {

namespace {

void DrawVertical(const PenPlanes pen, int x, int yTop, int yBottom) {
  const auto m = static_cast<uint8_t>(0x80u >> (x & 7));
  int offset = yTop * kCanvasRowBytes + (x >> 3);
  for (int y = yTop; y <= yBottom; ++y, offset += kCanvasRowBytes) pen.Write(offset, m);
}

// The error-term line's minor coordinate after i major steps is
// floor((2 minor i + major) / (2 major)), and the first major step of minor step j is
// floor((major (2j - 1) + 2 minor - 1) / (2 minor)). Both are taken for each step on its
// own, so that no branch hangs on the error term's sign: that sign is data, and the
// processor guessed it wrong on about a third of the pixels. The quotient by d is a
// product with the 32-bit reciprocal ceil(2^32 / d), exact while numerator times d stays
// below 2^32; on the canvas the numerators stay below 2^21 and d below 2^11.
struct Quotients {
  uint64_t at, step;

  // The divisor is 2 * half, half a line's rows less one: ceil(2^32 / (2 half)) is
  // ceil(2^31 / half), looked up rather than divided for each line. A line with an end off
  // the canvas is never drawn, so half stays below kCanvasHeight.
  static constexpr auto kReciprocals = [] {
    std::array<uint32_t, kCanvasHeight> r{};
    for (uint32_t half = 1; half < r.size(); ++half) r[half] = ((1u << 31) + half - 1) / half;
    return r;
  }();

  Quotients(int firstNumerator, int numeratorStep, int half) {
    const uint32_t reciprocal = kReciprocals[static_cast<size_t>(half)];
    at = uint64_t{static_cast<uint32_t>(firstNumerator)} * reciprocal;
    step = uint64_t{static_cast<uint32_t>(numeratorStep)} * reciprocal;
  }

  int Next() {
    const auto q = static_cast<int>(at >> 32);
    at += step;
    return q;
  }
};

// The pen as a line writes it, worked out once for a whole polyline: its group write, and
// its write of one pixel by the pixel's place in its byte, which keeps the lane arithmetic
// off a steep line's loop.
struct LinePen {
  PenPlanes planes;
  uint32_t keep[8], ink[8];

  LinePen(const Canvas& c, const ColourPen& colour) : planes(c, colour) {
    for (int k = 0; k < 8; ++k) {
      const uint32_t lanes = 0x80808080u >> k;
      keep[k] = ~(lanes & planes.write.clears);
      ink[k] = lanes & planes.write.sets;
    }
  }
};

// A y-major line: one pixel a row.
void DrawSteep(const LinePen& pen, int x0, int y0, int dx, int dy, int rowStep) {
  Quotients column(dy, 2 * dx, dy);
  int row = y0 * kCanvasRowBytes;
  for (int i = 0; i <= dy; ++i, row += rowStep) {
    const int x = x0 + column.Next();
    uint8_t* at = pen.planes.bytes + kPlaneStride * (row + (x >> 3));
    uint32_t w;
    std::memcpy(&w, at, 4);
    w = (w & pen.keep[x & 7]) | pen.ink[x & 7];
    std::memcpy(at, &w, 4);
  }
}

// Pixels xLeft..xRight of the row at byte offset `row`, byte by byte: a partial first byte,
// whole bytes, a partial last byte.
void DrawSpan(const PenPlanes pen, int row, int xLeft, int xRight) {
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

// A shallow line's run: within two bytes, short of the row's last byte, it goes out as one
// write of the two groups side by side.
void DrawRun(const PenPlanes pen, int row, int xLeft, int xRight) {
  const int first = xLeft >> 3;
  if (xRight - (xLeft & ~7) < 16 && first < kCanvasRowBytes - 1) {
    const uint32_t bits = (0xFFFFu >> (xLeft & 7)) & ~(0xFFFFu >> (xRight - (xLeft & ~7) + 1));
    pen.WritePair(row + first, static_cast<uint16_t>(bits));
    return;
  }
  DrawSpan(pen, row, xLeft, xRight);
}

// An x-major line: one run of pixels a row.
void DrawShallow(const PenPlanes pen, int x0, int y0, int x1, int dx, int dy, int rowStep) {
  Quotients runStart(dx + 2 * dy - 1, 2 * dx, dy);
  int row = y0 * kCanvasRowBytes;
  int xLeft = x0;
  for (int j = 0; j <= dy; ++j, row += rowStep) {
    const int next = j < dy ? x0 + runStart.Next() : x1 + 1;
    DrawRun(pen, row, xLeft, next - 1);
    xLeft = next;
  }
}

void DrawLineWith(const LinePen& pen, const PenPoints& p) {
  int x0 = p.PenX, y0 = p.PenY, x1 = p.PenX2, y1 = p.PenY2;
  if (x0 >= kCanvasWidth || x1 >= kCanvasWidth || y0 >= kCanvasHeight || y1 >= kCanvasHeight) {
    return;
  }
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  if (x0 == x1) {
    DrawVertical(pen.planes, x0, std::min(y0, y1), std::max(y0, y1));
    return;
  }
  if (y0 == y1) {
    DrawSpan(pen.planes, y0 * kCanvasRowBytes, x0, x1);
    return;
  }
  const int dx = x1 - x0;
  const int dy = y1 > y0 ? y1 - y0 : y0 - y1;
  const int rowStep = y1 > y0 ? kCanvasRowBytes : -kCanvasRowBytes;
  if (dy <= dx) {
    DrawShallow(pen.planes, x0, y0, x1, dx, dy, rowStep);
  } else {
    DrawSteep(pen, x0, y0, dx, dy, rowStep);
  }
}

}  // namespace

namespace {

bool OnCanvas(const PenPoints& p) {
  return p.PenX < kCanvasWidth && p.PenX2 < kCanvasWidth && p.PenY < kCanvasHeight &&
         p.PenY2 < kCanvasHeight;
}

void FineLineOfPen(const Canvas& c, const ColourPen& colour, const PenPoints& p) {
  if (!OnCanvas(p)) return;
  const int k = c.fine->scale;
  FineLine(*c.fine, FineOf(p.PenX, p.PenY, k), FineOf(p.PenX2, p.PenY2, k), InkOf(c, colour));
}

}  // namespace

void DrawLine(Canvas& c, const ColourPen& colour, const PenPoints& p) {
  if (c.fine) FineLineOfPen(c, colour, p);
  DrawLineWith(LinePen(c, colour), p);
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

namespace {

// Places a segment's hidden ends as DrawPolylineSegment does; false when it is not drawn.
bool PlaceSegmentEnds(PenPoints& p) {
  const bool firstHidden = (p.PenY & kNotDrawable) != 0;
  const bool secondHidden = (p.PenY2 & kNotDrawable) != 0;
  if (firstHidden && secondHidden) return false;
  if (firstHidden || secondHidden) {
    if (p.EdgeExtend == 0) return false;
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
  return true;
}

}  // namespace

void DrawPolylineSegment(Canvas& c, const ColourPen& pen, PenPoints& p) {
  if (PlaceSegmentEnds(p)) DrawLine(c, pen, p);
}

namespace {

// A vector's canvas projection and, when it is drawable, its fine position.
struct ProjectedEnd {
  ScreenPoint at;
  FinePoint fine;
};

ProjectedEnd ProjectEnd(const SkyVector& v, const ViewBasis& basis, const ScreenGeometry& g,
                        bool inflate, int k) {
  const ScreenPoint at = ProjectVector(v, basis, g, inflate);
  return {at, IsDrawable(at) ? FineProject(v, basis, g, inflate, k) : FinePoint{0, 0}};
}

// A segment between two projected ends on the fine canvas, as the canvas draws it: the
// ends placed as DrawPolylineSegment places them (a hidden end moved to the canvas edge),
// a drawable end at its fine position.
void FineSegment(const Canvas& c, FineInk ink, PenPoints at, const ProjectedEnd& a,
                 const ProjectedEnd& b) {
  at.PenX = static_cast<uint16_t>(a.at.x);
  at.PenY = static_cast<uint16_t>(a.at.y);
  at.PenX2 = static_cast<uint16_t>(b.at.x);
  at.PenY2 = static_cast<uint16_t>(b.at.y);
  if (!PlaceSegmentEnds(at) || !OnCanvas(at)) return;
  const int k = c.fine->scale;
  const FinePoint from = IsDrawable(a.at) ? a.fine : FineOf(at.PenX, at.PenY, k);
  const FinePoint to = IsDrawable(b.at) ? b.fine : FineOf(at.PenX2, at.PenY2, k);
  FineLine(*c.fine, from, to, ink);
}

void FinePolyline(const Canvas& c, const ColourPen& pen, const PenPoints& p, const ViewBasis& basis,
                  const ScreenGeometry& g, bool inflate, std::span<const SkyVector> table, int n) {
  const int k = c.fine->scale;
  const FineInk ink = InkOf(c, pen);
  ProjectedEnd last = ProjectEnd(table[0], basis, g, inflate, k);
  for (int i = 1; i <= n; ++i) {
    const ProjectedEnd next = ProjectEnd(table[i], basis, g, inflate, k);
    FineSegment(c, ink, p, last, next);
    last = next;
  }
}

}  // namespace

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
  if (c.fine) FinePolyline(c, pen, p, basis, g, inflate, table, n);
  // The records are projected a stretch at a time, the last of one stretch again as the
  // first of the next. The segment may move its pen points to the canvas edge, so the
  // points are kept apart from them.
  constexpr int kStretch = 256;
  ScreenPoint points[kStretch + 1];
  const LinePen linePen(c, pen);
  // The pen points are worked on in a local copy, which the canvas's byte writes cannot
  // reach, so it may stay in registers; the caller's record is left as the last segment
  // leaves it.
  PenPoints at = p;
  for (int first = 0; first < n; first += kStretch) {
    const int segments = std::min(kStretch, n - first);
    ProjectVectors(table.subspan(first, segments + 1), basis, g, inflate, points);
    for (int i = 0; i < segments; ++i) {
      StorePoint(points[i], at.PenX, at.PenY);
      StorePoint(points[i + 1], at.PenX2, at.PenY2);
      if (PlaceSegmentEnds(at)) DrawLineWith(linePen, at);
    }
  }
  p = at;
}

void DrawStarLines(Canvas& c, const ColourPen& pen, PenPoints& p, const ViewBasis& basis,
                   const ScreenGeometry& g, bool inflate,
                   const uint16_t (&pairs)[2][kFigureLineCount], int first, int end,
                   const SkyVector* stars) {
  first = std::max(first, 0);
  end = std::min(end, kFigureLineCount);
  if (c.fine) {
    const int k = c.fine->scale;
    const FineInk ink = InkOf(c, pen);
    for (int i = first; i < end; ++i) {
      if (pairs[1][i] >= kBuiltInStars || pairs[0][i] >= kBuiltInStars) continue;
      const ProjectedEnd a = ProjectEnd(BuiltInStar(pairs[1][i]), basis, g, inflate, k);
      const ProjectedEnd b = ProjectEnd(BuiltInStar(pairs[0][i]), basis, g, inflate, k);
      if (IsDrawable(a.at) && IsDrawable(b.at)) FineSegment(c, ink, p, a, b);
    }
  }
  // The two stars of each line side by side, projected a stretch of lines at a time.
  constexpr int kStretch = 128;
  SkyVector ends[2 * kStretch];
  ScreenPoint points[2 * kStretch];
  const LinePen linePen(c, pen);
  PenPoints at = p;  // as in DrawPolyline
  for (int from = first; from < end; from += kStretch) {
    const int lines = std::min(kStretch, end - from);
    for (int i = 0; i < lines; ++i) {
      const uint16_t a = pairs[1][from + i], b = pairs[0][from + i];
      ends[2 * i] = a < kBuiltInStars ? stars[a] : SkyVector{0, 0, 0};
      ends[2 * i + 1] = b < kBuiltInStars ? stars[b] : SkyVector{0, 0, 0};
    }
    ProjectVectors(std::span(ends, 2 * lines), basis, g, inflate, points);
    for (int i = 0; i < lines; ++i) {
      if (pairs[1][from + i] >= kBuiltInStars || pairs[0][from + i] >= kBuiltInStars) continue;
      const ScreenPoint a = points[2 * i], b = points[2 * i + 1];
      if (!IsDrawable(a) || !IsDrawable(b)) continue;
      StorePoint(a, at.PenX, at.PenY);
      StorePoint(b, at.PenX2, at.PenY2);
      DrawLineWith(linePen, at);
    }
  }
  p = at;
}

}  // namespace caelorim
