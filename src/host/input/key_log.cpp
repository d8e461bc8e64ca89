/*
 * Wraps another host and logs each keystroke its Poll and PollMouse add to the keyboard buffer:
 * both note the count before forwarding, then LogNewKeys writes the entries past it and flushes.
 */
#include "host/input/key_log.hpp"

#include "platform/pc.hpp"

namespace caelorim::host {

KeyLoggingHost::KeyLoggingHost(Host& inner, const std::string& file)
    : ForwardingHost(inner), file_(std::fopen(file.c_str(), "w")) {}

KeyLoggingHost::~KeyLoggingHost() {
  if (file_) std::fclose(file_);
}

void KeyLoggingHost::LogNewKeys(const platform::Pc& pc, int countBefore) {
  const platform::Keyboard& k = pc.keyboard;
  for (int i = countBefore; i < k.count; ++i) {
    // Reads from head onward, wrapping at the ring's capacity; the low byte is printed before the
    // high.
    const uint16_t entry = k.ring[(k.head + i) % platform::kKeyBufferCapacity];
    std::fprintf(file_, "%02X %02X\n", entry & 0xFF, entry >> 8);
  }
  std::fflush(file_);
}

void KeyLoggingHost::Poll(platform::Pc& pc, bool waitForKey) {
  const int before = pc.keyboard.count;
  ForwardingHost::Poll(pc, waitForKey);
  LogNewKeys(pc, before);
}

void KeyLoggingHost::PollMouse(platform::Pc& pc) {
  const int before = pc.keyboard.count;
  ForwardingHost::PollMouse(pc);
  LogNewKeys(pc, before);
}

}  // namespace caelorim::host
