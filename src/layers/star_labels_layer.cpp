/*
 * Labels the brightest stars by catalogue rank, with names for the ranks that have one and numbers
 * for the rest, and names the star Find marked. Each label is placed from the star's projected
 * point and skipped when that point is not drawable. Highlighted ranks switch to their own colour,
 * and the text colour is selected again afterwards.
 */
#include "layers/star_labels_layer.hpp"

#include <algorithm>
#include <cstring>

#include "catalog/star_catalogue.hpp"
#include "ui/text.hpp"

namespace caelorim {

namespace {

constexpr int kLevels = 10;
constexpr int kLabelCounts[kLevels] = {0, 10, 20, 50, 100, 200, 300, 500, 750, 1000};
// Names are looked up at rank + 1, so entry 0 of StarNames is never shown as a star's name.
constexpr int kNamedStars = kStarNameCount - 1;  // ranks 0..299

// Ranks 0..128, most significant bit first in each byte; rank 156 is tested on its own.
constexpr int kHighlightBits = 129;
// The bit for rank r is in byte r >> 3 under mask 0x80 >> (r & 7); rank 10, for example, is byte
// 1, mask 0x20.
constexpr uint8_t kHighlighted[17] = {0xFF, 0xFF, 0xDD, 0xEF, 0x6D, 0x25, 0xDA, 0x31, 0x78,
                                      0x00, 0xC4, 0x18, 0x0A, 0x00, 0x00, 0x20, 0x00};
constexpr int kHighlightedOutside = 156;
constexpr int kHighlightColour = 6;
constexpr int kFindColour = 15;

void DrawNumberLabel(const DrawContext& d, const StarSources& sources, int rank) {
  const ScreenPoint s = ProjectStar(sources, d, rank);
  if (!IsDrawable(s)) return;
  const int n = rank + 1;
  // Roughly centred: half the width of the digits to the left of the star.
  const int left = n < 10 ? 2 : n < 100 ? 5 : n < 1000 ? 8 : 0;
  d.at.PenX = static_cast<uint16_t>(s.x - left);
  d.at.PenY = static_cast<uint16_t>(s.y + 3);
  DrawSmallNumber(d.canvas, d.pen, d.at, static_cast<uint16_t>(n));
}

void DrawNameLabel(const DrawContext& d, const StarSources& sources, int rank, bool largeFont) {
  const ScreenPoint s = ProjectStar(sources, d, rank);
  if (!IsDrawable(s)) return;
  const char* name = StarNames[rank + 1];
  const int length = static_cast<int>(std::strlen(name));
  // The name is shifted left by a fixed width per character: a 5-letter name in the large font
  // starts 20 pixels left of the star.
  const int x = s.x - (largeFont ? 4 : 3) * length;
  // A name that would start at or past the left edge is left out, not cut.
  if (x <= 0) return;
  if (largeFont) {
    DrawStringAtCanvasPoint(d.canvas, d.pen, d.geometry, d.at, static_cast<int16_t>(x),
                            static_cast<int16_t>(s.y + 2), name);
  } else {
    DrawSmallString(d.canvas, d.pen, d.at, static_cast<uint16_t>(x), static_cast<uint16_t>(s.y + 2),
                    name);
  }
}

}  // namespace

int StarLabelCount(int level) {
  return level >= 0 && level < kLevels ? kLabelCounts[level] : 0;
}

bool IsHighlighted(int rank) {
  if (rank == kHighlightedOutside) return true;
  if (rank < 0 || rank >= kHighlightBits) return false;
  return (kHighlighted[rank >> 3] & (0x80u >> (rank & 7))) != 0;
}

void DrawStarLabels(const DrawContext& d, const StarSources& sources, int starLabels,
                    int starLabelLevel, int textColour) {
  // Any mode outside 1..3 draws nothing and selects no colour.
  if (starLabels <= 0 || starLabels > 3) return;
  const int count = StarLabelCount(starLabelLevel);
  SelectColour(d.pen, d.canvas, textColour);
  int numbersFrom = 0;
  if (starLabels >= 2) {
    // Names go only to ranks that have one; when count exceeds kNamedStars, the remaining ranks
    // fall through to the number loop below.
    numbersFrom = std::min(count, kNamedStars);
    for (int rank = 0; rank < numbersFrom; ++rank) {
      SelectColour(d.pen, d.canvas, IsHighlighted(rank) ? kHighlightColour : textColour);
      DrawNameLabel(d, sources, rank, starLabels == 3);
    }
    // The last name may have left the highlight colour selected.
    SelectColour(d.pen, d.canvas, textColour);
  }
  for (int rank = numbersFrom; rank < count; ++rank) {
    // The colour is switched only around highlighted ranks, so the common case makes no selection.
    if (IsHighlighted(rank)) {
      SelectColour(d.pen, d.canvas, kHighlightColour);
      DrawNumberLabel(d, sources, rank);
      SelectColour(d.pen, d.canvas, textColour);
    } else {
      DrawNumberLabel(d, sources, rank);
    }
  }
}

void DrawFindLabel(const DrawContext& d, const StarSources& sources, int markedStar) {
  // markedStar is already rank + 1, so it indexes StarNames directly while ProjectStar takes
  // markedStar - 1.
  if (markedStar <= 0 || markedStar > kNamedStars) return;
  // The find colour is selected before the drawability test, so it stays selected even when the
  // star is off the chart.
  SelectColour(d.pen, d.canvas, kFindColour);
  const ScreenPoint s = ProjectStar(sources, d, markedStar - 1);
  if (!IsDrawable(s)) return;
  const char* name = StarNames[markedStar];
  const int length = static_cast<int>(std::strlen(name));
  DrawStringAtCanvasPoint(d.canvas, d.pen, d.geometry, d.at, static_cast<int16_t>(s.x - 4 * length),
                          static_cast<int16_t>(s.y + 4), name);
}

}  // namespace caelorim
