/*
 * Exported C entry that opens an SdlHost window and hands the caller ownership; null, with `error`
 * filled, when opening fails.
 */
#include <memory>

#include "host/sdl/sdl_host.hpp"
#include "host/window_host.hpp"

extern "C" __attribute__((visibility("default"))) caelorim::host::WindowHost* caelorim_open_window(
    bool fullscreen, bool mouse, std::string* error) {
  auto window = std::make_unique<caelorim::host::SdlHost>();
  if (!window->Open(fullscreen, mouse, *error)) return nullptr;
  return window.release();
}
