// The glyph tables: rows that must hold to the bit, the shape rules of both fonts, and the
// Sun and Moon figures assembled from their pieces.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "catalog/fonts.hpp"

namespace caelorim {
namespace {

struct Telling {
  int code;
  std::array<uint8_t, 8> rows;
};

TEST(LargeFont, TellingRows) {
  const Telling cases[] = {
      {0x1C, {0x3C, 0x66, 0x3C, 0, 0, 0, 0, 0}},
      {0x1D, {0x30, 0x30, 0x30, 0, 0, 0, 0, 0}},
      {0x80, {0x00, 0x18, 0x18, 0x00, 0xDB, 0x00, 0x18, 0x18}},
      {0x81, {0, 0, 0, 0xFF, 0, 0, 0, 0}},
      {0x82, {0x00, 0x00, 0x3C, 0xFF, 0xFF, 0x3C, 0x00, 0x00}},
      {0x83, {0x00, 0x03, 0x02, 0x3E, 0x7C, 0x40, 0xC0, 0x00}},
      {0x84, {0x28, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0x28, 0x00}},
      {0x85, {0x82, 0x10, 0x00, 0x41, 0x08, 0x00, 0x82, 0x10}},
      {0x86, {0x00, 0x00, 0x38, 0x7C, 0x7C, 0x38, 0x00, 0x00}},
      {0x87, {0x00, 0x38, 0x7C, 0x7C, 0x7C, 0x38, 0x00, 0x00}},
      {0x88, {0x00, 0x38, 0x00, 0x7C, 0x00, 0x38, 0x00, 0x00}},
      {0xA7, {0x3C, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C}},
      {0xAA, {0x18, 0x66, 0x42, 0x81, 0x81, 0x42, 0x66, 0x18}},
      {0xB3, {0x00, 0x00, 0x18, 0x3C, 0x3C, 0x18, 0x00, 0x00}},
      {0xB4, {0x30, 0x49, 0x86, 0x00, 0x30, 0x49, 0x86, 0x00}},
      {'0', {0x7C, 0xC6, 0xCE, 0xDE, 0xF6, 0xE6, 0x7C, 0x00}},
      {'A', {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
      {' ', {0, 0, 0, 0, 0, 0, 0, 0}},
      {0x7E, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0x7F, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Telling& t : cases) {
    for (int row = 0; row < 8; ++row) {
      EXPECT_EQ(LargeFont[t.code][row], t.rows[row]) << std::hex << t.code << " row " << row;
    }
  }
}

bool Blank(const uint8_t (&glyph)[8]) {
  for (uint8_t row : glyph)
    if (row) return false;
  return true;
}

TEST(LargeFont, PrintablesAreDrawnDistinctAndKeepDescendersInTheCell) {
  std::set<std::string> shapes;
  const std::string descenders = ",;_gjpqy";
  for (int code = 0x21; code <= 0x7D; ++code) {
    SCOPED_TRACE(std::string(1, char(code)));
    EXPECT_FALSE(Blank(LargeFont[code]));
    EXPECT_TRUE(
        shapes.insert(std::string(reinterpret_cast<const char*>(LargeFont[code]), 8)).second)
        << "two characters share a glyph";
    // Row 7 is the gap between text lines; only the descenders reach into it.
    if (descenders.find(char(code)) == std::string::npos) {
      EXPECT_EQ(LargeFont[code][7], 0);
    }
  }
}

TEST(LargeFont, CodesNobodyDrawsAreBlank) {
  for (int code = 0; code < 256; ++code) {
    bool used = (code >= 0x20 && code <= 0x7D) || code == 0x1C || code == 0x1D ||
                (code >= 0x80 && code <= 0xB4);
    if (!used) {
      EXPECT_TRUE(Blank(LargeFont[code])) << std::hex << code;
    }
  }
}

TEST(SmallFont, TellingRowsAndFiveByFiveShapes) {
  const std::pair<int, std::array<uint8_t, 5>> cases[] = {
      {'0', {0x38, 0x44, 0x44, 0x44, 0x38}},
      {'1', {0x10, 0x30, 0x10, 0x10, 0x7C}},
      {'A', {0x10, 0x28, 0x44, 0x7C, 0x44}},
      {'M', {0x44, 0x6C, 0x54, 0x54, 0x44}},
  };
  for (const auto& [code, rows] : cases) {
    for (int row = 0; row < 5; ++row) EXPECT_EQ(SmallFont[code][row], rows[row]) << char(code);
  }
  std::set<std::string> shapes;
  for (int code = 0; code < 256; ++code) {
    bool defined = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
    SCOPED_TRACE(code);
    if (!defined) {
      EXPECT_TRUE(Blank(SmallFont[code]));
      continue;
    }
    for (int row = 0; row < 8; ++row) {
      // Five pixels wide (bits 6 to 2) and five rows tall.
      EXPECT_EQ(SmallFont[code][row] & (row < 5 ? 0x83 : 0xFF), 0) << "row " << row;
    }
    EXPECT_FALSE(Blank(SmallFont[code]));
    // The letter O keeps the shape of the digit zero; every other glyph is its own.
    if (code != 'O') {
      EXPECT_TRUE(
          shapes.insert(std::string(reinterpret_cast<const char*>(SmallFont[code]), 8)).second);
    }
  }
}

// A figure as a set of pixels on a 16 x 16 (or 8 x 8) grid.
using Pixels = std::set<std::pair<int, int>>;

void AddGlyph(Pixels& p, int code, int ox, int oy) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (LargeFont[code][y] & (0x80 >> x)) p.insert({ox + x, oy + y});
}

Pixels Figure(int size, int phase) {
  Pixels p;
  const uint8_t* codes = SunMoonFigures[size - kFirstFigureSize][phase];
  if (size < kFirstQuarteredSize) {
    AddGlyph(p, codes[0], 0, 0);
  } else {
    for (int q = 0; q < 4; ++q) AddGlyph(p, codes[q], (q % 2) * 8, (q / 2) * 8);
  }
  return p;
}

// The pixels plus every pixel that they cut off from the border of the grid.
Pixels Hull(const Pixels& p, int n) {
  Pixels outside;
  std::vector<std::pair<int, int>> stack;
  for (int i = 0; i < n; ++i) {
    stack.push_back({i, 0});
    stack.push_back({i, n - 1});
    stack.push_back({0, i});
    stack.push_back({n - 1, i});
  }
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (x < 0 || y < 0 || x >= n || y >= n || p.count({x, y}) || outside.count({x, y})) continue;
    outside.insert({x, y});
    stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  Pixels hull;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (!outside.count({x, y})) hull.insert({x, y});
  return hull;
}

// A solid round shape: no holes, each row and column one unbroken run, about as wide as
// high, and filling the ellipse of its bounding box to within a tenth (or, for discs of six
// to eight pixels, where a pixel more or less weighs heavily, to within 15 per cent).
void ExpectRoundDisc(const Pixels& p, int n, int minSpan, int maxSpan) {
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(Hull(p, n), p) << "a hole";
  int x0 = n, x1 = -1, y0 = n, y1 = -1;
  for (auto [x, y] : p) {
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  int w = x1 - x0 + 1, h = y1 - y0 + 1;
  EXPECT_GE(std::min(w, h), minSpan);
  EXPECT_LE(std::max(w, h), maxSpan);
  EXPECT_LE(std::abs(w - h), 1);
  for (int y = y0; y <= y1; ++y) {
    int runs = 0;
    for (int x = x0; x <= x1; ++x) runs += p.count({x, y}) && !p.count({x - 1, y});
    EXPECT_EQ(runs, 1) << "row " << y;
  }
  for (int x = x0; x <= x1; ++x) {
    int runs = 0;
    for (int y = y0; y <= y1; ++y) runs += p.count({x, y}) && !p.count({x, y - 1});
    EXPECT_EQ(runs, 1) << "column " << x;
  }
  double ellipse = 3.14159265 * w * h / 4;
  EXPECT_NEAR(double(p.size()) / ellipse, 1.0, n == 8 ? 0.15 : 0.1);
  EXPECT_FALSE(p.count({x0, y0}) || p.count({x1, y0}) || p.count({x0, y1}) || p.count({x1, y1}))
      << "square corners";
}

TEST(SunMoonFigures, FullDiscsAreRoundAndGrowWithSize) {
  const int diameters[3] = {6, 7, 8};
  for (int size = 6; size <= 8; ++size) {
    SCOPED_TRACE(size);
    ExpectRoundDisc(Figure(size, 0), 8, diameters[size - 6], diameters[size - 6]);
  }
  size_t previous = 0;
  for (int size = 9; size <= 13; ++size) {
    SCOPED_TRACE(size);
    Pixels disc = Figure(size, 0);
    ExpectRoundDisc(disc, 16, 13, 16);
    EXPECT_GT(disc.size(), previous);
    previous = disc.size();
  }
}

// Rings outline a hole; half-lit figures fill one half of the outline and leave the other
// half as ring. Quarter by quarter the pieces must meet without gaps at the centre lines.
TEST(SunMoonFigures, RingsAndHalfDiscsShareTheOutlineOfTheirSize) {
  for (int size = 6; size <= 13; ++size) {
    SCOPED_TRACE(size);
    const int n = size < kFirstQuarteredSize ? 8 : 16;
    Pixels ring = Figure(size, 2);
    Pixels outline = Hull(ring, n);
    EXPECT_GT(outline.size(), ring.size() + 4) << "a ring without an inside";
    if (size >= kFirstQuarteredSize) {
      EXPECT_EQ(outline, Figure(size, 0));
    }
    ExpectRoundDisc(outline, n, size < 9 ? 6 : 13, size < 9 ? 8 : 16);
    for (int phase : {1, 3}) {
      SCOPED_TRACE(phase);
      // Size 11 in phase 3 has always been drawn with the size-10 pieces.
      int from = (size == 11 && phase == 3) ? 10 : size;
      Pixels ownRing = Figure(from, 2);
      Pixels ownOutline = Hull(ownRing, n);
      Pixels half = Figure(size, phase);
      EXPECT_EQ(Hull(half, n), ownOutline);
      double centre = 0;
      for (auto [x, y] : ownOutline) centre += x;
      centre /= double(ownOutline.size());
      int lit = 0, dark = 0;
      for (auto [x, y] : ownOutline) {
        bool litSide = phase == 1 ? x < centre : x > centre;
        bool darkSide = phase == 1 ? x > centre + 0.5 : x < centre - 0.5;
        if (litSide) {
          EXPECT_TRUE(half.count({x, y})) << x << "," << y;
          ++lit;
        }
        if (darkSide) {
          EXPECT_EQ(half.count({x, y}), ownRing.count({x, y})) << x << "," << y;
          ++dark;
        }
      }
      EXPECT_GT(lit, 8);
      EXPECT_GT(dark, 8);
    }
  }
}

}  // namespace
}  // namespace caelorim
