// The location pick list driven by scripted keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/locations.hpp"
#include "pick_screen.hpp"

namespace caelorim {
namespace {

using testing::PickRig;
using testing::Rendered;
namespace key = testing::key;

// Page 9's cells 0–118 and page 10's cells 0–118 are places. Cell 119 on each page names the other
// page, and cell 120 is empty on both.
TEST(LocationPages, HoldTheListInTwoHalves) {
  EXPECT_EQ(PickCellText(9, 0), LocationName(0));
  EXPECT_EQ(PickCellText(9, 118), "Winnipeg Man");
  EXPECT_EQ(PickCellText(9, 119), "More Locations");
  EXPECT_EQ(PickCellText(10, 0), "Dawson");
  EXPECT_EQ(PickCellText(10, 5), "Thunder Bay");
  EXPECT_EQ(PickCellText(10, 118), "Equator");
  EXPECT_EQ(PickCellText(10, 119), "US and Canada");
  EXPECT_EQ(PickCellText(10, 120), "") << "no category names on the location pages";
}

struct LocationCase {
  const char* name;
  int page, row;
  std::vector<uint16_t> keys;
  int place;
  int rememberedPage, rememberedRow;
};

TEST(PickLocation, KeysMoveTheHighlightAndChoose) {
  using namespace key;
  // The place number is (page − 9) × 120 + row: page 10, row 5 gives 125. Reaching row 119 by
  // Right, Down or End switches to the other page but keeps the remembered row: End from 9/20
  // opens page 10 at row 20, and Enter then gives 140. PgDn and PgUp also use the remembered row,
  // not the moved one, so Down, Down, PgDn from 9/7 gives 10/7, that is 127. A page other than 9
  // or 10 starts on page 9, and a row past 118 starts at 0.
  const LocationCase cases[] = {
      {"first place", 9, 0, {Enter}, 0, 9, 0},
      {"entry 5 of the second page", 10, 5, {Enter}, 125, 10, 5},
      {"Down and Up", 9, 10, {Down, Down, Up, Enter}, 11, 9, 11},
      {"Up at 0 stays", 9, 0, {Up, Enter}, 0, 9, 0},
      {"Left below 0 gives 0", 9, 10, {Left, Enter}, 0, 9, 0},
      {"Right a column", 9, 10, {Right, Enter}, 35, 9, 35},
      {"Right at most 119, which switches", 10, 100, {Right, Enter, Enter}, 100, 9, 100},
      {"Down at 118 then 119 switches", 9, 118, {Down, Down, Enter, Enter}, 238, 10, 118},
      {"End switches pages", 9, 20, {End, Enter, Enter}, 140, 10, 20},
      {"Home", 10, 50, {Home, Enter}, 120, 10, 0},
      {"PgDn switches pages at the remembered row", 9, 7, {PgDn, Enter}, 127, 10, 7},
      {"PgUp switches back", 10, 7, {PgUp, Enter}, 7, 9, 7},
      {"the remembered row, not the moved one", 9, 7, {Down, Down, PgDn, Enter}, 127, 10, 7},
      {"there and back", 9, 3, {PgDn, PgUp, Down, Enter}, 4, 9, 4},
      {"other keys do nothing", 9, 3, {'x', 256 + 0x3C, Enter}, 3, 9, 3},
      {"a damaged page starts on page 9", 4, 2, {Enter}, 2, 9, 2},
      {"a damaged row starts at 0", 10, 120, {Enter}, 120, 10, 0},
  };
  for (const LocationCase& c : cases) {
    SCOPED_TRACE(c.name);
    PickRig r;
    r.keys.assign(c.keys.begin(), c.keys.end());
    int8_t page = static_cast<int8_t>(c.page), row = static_cast<int8_t>(c.row);
    // The page and row are written back only when a place is chosen.
    EXPECT_EQ(PickLocation(r.screen, r.Input(), page, row), c.place);
    EXPECT_TRUE(r.keys.empty()) << "the list stopped before its last key";
    EXPECT_EQ(page, c.rememberedPage);
    EXPECT_EQ(row, c.rememberedRow);
    EXPECT_EQ(r.hides, 1);
    EXPECT_EQ(r.shows, 1);
  }
}

// Esc returns −1 and keeps the page and row as they were passed in, even after the keys switched
// pages.
TEST(PickLocation, EscRemembersNothing) {
  for (const std::vector<uint16_t>& keys :
       {std::vector<uint16_t>{key::Esc}, {key::Down, key::PgDn, key::Down, key::Esc}}) {
    PickRig r;
    r.keys.assign(keys.begin(), keys.end());
    int8_t page = 9, row = 12;
    EXPECT_EQ(PickLocation(r.screen, r.Input(), page, row), -1);
    EXPECT_EQ(page, 9);
    EXPECT_EQ(row, 12);
    EXPECT_EQ(r.shows, 1);
  }
}

// After a page switch the second page is on the screen with the remembered row lit.
TEST(PickLocation, ThePageSwitchRedrawsTheScreen) {
  // PgDn opens page 10 at the remembered row 6 and Down lights row 7. Cell 106 on page 10 shows
  // place 120 + 106 = 226.
  PickRig r(13);
  r.keys = {key::PgDn, key::Down, key::Esc};
  int8_t page = 9, row = 6;
  PickLocation(r.screen, r.Input(), page, row);
  EXPECT_EQ(r.ScreenCell(0), Rendered("Dawson", 13, 16));
  EXPECT_EQ(r.ScreenCell(6), Rendered("Windsor", 13, 16));
  EXPECT_EQ(r.ScreenCell(7), Rendered("London", 13, 16, true));
  EXPECT_EQ(r.ScreenCell(119), Rendered("US and Canada", 13, 16));
  EXPECT_EQ(r.ScreenCell(106), Rendered(LocationName(226), 13, 16));
}

}  // namespace
}  // namespace caelorim
