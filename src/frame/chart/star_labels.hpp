#pragma once
// The star labels and the Find label on the program's records.
namespace caelorim {

struct Program;

// Star numbers or names: right after the stars, before the constellation names.
void DrawChartStarLabels(Program& p);

// The name of the star the last Find centred: the very last thing of a redraw, after the
// information panel.
void DrawChartFindLabel(Program& p);

}  // namespace caelorim
