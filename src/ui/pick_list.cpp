// The key loops of the two pick lists.
#include "ui/pick_list.hpp"

#include <algorithm>

#include "catalog/names.hpp"

namespace caelorim {

namespace {

// Command codes of the keys the lists answer: the character, or 256 + the scan code.
constexpr uint16_t kEnter = 13;
constexpr uint16_t kEsc = 27;
constexpr uint16_t kHome = 256 + 0x47;
constexpr uint16_t kUp = 256 + 0x48;
constexpr uint16_t kPgUp = 256 + 0x49;
constexpr uint16_t kLeft = 256 + 0x4B;
constexpr uint16_t kRight = 256 + 0x4D;
constexpr uint16_t kEnd = 256 + 0x4F;
constexpr uint16_t kDown = 256 + 0x50;
constexpr uint16_t kPgDn = 256 + 0x51;

constexpr int kLocationLastCell = kLocationPageSwitchCell;
constexpr int kSecondLocationPage = kFirstLocationPage + 1;

// Empty cells are never highlighted: a move into an empty stretch stops at the last filled
// cell before it, or, going down, at the first filled cell after it.
int FilledCell(int page, int cell, bool forward) {
  while (FindCellEmpty(page, cell)) cell += forward ? 1 : -1;
  return cell;
}

// A remembered page or cell outside the list (a damaged slot file) starts at its first;
// a remembered empty cell at the filled cell before it.
int StartFindPage(int8_t page) {
  return page >= 1 && page <= kFindPageCount ? page : 1;
}
int StartFindCell(int page, int8_t cell) {
  if (cell < 0 || cell > kFindLastCell) return 0;
  return FilledCell(page, cell, false);
}
int StartLocationRow(int8_t row) {
  return row >= 0 && row <= kLocationLastCell ? row : 0;
}

int16_t FindCode(int page, int cell) {
  if (page == 1) return static_cast<int16_t>(cell == 3 ? 10 : cell);
  if (page == 2) return static_cast<int16_t>(cell + 125);
  if (page <= 5) return static_cast<int16_t>(cell + 250 + 100 * (page - 3));
  return static_cast<int16_t>(249 + StarsAlphabetical[cell + 100 * (page - 6)]);
}

void MoveHighlight(PickScreen& s, int page, int from, int to) {
  PutListCell(s, from, PickCellText(page, from), false);
  PutListCell(s, to, PickCellText(page, to), true);
}

// Where the arrows, Home and End take the highlight in cells 0..lastCell laid out in columns
// of kPickRows; -1 for any other key.
int ArrowCell(uint16_t key, int cell, int lastCell) {
  switch (key) {
    case kUp:
      return std::max(cell - 1, 0);
    case kDown:
      return std::min(cell + 1, lastCell);
    case kLeft:
      return std::max(cell - kPickRows, 0);
    case kRight:
      return std::min(cell + kPickRows, lastCell);
    case kHome:
      return 0;
    case kEnd:
      return lastCell;
    default:
      return -1;
  }
}

// A key's effect on the highlight: the cell it moves to (-1 for a key the list ignores) and
// whether that cell is chosen at once.
struct HighlightMove {
  int next = -1;
  bool chosen = false;
};

constexpr int kLeftWithEsc = -1;

// Shows the page with the highlight on `cell` and moves it as `move` says until Enter or a
// key that chooses: the cell chosen, or kLeftWithEsc.
template <typename Move>
int ChooseOnPage(PickScreen& s, const PickInput& in, int page, int cell, Move move) {
  BuildPickPage(s, page);
  PutListCell(s, cell, PickCellText(page, cell), true);
  for (;;) {
    const uint16_t key = in.readKey();
    if (key == kEsc) return kLeftWithEsc;
    const HighlightMove m = key == kEnter ? HighlightMove{cell, true} : move(key, cell);
    if (m.next < 0) continue;
    MoveHighlight(s, page, cell, m.next);
    cell = m.next;
    if (m.chosen) return cell;
  }
}

}  // namespace

int16_t PickFindObject(PickScreen& s, const PickInput& in, int8_t& findPickPage,
                       int8_t& findPickCell) {
  in.hidePointer();
  int page = StartFindPage(findPickPage);
  int cell = StartFindCell(page, findPickCell);
  for (;;) {
    cell = ChooseOnPage(s, in, page, cell, [page](uint16_t key, int at) -> HighlightMove {
      switch (key) {
        case kPgUp:
          return {kFindFirstCategoryCell - 1 + std::max(page - 1, 1), true};
        case kPgDn:
          return {kFindFirstCategoryCell - 1 + std::min(page + 1, kFindPageCount), true};
        case kHome:
        case kEnd:
          return {ArrowCell(key, at, kFindLastCell), false};
        default: {
          // The arrows pass over empty cells.
          const int next = ArrowCell(key, at, kFindLastCell);
          return {next < 0 ? -1 : FilledCell(page, next, key == kDown), false};
        }
      }
    });
    if (cell == kLeftWithEsc) {
      in.showPointer();
      return kPickLeftWithEsc;
    }
    if (cell >= kFindFirstCategoryCell) {
      page = cell - (kFindFirstCategoryCell - 1);
      cell = 0;
      findPickCell = 0;
      continue;
    }
    findPickCell = static_cast<int8_t>(cell);
    findPickPage = static_cast<int8_t>(page);
    in.showPointer();
    return FindCode(page, cell);
  }
}

int PickLocation(PickScreen& s, const PickInput& in, int8_t& locPickPage, int8_t& locPickRow) {
  in.hidePointer();
  int page = locPickPage == kSecondLocationPage ? kSecondLocationPage : kFirstLocationPage;
  int cell = StartLocationRow(locPickRow);
  for (;;) {
    cell = ChooseOnPage(s, in, page, cell, [](uint16_t key, int at) -> HighlightMove {
      if (key == kPgUp || key == kPgDn) return {kLocationPageSwitchCell, true};
      return {ArrowCell(key, at, kLocationLastCell), false};
    });
    if (cell == kLeftWithEsc) {
      in.showPointer();
      return -1;
    }
    if (cell == kLocationPageSwitchCell) {
      page = page == kFirstLocationPage ? kSecondLocationPage : kFirstLocationPage;
      cell = StartLocationRow(locPickRow);
      continue;
    }
    locPickRow = static_cast<int8_t>(cell);
    locPickPage = static_cast<int8_t>(page);
    in.showPointer();
    return page == kFirstLocationPage ? cell : cell + kLocationPageSwitchCell + 1;
  }
}

}  // namespace caelorim
