#include "host/module_loader.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "build_paths.hpp"

namespace caelorim::host {

std::vector<std::string> ModuleCandidates(const std::string& programDir, const std::string& name) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  if (!programDir.empty()) {
    paths.push_back((fs::path(programDir) / name).string());
    paths.push_back(
        (fs::path(programDir) / CAELORIM_MODULE_DIR_FROM_BIN / name).lexically_normal().string());
  }
  paths.push_back((fs::path(CAELORIM_MODULE_INSTALL_DIR) / name).string());
  return paths;
}

void* LoadModuleEntry(const std::string& name, const char* entry, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  for (const auto& path :
       ModuleCandidates(ec ? std::string() : self.parent_path().string(), name)) {
    if (!fs::exists(path, ec)) continue;
    // A module stays loaded for the rest of the run: the window library starts threads and
    // exit handlers of its own that must outlive the window.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!module) {
      error = dlerror();
      return nullptr;
    }
    void* found = dlsym(module, entry);
    if (!found) error = path + " has no entry point " + entry;
    return found;
  }
  error = "module " + name + " not found beside the program or in " + CAELORIM_MODULE_INSTALL_DIR;
  return nullptr;
}

}  // namespace caelorim::host
