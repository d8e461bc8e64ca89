#include <cstdio>
#include <string>
#include <vector>

#include "host/options.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = caelorim::host::ParseHostOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "caelorim: %s\nTry 'caelorim --help'.\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(caelorim::host::UsageText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("caelorim %s\n", CAELORIM_VERSION);
    return 0;
  }
  return 0;
}
