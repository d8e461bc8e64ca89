// The window's start-up, taken apart: the program's own steps from the start of main to the
// first chart on screen (the window module loaded and the window opened, the chart drawn,
// the frame presented), each timed, and the resident memory after them. bench/window.sh runs
// it in an X server of its own.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "build_paths.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/window_module.hpp"
#include "platform/pc.hpp"

namespace {

long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  }
  return -1;
}

// User and system time of the process so far: on a busy machine the wall clock says more
// about the neighbours than about the program.
double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double MsSince(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

int main() {
  using caelorim::platform::ClockMode;
  const auto start = std::chrono::steady_clock::now();
  caelorim::platform::PcOptions options;
  options.clock = ClockMode::Running;
  options.clockStart = caelorim::platform::DateTime{2024, 3, 20, 21, 30};
  options.readFallbacks = {CAELORIM_BUILD_DATA_DIR};
  caelorim::platform::Pc pc(options);
  std::string error;
  auto window = caelorim::host::OpenWindowHost(false, true, error);
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 1;
  }
  const double opened = MsSince(start), openedCpu = CpuMs();
  const long openedKb = StatusKb("VmRSS");
  pc.host = window.get();
  auto program = std::make_unique<caelorim::Program>();
  caelorim::StartUp(*program, pc, {"N", "V"});
  const double drawn = MsSince(start), drawnCpu = CpuMs();
  window->Flush(pc);
  const double shown = MsSince(start), shownCpu = CpuMs();
  const long shownKb = StatusKb("VmRSS");
  // Frames as Auto mode shows them: every one new, scaled to the window and presented.
  constexpr int kFrames = 30;
  const auto framesStart = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) {
    pc.video.planes[static_cast<size_t>(i) * 97] ^= 0xFF;
    window->Flush(pc);
  }
  const double frameMs = MsSince(framesStart) / kFrames;
  const double frameCpu = (CpuMs() - shownCpu) / kFrames;
  std::printf(
      "window open %.1f ms (CPU %.1f, resident %ld KB), chart drawn %.1f ms (CPU %.1f), "
      "on screen %.1f ms (CPU %.1f, resident %ld KB); a frame %.2f ms (CPU %.2f); "
      "peak %ld KB\n",
      opened, openedCpu, openedKb, drawn, drawnCpu, shown, shownCpu, shownKb, frameMs, frameCpu,
      StatusKb("VmHWM"));
  caelorim::ShutDown(*program, pc);
  return 0;
}
