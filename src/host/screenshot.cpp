#include "host/screenshot.hpp"

#include <cstdio>

#include "host/png_writer.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {

bool SaveScreenshot(const platform::Pc& pc, const std::string& file) {
  const platform::Image image = platform::ScanOut(pc);
  std::string error;
  if (!WritePng(file, image.width, image.height, image.rgba, error)) {
    std::fprintf(stderr, "caelorim: screenshot: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace caelorim::host
