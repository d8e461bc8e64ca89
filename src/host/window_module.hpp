#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/window_host.hpp"

namespace caelorim::host {

// Where the window module may be, in the order tried: beside the program (a build tree),
// the library folder relative to the program (a relocated install), then the library
// folder it was installed to.
std::vector<std::string> WindowModuleCandidates(const std::string& programDir);

// Loads the window module and opens the window; null with the reason in `error` when the
// module cannot be found or loaded, or when there is no display.
std::unique_ptr<WindowHost> OpenWindowHost(bool fullscreen, bool mouse, std::string& error);

}  // namespace caelorim::host
