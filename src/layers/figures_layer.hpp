#pragma once
// The constellation figures: lines between built-in stars, revealed group by group as the
// figure level rises, the brightest figures first and in the strongest colours.
#include "catalog/star_catalogue.hpp"
#include "render/draw_context.hpp"

namespace caelorim {

// How many figure lines a level shows: 0 below level 1, then up to the end of the group of
// that level (levels 6 and 7 stop inside the last group), all 744 from level 8 on.
int FigureLinesShown(int conLineLevel);

// The figure lines of the level, each group in its colour. The caller decides whether
// figures are on and refreshes the mouse pointer first.
// The lines join the stars of `stars` (the built-in ranks).
void DrawFigures(const DrawContext& d, int conLineLevel, const SkyVector* stars = BuiltInStars);

}  // namespace caelorim
