#pragma once
#include <cstdio>
#include <string>

#include "host/forwarding_host.hpp"

namespace caelorim::host {

// Wraps a host and writes every keystroke it hands to the keyboard BIOS to a file, one
// "character scan" pair in hex per line: a diagnostic for checking which codes a real
// keyboard produces.
class KeyLoggingHost : public ForwardingHost {
 public:
  KeyLoggingHost(Host& inner, const std::string& file);
  ~KeyLoggingHost() override;
  KeyLoggingHost(const KeyLoggingHost&) = delete;
  KeyLoggingHost& operator=(const KeyLoggingHost&) = delete;

  bool ok() const { return file_ != nullptr; }
  void Poll(platform::Pc& pc, bool waitForKey) override;
  void PollMouse(platform::Pc& pc) override;

 private:
  void LogNewKeys(const platform::Pc& pc, int countBefore);
  std::FILE* file_ = nullptr;
};

}  // namespace caelorim::host
