#include "render/star_plot.hpp"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include "render/eight_stars.hpp"
#endif
#include "render/fine_canvas.hpp"

namespace caelorim {

namespace {

constexpr int kRowBytes = kCanvasRowBytes;

// Extension records are read from their byte blocks; the built-in ones from the array.
struct BlockReader {
  const uint8_t* base;
  // The records are little-endian, as is the host. Each word is loaded on its own: a copy
  // of the whole six-byte record went through the stack, and reading its words back from
  // there stalled every star on some builds.
  SkyVector operator()(int i) const {
    const uint8_t* at = base + 6 * i;
    int16_t x, y, z;
    std::memcpy(&x, at, 2);
    std::memcpy(&y, at + 2, 2);
    std::memcpy(&z, at + 4, 2);
    return SkyVector{x, y, z};
  }
  const uint8_t* Bytes(int i) const { return base + 6 * i; }
};
struct ArrayReader {
  const SkyVector* base;
  SkyVector operator()(int i) const { return SkyVector{base[i].X, base[i].Y, base[i].Z}; }
  // The records' six bytes each, as in the blocks (the host is little-endian).
  const uint8_t* Bytes(int i) const { return reinterpret_cast<const uint8_t*>(base + i); }
};

// The run's pen as what it does to each plane. A star pixel is written as clear plane 3, set
// Pen1, clear plane 2, set Pen2, clear plane 1, set Pen3, clear plane 0, set Pen4; following
// those eight steps once per run leaves, per plane slot, a plain set, a plain clear or no
// change. The four planes' bytes for a pixel lie side by side, so a pixel is one
// read-modify-write of their word, with no branch on the colour. With all planes one slot
// (single plane) the last step naming it wins, as it does step by step.
struct PlaneWriter {
  uint8_t* bytes;
  GroupWrite write;

  PlaneWriter(Canvas& c, StarPen pen) : bytes(c.bytes) {
    const uint8_t sets[4] = {pen.Pen1, pen.Pen2, pen.Pen3, pen.Pen4};
    for (int k = 0; k < 4; ++k) {
      write.Step(c.slot[3 - k], false);
      write.Step(c.slot[sets[k] & 3], true);
    }
  }

  // A zero mask leaves the pixel's bytes as they were.
  void Write(int byte, uint8_t mask) const { write.Apply(bytes, byte, mask); }
  // A placed star: its byte offset, and its column from bit 16 on.
  void Write(uint32_t star) const {
    write.Apply(bytes, static_cast<int>(star & 0xFFFF),
                static_cast<uint8_t>(0x80u >> ((star >> 16) & 7)));
  }
};

template <bool Inflate, typename Reader>
void RunLoop(const PlaneWriter& w, const ViewBasis& b, const ScreenGeometry& g, Reader read,
             int from, int to) {
  using namespace projection;
  // Local copies stay in registers across the pixel writes, which may alias anything.
  const ViewBasis basis = b;
  const PlaneWriter writer = w;
  const int16_t cx = g.CentreX, cy = g.CentreY;
#if defined(__SSE2__)
  const eight_stars::LaneBasis lanes = eight_stars::LanesOf(b, g);
#endif
  // Stars are placed a batch at a time; only then are the batch's pixels written, in star
  // order. Written as they were placed, each star's plane bytes were read while the
  // processor still held the previous stars' writes, and the stars went one cache trip at a
  // time; a batch's writes have nothing else in the way. A placed star is its byte offset
  // with its column above it.
  constexpr int kBatch = 256;
  uint32_t out[kBatch + 8];  // room for the eight lanes written past the last placed star
  for (int first = from; first <= to; first += kBatch) {
    const int last = std::min(to, first + kBatch - 1);
    int placed = 0;
    int i = first;
#if defined(__SSE2__)
    // Whether a star lands is data, not a pattern the branch predictor can learn, so eight
    // are placed at once and gathered without a branch. Star i + 8 must exist: the eighth
    // record's read takes two bytes of it.
    for (; i + 7 <= last && i + 8 <= to; i += 8) {
      alignas(16) uint32_t eight[8];
      const eight_stars::ShownLanes& shown =
          eight_stars::kShownLanes[eight_stars::PlaceEight<Inflate>(read.Bytes(i), lanes, eight)];
      for (int k = 0; k < 8; ++k) out[placed + k] = eight[shown.lane[k]];
      placed += shown.count;
    }
#endif
    for (; i <= last; ++i) {
      const SkyVector v = read(i);
      const int16_t d = Depth(basis, v.X, v.Y, v.Z);
      if (d < 0) continue;
      const int32_t f = Inflate ? InflationFactor(d) : 0;
      const uint16_t y = static_cast<uint16_t>(
          Offset(cy, HighOfDot(basis.DownX, basis.DownY, basis.DownZ, v.X, v.Y, v.Z), Inflate, f));
      if (y >= kCanvasHeight) continue;
      const uint16_t x = static_cast<uint16_t>(Offset(
          cx, HighOfDot(basis.RightX, basis.RightY, basis.RightZ, v.X, v.Y, v.Z), Inflate, f));
      if (x >= kCanvasWidth) continue;
      out[placed++] = static_cast<uint32_t>(y * kRowBytes + (x >> 3)) | uint32_t{x} << 16;
    }
    for (int j = 0; j < placed; ++j) writer.Write(out[j]);
  }
}

// The run's stars on the fine canvas: those the canvas's run places, each a K x K block at
// its fine position.
template <typename Reader>
void FineRun(const DrawContext& d, FineInk ink, Reader read, int from, int to) {
  using namespace projection;
  const ViewBasis& b = d.basis;
  const ScreenGeometry& g = d.geometry;
  FineCanvas& f = *d.canvas.fine;
  for (int i = from; i <= to; ++i) {
    const SkyVector v = read(i);
    const int16_t depth = Depth(b, v.X, v.Y, v.Z);
    if (depth < 0) continue;
    const int32_t factor = d.inflate ? InflationFactor(depth) : 0;
    const auto y = static_cast<uint16_t>(
        Offset(g.CentreY, HighOfDot(b.DownX, b.DownY, b.DownZ, v.X, v.Y, v.Z), d.inflate, factor));
    if (y >= kCanvasHeight) continue;
    const auto x = static_cast<uint16_t>(Offset(
        g.CentreX, HighOfDot(b.RightX, b.RightY, b.RightZ, v.X, v.Y, v.Z), d.inflate, factor));
    if (x >= kCanvasWidth) continue;
    FineDot(f, FineProject(v, b, g, d.inflate, f.scale), ink);
  }
}

// One row of a dot: `width` pixels from column x, as masks on one or two bytes, without the
// pixels that fall beyond the canvas.
void WriteDotRow(const PlaneWriter& w, int x, int y, int width) {
  if (y < 0 || y >= kCanvasHeight || x < 0) return;
  const int last = std::min(x + width - 1, kCanvasWidth - 1);
  if (last < x) return;
  const unsigned bits = ((1u << (last - x + 1)) - 1u) << (16 - (x & 7) - (last - x + 1));
  const int byte = y * kRowBytes + (x >> 3);
  const uint8_t high = static_cast<uint8_t>(bits >> 8), low = static_cast<uint8_t>(bits);
  if (high) w.Write(byte, high);
  if (low) w.Write(byte + 1, low);
}

}  // namespace

StarSources SourcesOf(const StarCatalogue& catalogue) {
  StarSources s;
  s.builtIn = BuiltInStars;
  if (catalogue.CatalogueLevel >= 2) s.block8000 = catalogue.block8000;
  if (catalogue.CatalogueLevel >= 3) s.block10000 = catalogue.block10000;
  return s;
}

StarPen StarPenFor(int colour) {
  switch (colour) {
    case 9:
      return {3, 3, 3, 0};
    case 10:
      return {3, 3, 3, 1};
    case 11:
      return {3, 3, 1, 0};
    case 12:
      return {3, 3, 3, 2};
    case 13:
      return {3, 3, 2, 0};
    case 14:
      return {3, 3, 2, 1};
    default:
      return {3, 2, 1, 0};
  }
}

int StarBandEdge(int starCount, int k) {
  return k * ((starCount - 20) / 16) + 20;
}

void PlotStarRun(const DrawContext& d, const StarSources& s, int first, int last, StarPen pen,
                 StarSource source) {
  if (last <= first) return;
  int base = 0, count = 0;
  switch (source) {
    case StarSource::BuiltIn:
      if (!s.builtIn) return;
      base = 0, count = kBuiltInStars;
      break;
    case StarSource::FirstBlock:
      if (!s.block8000) return;
      base = kBuiltInStars, count = kFirstBlockStars;
      break;
    case StarSource::SecondBlock:
      if (!s.block10000) return;
      base = kSecondBlockFirstRank, count = kSecondBlockStars;
      break;
  }
  // Ranks outside the source hold no stars.
  const int from = std::max(first - base, 0);
  const int to = std::min(last - base, count - 1);
  if (to < from) return;
  const PlaneWriter w(d.canvas, pen);
  if (d.canvas.fine) {
    if (source == StarSource::BuiltIn) {
      FineRun(d, InkOf(w.write), ArrayReader{s.builtIn}, from, to);
    } else {
      FineRun(d, InkOf(w.write),
              BlockReader{source == StarSource::FirstBlock ? s.block8000 : s.block10000}, from, to);
    }
  }
  if (source == StarSource::BuiltIn) {
    const ArrayReader r{s.builtIn};
    d.inflate ? RunLoop<true>(w, d.basis, d.geometry, r, from, to)
              : RunLoop<false>(w, d.basis, d.geometry, r, from, to);
  } else {
    const BlockReader r{source == StarSource::FirstBlock ? s.block8000 : s.block10000};
    d.inflate ? RunLoop<true>(w, d.basis, d.geometry, r, from, to)
              : RunLoop<false>(w, d.basis, d.geometry, r, from, to);
  }
}

void PlotStarBand(const DrawContext& d, const StarSources& s, int first, int last, StarPen pen) {
  if (first < kBuiltInStars) {
    PlotStarRun(d, s, first, std::min(last, kBuiltInStars - 1), pen, StarSource::BuiltIn);
  }
  if (last >= kBuiltInStars && first < kSecondBlockFirstRank) {
    PlotStarRun(d, s, std::max(first, kBuiltInStars), std::min(last, kSecondBlockFirstRank - 1),
                pen, StarSource::FirstBlock);
  }
  if (last >= kSecondBlockFirstRank) {
    PlotStarRun(d, s, std::max(first, kSecondBlockFirstRank), last, pen, StarSource::SecondBlock);
  }
}

ScreenPoint ProjectStar(const StarSources& s, const DrawContext& d, int rank) {
  if (!s.builtIn || rank < 0 || rank >= kBuiltInStars) return kHiddenPoint;
  return ProjectVector(s.builtIn[rank], d.basis, d.geometry, d.inflate);
}

ScreenPoint ProjectStar(const DrawContext& d, int rank) {
  return ProjectStar(StarSources{BuiltInStars, nullptr, nullptr}, d, rank);
}

namespace {

void WriteDot(const PlaneWriter& w, int x, int y, DotShape shape) {
  switch (shape) {
    case DotShape::Single:
      WriteDotRow(w, x, y, 1);
      break;
    case DotShape::Pair:
      WriteDotRow(w, x, y, 2);
      break;
    case DotShape::Square:
      WriteDotRow(w, x, y - 1, 2);
      WriteDotRow(w, x, y, 2);
      break;
    case DotShape::Block3x2:
      WriteDotRow(w, x, y, 3);
      WriteDotRow(w, x, y + 1, 3);
      break;
    case DotShape::Block3x3:
      WriteDotRow(w, x, y, 3);
      WriteDotRow(w, x, y + 1, 3);
      WriteDotRow(w, x, y + 2, 3);
      break;
  }
}

// A dot on the fine canvas: the canvas's shape with each pixel a K x K block, placed from
// the star's fine position.
void FineDotShape(FineCanvas& f, FinePoint p, DotShape shape, FineInk ink) {
  const int k = f.scale;
  const int x = p.x - k / 2, y = p.y - k / 2;
  switch (shape) {
    case DotShape::Single:
      FineRect(f, x, y, k, k, ink);
      break;
    case DotShape::Pair:
      FineRect(f, x, y, 2 * k, k, ink);
      break;
    case DotShape::Square:
      FineRect(f, x, y - k, 2 * k, 2 * k, ink);
      break;
    case DotShape::Block3x2:
      FineRect(f, x, y, 3 * k, 2 * k, ink);
      break;
    case DotShape::Block3x3:
      FineRect(f, x, y, 3 * k, 3 * k, ink);
      break;
  }
}

void FineDotRun(const DrawContext& d, const StarSources& s, int first, int end, FineInk ink,
                DotShape shape) {
  FineCanvas& f = *d.canvas.fine;
  for (int rank = std::max(first, 0); rank < end; ++rank) {
    const SkyVector& v = s.builtIn[rank];
    if (!IsDrawable(ProjectVector(v, d.basis, d.geometry, d.inflate))) continue;
    FineDotShape(f, FineProject(v, d.basis, d.geometry, d.inflate, f.scale), shape, ink);
  }
}

}  // namespace

void PlotDotRun(const DrawContext& d, const StarSources& s, int first, int end, StarPen pen,
                DotShape shape) {
  if (!s.builtIn) return;
  const PlaneWriter w(d.canvas, pen);
  constexpr int kChunk = 256;
  ScreenPoint points[kChunk];
  end = std::min(end, kBuiltInStars);
  if (d.canvas.fine) FineDotRun(d, s, first, end, InkOf(w.write), shape);
  for (int rank = std::max(first, 0); rank < end; rank += kChunk) {
    const int n = std::min(kChunk, end - rank);
    ProjectVectors(std::span(s.builtIn + rank, n), d.basis, d.geometry, d.inflate, points);
    // The drawable points gathered first, without a branch on each: about half are not.
    int drawable = 0;
    for (int k = 0; k < n; ++k) {
      points[drawable] = points[k];
      drawable += IsDrawable(points[k]) ? 1 : 0;
    }
    for (int k = 0; k < drawable; ++k) WriteDot(w, points[k].x, points[k].y, shape);
  }
}

void PlotStars(const DrawContext& d, const StarSources& s, int starCount) {
  const DisplayKind kind = d.kind;
  const int n = starCount;
  int e[8];
  for (int k = 0; k < 8; ++k) e[k] = StarBandEdge(n, k);

  // Faintest first; a shared edge star ends in the brighter band's colour.
  PlotStarBand(d, s, e[7], n - 1, StarPenFor(9));
  PlotStarBand(d, s, e[6], e[7], StarPenFor(10));
  PlotStarBand(d, s, e[5], e[6], StarPenFor(11));
  PlotStarBand(d, s, e[4], e[5], StarPenFor(12));
  PlotStarBand(d, s, e[3], e[4], StarPenFor(13));
  PlotStarBand(d, s, e[2], e[3], StarPenFor(14));

  const StarPen white = StarPenFor(15);
  const bool vgaColour =
      (kind == DisplayKind::Vga || kind == DisplayKind::Svga) && !d.canvas.SinglePlane;
  if (vgaColour) {
    PlotStarBand(d, s, e[1], e[2], white);
    PlotDotRun(d, s, 20, e[1], white, DotShape::Pair);
    PlotDotRun(d, s, 0, 20, white, DotShape::Square);
  } else {
    PlotDotRun(d, s, e[1], e[2], white, DotShape::Pair);
    PlotDotRun(d, s, 20, e[1], white, DotShape::Square);
    PlotDotRun(d, s, 0, 20, white,
               kind == DisplayKind::Cga ? DotShape::Block3x2 : DotShape::Block3x3);
  }
}

}  // namespace caelorim
