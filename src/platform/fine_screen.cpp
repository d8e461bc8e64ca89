#include "platform/fine_screen.hpp"

#include <algorithm>
#include <cstring>

#include "platform/pc.hpp"

namespace caelorim::platform {

bool FineScreenActive(const VideoCard& v) {
  return v.fine.scale > 1 &&
         (v.layout == ScreenLayout::Planar640x480 || v.layout == ScreenLayout::Planar800x600);
}

void TakeFineChart(Pc& pc, int width, int height, std::vector<uint8_t>& colours) {
  FineScreen& f = pc.video.fine;
  f.width = width;
  f.height = height;
  f.colours.swap(colours);
  const int scale = f.scale;
  // The reference is taken with the fine screen switched off: the planar screen itself.
  f.scale = 1;
  IndexedImage now = ScanOutIndexed(pc);
  f.scale = scale;
  if (now.width == width && now.height == height) {
    f.shown.swap(now.numbers);
  } else {
    f.shown.clear();
  }
  ++pc.video.generation;
}

void ComposeFineScreen(const FineScreen& f, const IndexedImage& planar, IndexedImage& out) {
  const int k = f.scale;
  const int w = planar.width, h = planar.height;
  out.width = k * w;
  out.height = k * h;
  out.palette = planar.palette;
  out.numbers.resize(static_cast<size_t>(out.width) * out.height);
  const bool chart = f.width == w && f.height == h &&
                     f.shown.size() == static_cast<size_t>(w) * h &&
                     f.colours.size() == out.numbers.size();
  for (int y = 0; y < h; ++y) {
    const uint8_t* now = planar.numbers.data() + static_cast<size_t>(y) * w;
    const uint8_t* then = chart ? f.shown.data() + static_cast<size_t>(y) * w : nullptr;
    for (int r = 0; r < k; ++r) {
      const size_t row = static_cast<size_t>(k * y + r) * out.width;
      uint8_t* to = out.numbers.data() + row;
      const uint8_t* fine = chart ? f.colours.data() + row : nullptr;
      int x = 0;
      while (x < w) {
        // A run of pixels that still show the chart, then a run that do not.
        int end = x;
        if (chart) {
          while (end < w && now[end] == then[end]) ++end;
          std::memcpy(to + k * x, fine + k * x, static_cast<size_t>(k) * (end - x));
        }
        x = end;
        while (x < w && !(chart && now[x] == then[x])) {
          std::memset(to + k * x, now[x], static_cast<size_t>(k));
          ++x;
        }
      }
    }
  }
}

}  // namespace caelorim::platform
