#pragma once
#include "host/host.hpp"

namespace caelorim::host {

// The base of every host that wraps another: each call goes on to the wrapped host unless a
// wrapper overrides it (and then calls the base). A wrapper that dropped a call would starve
// the wrapped host of something it counts on, such as the end of a main-loop pass.
class ForwardingHost : public Host {
 public:
  explicit ForwardingHost(Host& inner) : inner_(inner) {}

  void Poll(platform::Pc& pc, bool waitForKey) override { inner_.Poll(pc, waitForKey); }
  void PollMouse(platform::Pc& pc) override { inner_.PollMouse(pc); }
  void TimeSliceReleased(platform::Pc& pc) override { inner_.TimeSliceReleased(pc); }
  void PointerPlaced(platform::Pc& pc, int x, int y) override { inner_.PointerPlaced(pc, x, y); }
  void Warn(const std::string& message) override { inner_.Warn(message); }

 private:
  Host& inner_;
};

}  // namespace caelorim::host
