/*
 * Writes the PC's scanned-out screen to `file` as an indexed PNG. On failure it prints the reason
 * on stderr and returns false.
 */
#include "host/screenshot.hpp"

#include <cstdio>

#include "host/png_writer.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {

bool SaveScreenshot(const platform::Pc& pc, const std::string& file) {
  std::string error;
  if (!WriteIndexedPng(file, platform::ScanOutIndexed(pc), error)) {
    std::fprintf(stderr, "caelorim: screenshot: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace caelorim::host
