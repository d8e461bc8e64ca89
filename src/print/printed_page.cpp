/*
 * Keeps a printed sheet as one bit per dot, each row padded to whole bytes. Letter sizes it from
 * the paper's measurements in mils, Fill sets dots, and Black and Blank read them.
 */
#include "print/printed_page.hpp"

#include <algorithm>

namespace caelorim {

PrintedPage::PrintedPage(int dpi, int w, int h)
    : dotsPerInch(dpi),
      width(w),
      height(h),
      bits(static_cast<size_t>((w + 7) / 8) * static_cast<size_t>(h), 0) {}

PrintedPage PrintedPage::Letter(int dpi) {
  // At 240 dpi this gives 2040 by 2640 dots; the integer division drops any fraction.
  return PrintedPage(dpi, kPaperWidthMils * dpi / 1000, kPaperHeightMils * dpi / 1000);
}

bool PrintedPage::Black(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  return (bits[static_cast<size_t>(y) * RowBytes() + x / 8] & (0x80 >> (x % 8))) != 0;
}

void PrintedPage::Fill(int x, int y, int w, int h) {
  const int x0 = std::max(x, 0);
  // Clipping both ends means rectangles that are negative or too large are cut to the sheet, and
  // an empty range fills nothing.
  const int x1 = std::min(x + w, width);
  const int y0 = std::max(y, 0);
  const int y1 = std::min(y + h, height);
  for (int row = y0; row < y1; ++row) {
    uint8_t* line = bits.data() + static_cast<size_t>(row) * RowBytes();
    for (int col = x0; col < x1; ++col) line[col / 8] |= static_cast<uint8_t>(0x80 >> (col % 8));
  }
}

bool PrintedPage::Blank() const {
  return std::all_of(bits.begin(), bits.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace caelorim
