#pragma once
// The full-screen pick lists: a page of 5 columns by 25 rows of 16-character cells over the
// top-left 640 x 200 pixels of the window, from which the user chooses an object to find
// (pages 1..8) or a place (pages 9 and 10) with the cursor keys. The page is drawn into the
// canvas, copied to the screen and cleared from the canvas again; the highlight moves on
// the screen only, through the text strip.
#include <cstdint>
#include <functional>
#include <string_view>

#include "render/canvas.hpp"
#include "render/pen_points.hpp"

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

inline constexpr int kPickRows = 25;
inline constexpr int kPickCellChars = 16;
inline constexpr int kFindPageCount = 8;
inline constexpr int kFindLastCell = 124;
inline constexpr int kFindFirstCategoryCell = 117;  // page q's name is cell 116 + q
inline constexpr int kFirstLocationPage = 9;
inline constexpr int kLocationPageSwitchCell = 119;

// Pick-list page names of the Find pages 1..8, shown in their last eight cells.
extern const char* const FindCategories[kFindPageCount];

// Find result codes beside the body, constellation, Messier and star codes.
inline constexpr int16_t kPickLeftWithEsc = -1;

// The records a pick list draws with. Text goes in the colour selected last.
struct PickScreen {
  platform::Pc& pc;
  Canvas& canvas;
  const ColourPen& pen;
  const ScreenGeometry& geometry;
  PenPoints& at;
  DisplayKind kind;
};

// What a pick list needs of the keyboard and the mouse pointer.
struct PickInput {
  std::function<uint16_t()> readKey;  // waits for a key; its command code
  std::function<void()> hidePointer;
  std::function<void()> showPointer;
};

// The whole name in a cell of page 1..10; empty for an empty cell or one outside the page.
std::string_view PickCellText(int page, int cell);

// Whether a cell of a Find page (1..8) has nothing in it.
bool FindCellEmpty(int page, int cell);

// Draws page 1..10 into the canvas window, shows its top 200 rows and clears the window.
void BuildPickPage(PickScreen& s, int page);

// Repaints one cell on the screen, inverse when highlighted: its first 16 characters, and
// what ran on beside it stays as the page showed it.
void PutListCell(PickScreen& s, int cell, std::string_view text, bool highlight);

// The Find list, starting on the remembered page and cell. Returns a Find code: 0..10 a
// body (3 never), 25..113 a constellation + 25, 125..233 a Messier record + 125,
// 250..549 a named star's number + 249; -1 when left with Esc, which remembers nothing.
int16_t PickFindObject(PickScreen& s, const PickInput& in, int8_t& findPickPage,
                       int8_t& findPickCell);

// The location list, starting on the remembered page (9 or 10) and row. Returns a place
// 0..238 (never a page switch), or -1 when left with Esc, which remembers nothing.
int PickLocation(PickScreen& s, const PickInput& in, int8_t& locPickPage, int8_t& locPickRow);

}  // namespace caelorim
