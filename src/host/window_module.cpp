/*
 * Locates the window module and opens it through the shared module loader, calling its exported
 * caelorim_open_window by that function's own type.
 */
#include "host/window_module.hpp"

#include "build_paths.hpp"
#include "host/module_loader.hpp"

namespace caelorim::host {

std::vector<std::string> WindowModuleCandidates(const std::string& programDir) {
  return ModuleCandidates(programDir, CAELORIM_WINDOW_MODULE);
}

std::unique_ptr<WindowHost> OpenWindowHost(bool fullscreen, bool mouse, std::string& error) {
  auto* open = reinterpret_cast<decltype(&caelorim_open_window)>(
      LoadModuleEntry(CAELORIM_WINDOW_MODULE, "caelorim_open_window", error));
  // No entry was found, and error already holds the loader's reason.
  if (!open) return nullptr;
  return std::unique_ptr<WindowHost>(open(fullscreen, mouse, &error));
}

}  // namespace caelorim::host
