/*
 * Builds the sharper picture out of a chart drawn scale times finer and the planar screen.
 * TakeFineChart stores the chart together with a snapshot of video memory taken right after it.
 * The compose functions compare the current planar pixels against that snapshot. Where a pixel is
 * unchanged they copy the fine chart, and where it has changed they widen the planar pixel to
 * scale copies across each of scale rows.
 */
#include "platform/fine_screen.hpp"

#include <algorithm>
#include <cstring>

#include "platform/pc.hpp"

namespace caelorim::platform {

bool FineScreenActive(const VideoCard& v) {
  return v.fine.scale > 1 &&
         (v.layout == ScreenLayout::Planar640x480 || v.layout == ScreenLayout::Planar800x600);
}

void TakeFineChart(Pc& pc, int width, int height, LargeBuffer& colours, FineChartPlace place) {
  FineScreen& f = pc.video.fine;
  f.width = width;
  f.height = height;
  // The swap hands the caller the previous buffer back for reuse.
  f.colours.swap(colours);
  f.stride = place.stride;
  f.left = place.left;
  f.top = place.top;
  const int scale = f.scale;
  // The reference is taken with the fine screen switched off: the planar screen itself.
  f.scale = 1;
  IndexedImage now = ScanOutIndexed(pc);
  f.scale = scale;
  // A snapshot of another size cannot be compared, so shown is cleared; ChartShown then fails and
  // only enlarged planar pixels appear.
  if (now.width == width && now.height == height) {
    f.shown.swap(now.numbers);
  } else {
    f.shown.clear();
  }
  ++pc.video.generation;
}

namespace {

// Also checks that the whole chart lies inside its buffer. For k=2, 640x480, top and left 0 and
// stride 1280, it needs at least 959*1280+1280 = 1228800 bytes.
bool ChartShown(const FineScreen& f, const IndexedImage& planar) {
  const int k = f.scale, w = planar.width, h = planar.height;
  return f.width == w && f.height == h && f.shown.size() == static_cast<size_t>(w) * h &&
         f.stride >= k * w && f.left >= 0 && f.top >= 0 &&
         f.colours.size() >= static_cast<size_t>(f.top + k * h - 1) * f.stride + f.left + k * w;
}

}  // namespace

void ComposeFineRow(const FineScreen& f, const IndexedImage& planar, int fineRow, uint8_t* to) {
  const int k = f.scale;
  // Planar row y feeds k fine rows, so fine rows 0 and 1 both come from row 0 when k=2.
  const int w = planar.width, y = fineRow / k;
  const bool chart = ChartShown(f, planar);
  const uint8_t* now = planar.numbers.data() + static_cast<size_t>(y) * w;
  const uint8_t* then = chart ? f.shown.data() + static_cast<size_t>(y) * w : nullptr;
  const uint8_t* fine = chart ? f.Row(fineRow) : nullptr;
  int x = 0;
  while (x < w) {
    // A run of pixels that still show the chart, then a run that do not.
    int end = x;
    if (chart) {
      while (end < w && now[end] == then[end]) ++end;
      // Each planar pixel covers k fine columns, hence the k*x offsets.
      std::memcpy(to + k * x, fine + k * x, static_cast<size_t>(k) * (end - x));
    }
    x = end;
    // Without a chart, this loop alone fills the whole row.
    while (x < w && !(chart && now[x] == then[x])) {
      std::memset(to + k * x, now[x], static_cast<size_t>(k));
      ++x;
    }
  }
}

void ComposeFineScreen(const FineScreen& f, const IndexedImage& planar, IndexedImage& out) {
  const int k = f.scale;
  out.width = k * planar.width;
  out.height = k * planar.height;
  out.palette = planar.palette;
  out.numbers.resize(static_cast<size_t>(out.width) * out.height);
  for (int r = 0; r < out.height; ++r) {
    ComposeFineRow(f, planar, r, out.numbers.data() + static_cast<size_t>(r) * out.width);
  }
}

}  // namespace caelorim::platform
