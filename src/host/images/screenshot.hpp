#pragma once
#include <string>

namespace caelorim::platform {
struct Pc;
}

namespace caelorim::host {

// Saves what the screen shows now as a PNG; on failure says why on stderr.
bool SaveScreenshot(const platform::Pc& pc, const std::string& file);

}  // namespace caelorim::host
