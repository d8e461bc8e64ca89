// What the pick-list pages hold and how a page and a cell reach the screen.
#include <algorithm>

#include "catalog/locations.hpp"
#include "catalog/names.hpp"
#include "catalog/star_catalogue.hpp"
#include "render/display_adapter.hpp"
#include "ui/pick_list.hpp"
#include "ui/prompts.hpp"
#include "ui/text.hpp"

namespace caelorim {

const char* const FindCategories[kFindPageCount] = {
    "Planets-Consts", "Messiers",     "Stars-Bright1", "Stars-Bright2",
    "Stars-Bright3",  "Stars-Alpha1", "Stars-Alpha2",  "Stars-Alpha3",
};

namespace {

constexpr int kPageCells = 5 * kPickRows;
constexpr int kPageRows = 200;  // 25 text rows
constexpr int kListedBodies = 10;
constexpr int kFirstConstellationCell = 25;
constexpr int kStarsPerPage = 100;

// Body numbers down the first column of page 1: the Moon takes the Earth's place.
constexpr int kPageOneBodies[kListedBodies] = {0, 1, 2, 10, 4, 5, 6, 7, 8, 9};

// The name in a cell, before the category names of the last column are added.
const char* CellName(int page, int cell) {
  switch (page) {
    case 1:
      if (cell < kListedBodies) return PlanetNames[kPageOneBodies[cell]];
      if (cell >= kFirstConstellationCell && cell < kFirstConstellationCell + kConstellationCount) {
        return ConstellationTable[cell - kFirstConstellationCell].Name;
      }
      return nullptr;
    case 2:
      return cell < kMessierRecordCount ? MessierTable[cell].Name : nullptr;
    case 3:
    case 4:
    case 5:
      return cell < kStarsPerPage ? StarNames[1 + cell + kStarsPerPage * (page - 3)] : nullptr;
    case 6:
    case 7:
    case 8:
      if (cell >= kStarsPerPage) return nullptr;
      return StarNames[StarsAlphabetical[cell + kStarsPerPage * (page - 6)]];
    case 9:
    case 10:
      if (cell > kLocationPageSwitchCell) return nullptr;
      return LocationName(cell + (page == 9 ? 0 : kLocationPageSwitchCell + 1));
    default:
      return nullptr;
  }
}

}  // namespace

bool FindCellEmpty(int page, int cell) {
  if (cell < 0 || cell > kFindLastCell) return true;
  if (cell >= kFindFirstCategoryCell) return false;
  switch (page) {
    case 1:
      return (cell >= kListedBodies && cell < kFirstConstellationCell) ||
             cell >= kFirstConstellationCell + kConstellationCount;
    case 2:
      return cell >= kMessierRecordCount;
    default:
      return cell >= kStarsPerPage;
  }
}

std::string_view PickCellText(int page, int cell) {
  if (cell < 0 || cell >= kPageCells) return {};
  if (page >= 1 && page <= kFindPageCount && cell >= kFindFirstCategoryCell) {
    return FindCategories[cell - kFindFirstCategoryCell];
  }
  const char* name = CellName(page, cell);
  return name ? std::string_view(name) : std::string_view();
}

void BuildPickPage(PickScreen& s, int page) {
  // A name longer than its cell runs on into the cell beside it, up to the window's right
  // edge; where that cell holds a name of its own, drawn after it, the name covers the rest.
  for (int cell = 0; cell < kPageCells; ++cell) {
    const std::string_view text = PickCellText(page, cell);
    if (text.empty()) continue;
    const int column = kPickCellChars * (cell / kPickRows);
    const size_t room = static_cast<size_t>(std::max(0, s.geometry.WindowWidth / 8 - column));
    DrawStringAtCell(s.canvas, s.pen, s.geometry, s.at, column, cell % kPickRows,
                     text.substr(0, std::min(text.size(), room)));
  }
  // Only the rows the page covers go to the screen; the chart stays below them.
  ScreenGeometry top = s.geometry;
  top.WindowHeight = static_cast<int16_t>(std::min<int>(kPageRows, s.geometry.WindowHeight));
  if (s.canvas.SinglePlane) {
    CopyPlaneToScreen(s.pc, s.canvas, top, s.kind);
  } else {
    CopyCanvasToScreen(s.pc, s.canvas, top);
  }
  ClearCanvas(s.canvas, s.geometry);
}

void PutListCell(PickScreen& s, int cell, std::string_view text, bool highlight) {
  s.at.TextXor = highlight ? 0x00FF : 0;
  PutPrompt(s.pc, s.canvas, s.pen, s.geometry, s.at, s.kind, 128 * (cell / kPickRows),
            8 * (cell % kPickRows), text, kPickCellChars);
  s.at.TextXor = 0;
}

}  // namespace caelorim
