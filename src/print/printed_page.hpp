#pragma once
// A sheet of paper as a printer left it: black dots on white at the printer's resolution,
// the whole sheet (margins included) so that the raster has the paper's true size.
#include <cstdint>
#include <vector>

namespace caelorim {

// Letter paper: the 11-inch fanfold the dot-matrix charts are laid out for (80 lines and the
// closing feeds make 99 lines of 1/9 inch), and a laser printer's default sheet.
inline constexpr int kPaperWidthMils = 8500;  // thousandths of an inch
inline constexpr int kPaperHeightMils = 11000;

struct PrintedPage {
  PrintedPage(int dotsPerInch, int width, int height);
  // A blank Letter sheet at that resolution.
  static PrintedPage Letter(int dotsPerInch);

  int dotsPerInch;
  int width;                  // dots across
  int height;                 // dots down
  std::vector<uint8_t> bits;  // rows of RowBytes(), the leftmost dot in bit 7

  int RowBytes() const { return (width + 7) / 8; }
  bool Black(int x, int y) const;
  // Blackens a rectangle of dots; what lies off the sheet is left out.
  void Fill(int x, int y, int w, int h);
  bool Blank() const;
};

}  // namespace caelorim
