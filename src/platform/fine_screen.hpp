#pragma once
// A screen K times finer than the planar one (K from 2 to 8): the chart as the program last
// copied it to video memory, drawn at K times the resolution, and what video memory held
// right after that copy. Whatever has been written to video memory since (the pointer,
// prompts, the read-out, pick lists) shows through K times larger, so the fine screen is
// always the planar screen's picture, only sharper where the chart is.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/large_buffer.hpp"

namespace caelorim::platform {

struct Pc;
struct VideoCard;
struct IndexedImage;

struct FineScreen {
  int scale = 1;   // 1: no fine screen, the planar screen is shown as it is
  int wanted = 0;  // a scale the host asks for (the window's size changed), 0 for none
  int width = 0, height = 0;
  // The chart's colour numbers, scale * width by scale * height from (left, top) of rows
  // `stride` apart.
  LargeBuffer colours;
  int stride = 0, left = 0, top = 0;
  std::vector<uint8_t> shown;  // width by height: video memory's colour numbers then

  const uint8_t* Row(int y) const {
    return colours.data() + static_cast<size_t>(top + y) * stride + left;
  }
};

// Where a fine chart lies in its buffer.
struct FineChartPlace {
  int stride = 0, left = 0, top = 0;
};

// The fine chart now beside video memory (a screen of width by height, scale times finer),
// its buffer swapped for the one the screen held; and video memory as it is now, for
// reference.
void TakeFineChart(Pc& pc, int width, int height, LargeBuffer& colours, FineChartPlace place);

// Whether the scan-out gives the fine screen: a scale above 1 on a 640x480 or 800x600
// planar screen.
bool FineScreenActive(const VideoCard& v);

// The planar screen's colour numbers (width by height) made K times larger, the chart from
// the fine screen wherever video memory still holds what it held when the chart was taken.
void ComposeFineScreen(const FineScreen& f, const IndexedImage& planar, IndexedImage& out);
// One row of it (scale * planar.width numbers).
void ComposeFineRow(const FineScreen& f, const IndexedImage& planar, int fineRow, uint8_t* to);

}  // namespace caelorim::platform
