#pragma once
// The Messier objects as large-font symbols centred on their positions, optionally with
// their numbers underneath.
#include "render/draw_context.hpp"

namespace caelorim {

// messierMode 0 draws nothing; 1 the thirteen bright objects; 2 all 109; 3 all 109, each
// with "M" and its number under the symbol.
void DrawMessier(const DrawContext& d, int messierMode);

}  // namespace caelorim
