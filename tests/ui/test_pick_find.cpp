// The Find pick list driven by scripted keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/names.hpp"
#include "catalog/star_catalogue.hpp"
#include "pick_screen.hpp"

namespace caelorim {
namespace {

using testing::PickRig;
using testing::Rendered;
namespace key = testing::key;

// Page 1 holds the planets in cells 0–9 (the Moon in cell 3) and the 89 constellations in cells
// 25–113. Page 2 holds the Messier objects from cell 0. Pages 3–5 hold bright stars 100 per page:
// page 5, cell 99 is star 300. Pages 6–8 hold the alphabetical list. The cells from 117 on name
// pages (117 is page 1, 119 page 3, 124 page 8).
TEST(FindPages, CellsHoldTheListedNames) {
  struct Case {
    int page, cell;
    std::string text;
  };
  const Case cases[] = {
      {1, 0, "Sun"},
      {1, 3, "Moon"},  // in the Earth's place
      {1, 9, "Pluto"},
      {1, 10, ""},
      {1, 24, ""},
      {1, 25, ConstellationTable[0].Name},
      {1, 113, ConstellationTable[88].Name},
      {1, 114, ""},
      {1, 116, ""},
      {1, 117, "Planets-Consts"},
      {2, 0, MessierTable[0].Name},
      {2, 108, MessierTable[108].Name},
      {2, 109, ""},
      {3, 0, "Sirius"},
      {5, 99, StarNames[300]},
      {3, 100, ""},
      {6, 0, StarNames[StarsAlphabetical[0]]},
      {8, 99, StarNames[StarsAlphabetical[299]]},
      {8, 124, "Stars-Alpha3"},
      {4, 119, "Stars-Bright1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickCellText(c.page, c.cell), c.text) << c.page << "/" << c.cell;
    // Only pages 1–8 are checked for emptiness; the location pages 9 and 10 are not.
    if (c.page <= 8) {
      EXPECT_EQ(FindCellEmpty(c.page, c.cell), c.text.empty()) << c.page << "/" << c.cell;
    }
  }
}

// The page goes to the top 200 rows of the screen, every cell at (128 x column, 8 x row);
// rows below stay as they were, and the canvas window is left empty.
TEST(BuildPickPage, ShowsTheCellsAtTheirPlacesAndClearsTheCanvas) {
  for (int page : {1, 2, 6, 9, 10}) {
    SCOPED_TRACE(page);
    PickRig r(14);
    auto& screen = r.pc.video.planes;
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<uint8_t>(i * 7);
    const auto before = screen;
    BuildPickPage(r.screen, page);
    for (int cell : {0, 3, 24, 25, 49, 99, 108, 109, 113, 117, 119, 124}) {
      EXPECT_EQ(r.ScreenCell(cell), Rendered(PickCellText(page, cell), 14, 16)) << cell;
    }
    for (int k = 0; k < 4; ++k)
      for (int y = 200; y < 480; ++y)
        for (int b = 0; b < 80; ++b) {
          const size_t at = k * testing::kVideoPlane + y * 80 + b;
          ASSERT_EQ(screen[at], before[at]) << "row " << y;
        }
    EXPECT_TRUE(r.t.SamePlanes(testing::TextCanvas()));
  }
}

// A name longer than its cell shows whole where the cell beside it is empty and the window
// is wide enough; a name in the cell beside it covers the rest, and the window's right edge
// cuts it.
TEST(BuildPickPage, LongNamesRunOnBesideTheirCellUpToTheWindowEdge) {
  // The constellation's cell is 25 plus its table index; at 100 or more it is in the fifth column,
  // where the window edge can cut it.
  int southernTriangle = -1;
  for (int i = 0; i < kConstellationCount; ++i)
    if (std::string_view(ConstellationTable[i].Name) == "Triangulum Australe")
      southernTriangle = 25 + i;
  ASSERT_GE(southernTriangle, 100) << "in the last column";
  // Page 3: the cell beside Gamma (column 4) is empty, the one beside Delta is not.
  const int gamma = 90, delta = 38;
  ASSERT_EQ(PickCellText(3, gamma), "Gamma Cassiopeiae");
  ASSERT_EQ(PickCellText(3, delta), "Delta Canis Major");
  ASSERT_NE(PickCellText(3, delta + 25), "");
  // SVGA is wide enough for all 19 characters and VGA cuts them at 16. Gamma at cell 90 runs on to
  // 17 cells because cell 115 beside it is empty, while Delta at 38 stops at 16 because cell 63
  // holds a name.
  const struct {
    DisplayKind kind;
    int page, cell, cells;
    std::string shown;
  } cases[] = {
      {DisplayKind::Svga, 1, southernTriangle, 19, "Triangulum Australe"},
      {DisplayKind::Vga, 1, southernTriangle, 16, "Triangulum Austr"},
      {DisplayKind::Vga, 3, gamma, 17, "Gamma Cassiopeiae"},
      {DisplayKind::Vga, 3, delta, 16, "Delta Canis Majo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    PickRig r(14, c.kind);
    BuildPickPage(r.screen, c.page);
    EXPECT_EQ(r.Screen(128 * (c.cell / 25), 8 * (c.cell % 25), c.cells),
              Rendered(c.shown, 14, c.cells));
    if (c.cell < 100 && !PickCellText(c.page, c.cell + 25).empty()) {
      EXPECT_EQ(r.ScreenCell(c.cell + 25), Rendered(PickCellText(c.page, c.cell + 25), 14, 16));
    }
    EXPECT_TRUE(r.t.SamePlanes(testing::TextCanvas(c.kind))) << "nothing left outside the window";
  }
}

struct FindCase {
  const char* name;
  int page, cell;
  std::vector<uint16_t> keys;
  int16_t code;
  int rememberedPage, rememberedCell;
};

// Starting on a page and cell, the keys up to Enter and the code they give.
TEST(PickFindObject, KeysMoveTheHighlightAndChoose) {
  using namespace key;
  // Star codes are 249 plus the star number: Sirius on page 3, cell 0 gives 250.
  const int16_t alphaFirst = static_cast<int16_t>(249 + StarsAlphabetical[0]);
  const int16_t alpha201 = static_cast<int16_t>(249 + StarsAlphabetical[200]);
  // Codes trace as follows: a planet cell gives its own number but the Moon gives 10, a
  // constellation cell gives its own number, and Messier cell m gives 125 + m (M110 at 108 gives
  // 233). Bright-star cell c on page p is star (p − 3) × 100 + c + 1. A move that lands in an
  // empty run stops at the last filled cell before it: 40 − 25 = 15 falls back to 9. Right and End
  // clamp to 124, a category, and Enter on a category opens its page at cell 0. Example: on page
  // 5, End, Home, Left, three Rights and Up give cell 74, star 275, code 524.
  const FindCase cases[] = {
      {"Sun", 1, 0, {Enter}, 0, 1, 0},
      {"Moon in the Earth's cell", 1, 3, {Enter}, 10, 1, 3},
      {"Down from Pluto skips to Andromeda", 1, 9, {Down, Enter}, 25, 1, 25},
      {"Up from Andromeda back to Pluto", 1, 25, {Up, Enter}, 9, 1, 9},
      {"Right from 5 to 30", 1, 5, {Right, Enter}, 30, 1, 30},
      {"Left from 30 to 5", 1, 30, {Left, Enter}, 5, 1, 5},
      {"Left below 0 gives 0", 1, 3, {Left, Enter}, 0, 1, 0},
      {"Left into the gap stops before it", 1, 40, {Left, Enter}, 9, 1, 9},
      {"Up at 0 stays", 1, 0, {Up, Up, Enter}, 0, 1, 0},
      {"Down from the last constellation to a page", 1, 113, {Down, Enter, Enter}, 0, 1, 0},
      {"Other keys do not move", 1, 30, {'x', 256 + 0x3B, Enter}, 30, 1, 30},
      {"Down from M110 to the first category", 2, 108, {Down, Enter, Enter}, 0, 1, 0},
      {"Up from a category to M110", 2, 117, {Up, Enter}, 233, 2, 108},
      {"Messier record 4", 2, 0, {Down, Down, Down, Down, Enter}, 129, 2, 4},
      {"Sirius", 3, 0, {Enter}, 250, 3, 0},
      {"Star number 300", 5, 99, {Enter}, 549, 5, 99},
      {"Keys in a row", 5, 0, {End, Home, Left, Right, Right, Right, Up, Enter}, 524, 5, 74},
      {"Right into the gap stops before it", 3, 80, {Right, Enter}, 349, 3, 99},
      {"Down from 99 to the first category", 3, 99, {Down, Enter, Enter}, 0, 1, 0},
      {"Right past the end gives 124", 1, 110, {Right, Enter, Enter}, alpha201, 8, 0},
      {"End chooses the last page", 4, 50, {End, Enter, Enter}, alpha201, 8, 0},
      {"PgUp on page 1 stays on page 1", 1, 30, {PgUp, Enter}, 0, 1, 0},
      {"PgUp to the previous page", 3, 30, {PgUp, Enter}, 125, 2, 0},
      {"PgDn to the next page", 5, 30, {PgDn, Enter}, alphaFirst, 6, 0},
      {"PgDn on page 8 reopens page 8 at cell 0", 8, 40, {PgDn, Enter}, alpha201, 8, 0},
      {"Two pages on", 1, 0, {PgDn, PgDn, Down, Enter}, 251, 3, 1},
      {"A damaged page starts on page 1", 12, 0, {Enter}, 0, 1, 0},
      {"A damaged cell starts at 0", 1, 125, {Enter}, 0, 1, 0},
      {"An empty remembered cell starts before its gap",
       8,
       110,
       {Enter},
       static_cast<int16_t>(249 + StarsAlphabetical[299]),
       8,
       99},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.name);
    PickRig r;
    r.keys.assign(c.keys.begin(), c.keys.end());
    int8_t page = static_cast<int8_t>(c.page), cell = static_cast<int8_t>(c.cell);
    EXPECT_EQ(PickFindObject(r.screen, r.Input(), page, cell), c.code);
    // Every scripted key must be used, so the list read exactly up to its last Enter.
    EXPECT_TRUE(r.keys.empty()) << "the list stopped before its last key";
    EXPECT_EQ(page, c.rememberedPage);
    EXPECT_EQ(cell, c.rememberedCell);
    // The screen is hidden and shown once per call, even when the keys switch pages.
    EXPECT_EQ(r.hides, 1);
    EXPECT_EQ(r.shows, 1);
  }
}

// Down steps through the alphabetical page's cells from 0, so Acamar's index is the number of
// presses needed. Acamar's code is 249 + 157 = 406.
TEST(PickFindObject, NamedStarsGiveTheirNumbers) {
  // Acamar, star number 157, on the first alphabetical page.
  int acamar = -1;
  for (int i = 0; i < 100; ++i)
    if (std::string(StarNames[StarsAlphabetical[i]]) == "Acamar") acamar = i;
  ASSERT_GE(acamar, 0);
  PickRig r;
  for (int i = 0; i < acamar; ++i) r.keys.push_back(key::Down);
  r.keys.push_back(key::Enter);
  int8_t page = 6, cell = 0;
  EXPECT_EQ(PickFindObject(r.screen, r.Input(), page, cell), 406);
}

TEST(PickFindObject, EscRemembersNothingButAPageSwitchHasResetTheCell) {
  struct Case {
    std::vector<uint16_t> keys;
    int rememberedCell;
  };
  // Both cases end in Esc and return −1 with the page left at 4. Moves alone leave the cell at 40,
  // but a PgDn has already set the remembered cell to 0.
  const Case cases[] = {{{key::Down, key::Down, key::Esc}, 40}, {{key::PgDn, key::Esc}, 0}};
  for (const Case& c : cases) {
    PickRig r;
    r.keys.assign(c.keys.begin(), c.keys.end());
    int8_t page = 4, cell = 40;
    EXPECT_EQ(PickFindObject(r.screen, r.Input(), page, cell), -1);
    EXPECT_EQ(page, 4);
    EXPECT_EQ(cell, c.rememberedCell);
    EXPECT_EQ(r.hides, 1);
    EXPECT_EQ(r.shows, 1);
  }
}

// Each move repaints the old cell plainly and the new one in inverse, on the screen only.
TEST(PickFindObject, TheHighlightFollowsOnTheScreen) {
  // Down from Pluto skips the empty cells to cell 25. Pluto is repainted plain and cell 25
  // inverse, cell 26 stays plain, the XOR mask ends at zero and the canvas is untouched.
  PickRig r(12);
  r.keys = {key::Down, key::Esc};
  int8_t page = 1, cell = 9;
  PickFindObject(r.screen, r.Input(), page, cell);
  EXPECT_EQ(r.ScreenCell(9), Rendered("Pluto", 12, 16));
  EXPECT_EQ(r.ScreenCell(25), Rendered(ConstellationTable[0].Name, 12, 16, true));
  EXPECT_EQ(r.ScreenCell(26), Rendered(ConstellationTable[1].Name, 12, 16));
  EXPECT_EQ(r.t.at.TextXor, 0);
  EXPECT_TRUE(r.t.SamePlanes(testing::TextCanvas()));
}

// On opening, only the remembered cell is inverse; a category cell such as 122 is plain.
TEST(PickFindObject, ThePageOpensWithTheRememberedCellHighlighted) {
  PickRig r(10);
  r.keys = {key::Esc};
  int8_t page = 2, cell = 30;
  PickFindObject(r.screen, r.Input(), page, cell);
  EXPECT_EQ(r.ScreenCell(30), Rendered(MessierTable[30].Name, 10, 16, true));
  EXPECT_EQ(r.ScreenCell(122), Rendered("Stars-Alpha1", 10, 16));
}

}  // namespace
}  // namespace caelorim
