#include "host/window_module.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "build_paths.hpp"

namespace caelorim::host {

std::vector<std::string> WindowModuleCandidates(const std::string& programDir) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  if (!programDir.empty()) {
    paths.push_back((fs::path(programDir) / CAELORIM_WINDOW_MODULE).string());
    paths.push_back((fs::path(programDir) / CAELORIM_MODULE_DIR_FROM_BIN / CAELORIM_WINDOW_MODULE)
                        .lexically_normal()
                        .string());
  }
  paths.push_back((fs::path(CAELORIM_MODULE_INSTALL_DIR) / CAELORIM_WINDOW_MODULE).string());
  return paths;
}

std::unique_ptr<WindowHost> OpenWindowHost(bool fullscreen, bool mouse, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  const auto candidates = WindowModuleCandidates(ec ? std::string() : self.parent_path().string());
  for (const auto& path : candidates) {
    if (!fs::exists(path, ec)) continue;
    // The module stays loaded for the rest of the run: the window library starts threads
    // and exit handlers of its own that must outlive the window.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!module) {
      error = dlerror();
      return nullptr;
    }
    auto* open =
        reinterpret_cast<decltype(&caelorim_open_window)>(dlsym(module, "caelorim_open_window"));
    if (!open) {
      error = path + " has no window entry point";
      return nullptr;
    }
    return std::unique_ptr<WindowHost>(open(fullscreen, mouse, &error));
  }
  error = std::string("window module ") + CAELORIM_WINDOW_MODULE +
          " not found beside the program or in " + CAELORIM_MODULE_INSTALL_DIR;
  return nullptr;
}

}  // namespace caelorim::host
