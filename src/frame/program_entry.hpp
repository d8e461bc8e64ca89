#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace caelorim::platform {
struct Pc;
}

namespace caelorim {

struct Program;

// The block of one canvas plane; start-up cannot go on without the first.
inline constexpr uint16_t kPlaneParagraphs = 4056;

// RunProgram's result when the memory did not hold even one plane: the program has said
// so on its screen and ended, as it always did; the host reports it as a failure.
inline constexpr int kRunShortOfMemory = 1;

// Start-up, the main loop and the shut-down routine, in that order; Ctrl-Break at any
// system call runs the shut-down routine at once. `beforeShutDown` sees the screen as it
// was last shown (the host saves its screenshot there). Returns 0, or kRunShortOfMemory.
int RunProgram(Program& p, platform::Pc& pc, const std::vector<std::string>& args,
               const std::function<void()>& beforeShutDown = {});

// The pieces, for tests and for the pieces of the program that call them.
enum class StartResult { Running, InsufficientMemory };
StartResult StartUp(Program& p, platform::Pc& pc, const std::vector<std::string>& args);
void MainLoopPass(Program& p, platform::Pc& pc);
void DrawChart(Program& p, platform::Pc& pc);
void ShowChart(Program& p, platform::Pc& pc);
void ShutDown(Program& p, platform::Pc& pc);
// The chart drawn finer as the PC's fine screen's scale says (or not at all).
void AttachFineCanvas(Program& p, platform::Pc& pc);
// Takes up a scale the host asked for; true when the chart must be drawn again.
bool FollowWantedScale(Program& p, platform::Pc& pc);

}  // namespace caelorim
