#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/presented_screen.hpp"
#include "host/screen_size.hpp"
#include "host/window_host.hpp"

namespace caelorim::host {

// The program in a desktop window: the current mode's screen shown at 4:3 as a monitor of
// the time showed it, keys turned into PC keyboard codes, the system pointer driving the
// program's own pointer, and no busy waiting while the program has nothing to do.
class SdlHost : public WindowHost {
 public:
  SdlHost() = default;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;
  ~SdlHost() override;

  // Opens the window; false (with SDL's reason in `error`) when there is no display.
  bool Open(bool fullscreen, bool mouse, std::string& error);

  // Between commands it waits for the next event or frame, pacing the program to the
  // display; a look for a key from inside a command (a print, between its lines) only takes
  // what has arrived.
  void Poll(platform::Pc& pc, bool waitForKey) override;
  void TimeSliceReleased(platform::Pc&) override { betweenPasses_ = true; }
  // The pointer is refreshed every pass: take what has arrived, but never wait here.
  void PollMouse(platform::Pc& pc) override;
  // The system pointer goes where the program put its own, so the two stay together.
  void PointerPlaced(platform::Pc& pc, int x, int y) override;

  void Wake() override;

  void Flush(platform::Pc& pc) override;
  void FitScaleToWindow() override;

 private:
  // With the scale fitted to the window: the scale the shown rectangle holds, asked for.
  void AskFittingScale(platform::Pc& pc);
  // False when nothing had arrived. Stops after a button press and holds it until the next
  // look for a key: the program reads the buttons several times a pass and acts on the
  // last, so a quick click's release must wait for the next pass.
  bool TakeEvents(platform::Pc& pc);
  void HandleEvent(platform::Pc& pc, const SDL_Event& e);
  void HandleKeyDown(platform::Pc& pc, const SDL_KeyboardEvent& key);
  void HandleText(platform::Pc& pc, const char* text);
  void MovePointer(platform::Pc& pc, int windowX, int windowY);
  void Present(platform::Pc& pc, bool force);
  SDL_Rect ScreenRect() const;
  void GrabSystemKeys(bool on);
  void TakeScreenshot(platform::Pc& pc);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  PresentedScreen screen_;
  bool mouse_ = true;
  uint16_t buttons_ = 0;
  bool pressHeld_ = false;
  bool quitting_ = false;
  bool betweenPasses_ = true;  // from the end of a pass to the first look for a key after it
  uint32_t wakeEvent_ = 0;     // our own event type, only ever sent to end a wait
  int shots_ = 0;
  bool fitScale_ = false;
  PointerTracker pointer_;
};

}  // namespace caelorim::host
