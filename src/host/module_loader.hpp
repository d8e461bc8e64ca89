#pragma once
// The program's modules: parts that map large libraries of their own (the window, printed
// pages) and are loaded only by a run that needs them.
#include <string>
#include <vector>

namespace caelorim::host {

// Where a module may be, in the order tried: beside the program (a build tree), the module
// folder relative to the program (a relocated install), then the folder it was installed to.
std::vector<std::string> ModuleCandidates(const std::string& programDir, const std::string& name);

// Loads the module (it stays loaded for the rest of the run) and finds its entry point;
// null with the reason in `error` when it cannot be found or loaded.
void* LoadModuleEntry(const std::string& name, const char* entry, std::string& error);

}  // namespace caelorim::host
