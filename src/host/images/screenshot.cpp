#include "host/images/screenshot.hpp"

#include <cstdio>

#include "host/images/png_writer.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {

bool SaveScreenshot(const platform::Pc& pc, const std::string& file) {
  std::string error;
  // Scanned straight into the PNG's rows: no screen-sized copy of one number a pixel.
  if (!WritePackedPng(file, platform::ScanOutPacked(pc, 1), error)) {
    std::fprintf(stderr, "caelorim: screenshot: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace caelorim::host
