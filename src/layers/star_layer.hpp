#pragma once

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

struct Program;

// The stars of the chart, StarCount of them by brightness.
void DrawStarLayer(Program& p, platform::Pc& pc);

}  // namespace caelorim
