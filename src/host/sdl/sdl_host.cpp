#include "host/sdl/sdl_host.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "host/images/screenshot.hpp"
#include "host/input/key_names.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {

namespace {

// The base name of a key that does not type a character, or of any key when Ctrl or Alt
// is held (then no text arrives and the key itself says what was meant).
std::string_view BaseName(SDL_Keycode k) {
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "Enter";
    case SDLK_ESCAPE:
      return "Esc";
    case SDLK_BACKSPACE:
      return "Backspace";
    case SDLK_TAB:
      return "Tab";
    case SDLK_SPACE:
      return "Space";
    case SDLK_HOME:
      return "Home";
    case SDLK_END:
      return "End";
    case SDLK_PAGEUP:
      return "PgUp";
    case SDLK_PAGEDOWN:
      return "PgDn";
    case SDLK_INSERT:
      return "Ins";
    case SDLK_DELETE:
      return "Del";
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_F1:
      return "F1";
    case SDLK_F2:
      return "F2";
    case SDLK_F3:
      return "F3";
    case SDLK_F4:
      return "F4";
    case SDLK_F5:
      return "F5";
    case SDLK_F6:
      return "F6";
    case SDLK_F7:
      return "F7";
    case SDLK_F8:
      return "F8";
    case SDLK_F9:
      return "F9";
    case SDLK_F10:
      return "F10";
    case SDLK_F11:
      return "F11";
    case SDLK_F12:
      return "F12";
    default:
      break;
  }
  return {};
}

// Keys that type a character; with Ctrl or Alt they are named by their unshifted face.
std::string_view CharacterKeyName(SDL_Keycode k) {
  static constexpr std::string_view kFaces = "abcdefghijklmnopqrstuvwxyz0123456789-=[];'`\\,./";
  if (k >= 0 && k < 128) {
    const auto pos = kFaces.find(static_cast<char>(k));
    if (pos != std::string_view::npos) return kFaces.substr(pos, 1);
  }
  return {};
}

uint8_t ShiftFlagsFrom(SDL_Keymod mod) {
  uint8_t f = 0;
  if (mod & KMOD_RSHIFT) f |= platform::kShiftRight;
  if (mod & KMOD_LSHIFT) f |= platform::kShiftLeft;
  if (mod & KMOD_CTRL) f |= platform::kCtrlDown;
  if (mod & KMOD_ALT) f |= platform::kAltDown;
  if (mod & KMOD_NUM) f |= platform::kNumLock;
  if (mod & KMOD_CAPS) f |= platform::kCapsLock;
  return f;
}

}  // namespace

SdlHost::~SdlHost() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (window_ || renderer_) SDL_Quit();
}

bool SdlHost::Open(bool fullscreen, bool mouse, std::string& error) {
  mouse_ = mouse;
  // When the display server does not answer at once, SDL falls back to its invisible
  // off-screen driver; a window there would run unseen, so try the real display again a
  // few times and then report that there is none.
  // A 640x480 picture needs no graphics stack: SDL's software renderer drawing into the
  // window's own shared-memory picture shows the first chart in about a third of the time,
  // and a sixth of the memory, that loading an OpenGL driver costs (docs/PERFORMANCE.md).
  // Without the first hint SDL would back even that picture with an OpenGL texture. Both
  // give way to SDL_FRAMEBUFFER_ACCELERATION and SDL_RENDER_DRIVER set in the environment.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  bool visible = false;
  for (int attempt = 0; attempt < 5 && !visible; ++attempt) {
    if (attempt > 0) SDL_Delay(200);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = SDL_GetError();
      continue;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    visible = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    if (!visible) {
      error = std::string("only the ") + (driver ? driver : "no") + " video driver is available";
      SDL_Quit();
    }
  }
  if (!visible) return false;
  window_ = SDL_CreateWindow("Caelorim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                 (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window_) {
    error = SDL_GetError();
    SDL_Quit();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (fullscreen) GrabSystemKeys(true);
  SDL_ShowCursor(mouse ? SDL_DISABLE : SDL_ENABLE);
  SDL_StartTextInput();
  wakeEvent_ = SDL_RegisterEvents(1);
  return true;
}

void SdlHost::Wake() {
  if (wakeEvent_ == 0 || wakeEvent_ == static_cast<uint32_t>(-1)) return;
  SDL_Event e{};
  e.type = wakeEvent_;
  SDL_PushEvent(&e);
}

// Fullscreen, the program takes the keys a desktop keeps for itself (Alt-F4, Alt-F7, Alt-Tab
// and the like), which are its own commands; in a window the desktop keeps them.
void SdlHost::GrabSystemKeys(bool on) {
  SDL_SetWindowKeyboardGrab(window_, on ? SDL_TRUE : SDL_FALSE);
}

SDL_Rect SdlHost::ScreenRect() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The largest 4:3 rectangle that fits, centred: every mode filled a 4:3 monitor.
  int rw = w, rh = w * 3 / 4;
  if (rh > h) {
    rh = h;
    rw = h * 4 / 3;
  }
  return SDL_Rect{(w - rw) / 2, (h - rh) / 2, rw, rh};
}

void SdlHost::FitScaleToWindow() {
  fitScale_ = true;
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  // The largest whole multiple of the VGA screen the display holds, as the window's size
  // unless it is fullscreen already.
  const int k = std::clamp(std::min(usable.w / 640, usable.h / 480), 1, 8);
  if (k > 1 && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
    SDL_SetWindowSize(window_, k * 640, k * 480);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void SdlHost::AskFittingScale(platform::Pc& pc) {
  if (!fitScale_) return;
  const SDL_Rect r = ScreenRect();
  const ScreenSize s = ScreenSizeOf(pc.video.layout);
  if (s.width <= 0 || s.height <= 0) return;
  pc.video.fine.wanted = std::clamp(std::min(r.w / s.width, r.h / s.height), 1, 8);
}

void SdlHost::Present(platform::Pc& pc, bool force) {
  AskFittingScale(pc);
  const platform::Image* image = screen_.Frame(pc, static_cast<double>(SDL_GetTicks64()), force);
  if (!image) return;
  if (!texture_ || image->width != textureW_ || image->height != textureH_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STREAMING,
                                 image->width, image->height);
    textureW_ = image->width;
    textureH_ = image->height;
  }
  if (!texture_) return;
  SDL_UpdateTexture(texture_, nullptr, image->rgba.data(), image->width * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect dst = ScreenRect();
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void SdlHost::Flush(platform::Pc& pc) {
  if (renderer_) Present(pc, true);
}

void SdlHost::TakeScreenshot(platform::Pc& pc) {
  host::SaveScreenshot(pc, "caelorim-" + std::to_string(++shots_) + ".png");
}

void SdlHost::MovePointer(platform::Pc& pc, int windowX, int windowY) {
  if (!mouse_) return;
  // Window pixels (which may be high-DPI points) to the shown screen's pixels.
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const double sx = ww > 0 ? static_cast<double>(ow) / ww : 1.0;
  const double sy = wh > 0 ? static_cast<double>(oh) / wh : 1.0;
  const SDL_Rect r = ScreenRect();
  const ScreenSize s = ScreenSizeOf(pc.video.layout);
  if (r.w <= 0 || r.h <= 0) return;
  const int x = static_cast<int>((windowX * sx - r.x) * s.width / r.w);
  const int y = static_cast<int>((windowY * sy - r.y) * s.height / r.h);
  int dx = 0, dy = 0;
  pointer_.MickeysTo(x, y, s, dx, dy);
  if (dx || dy) platform::MouseMove(pc, dx, dy);
}

void SdlHost::PointerPlaced(platform::Pc& pc, int x, int y) {
  const ScreenSize s = ScreenSizeOf(pc.video.layout);
  pointer_.Place(x + pc.mouse.mickeysX, y + pc.mouse.mickeysY, s);
  // Only a pointer over the window is ours to move; one elsewhere takes the cross back to
  // it when it comes in, as the move from the tracked place.
  if (!mouse_ || SDL_GetMouseFocus() != window_) return;
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const SDL_Rect r = ScreenRect();
  if (ow <= 0 || oh <= 0 || r.w <= 0 || r.h <= 0) return;
  // The first output pixel that MovePointer maps back onto the pixel, so that the motion
  // event of the warp moves the program's pointer by nothing.
  const int ox = r.x + (pointer_.x() * r.w + s.width - 1) / s.width;
  const int oy = r.y + (pointer_.y() * r.h + s.height - 1) / s.height;
  SDL_WarpMouseInWindow(window_, (ox * ww + ow - 1) / ow, (oy * wh + oh - 1) / oh);
}

void SdlHost::HandleKeyDown(platform::Pc& pc, const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  const SDL_Keymod mod = static_cast<SDL_Keymod>(key.keysym.mod);
  platform::SetShiftFlags(pc, ShiftFlagsFrom(mod));
  const bool alt = (mod & KMOD_LALT) != 0 || ((mod & KMOD_RALT) && !(mod & KMOD_CTRL));
  const bool ctrl = (mod & KMOD_CTRL) != 0 && !(mod & KMOD_RALT);
  if (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    GrabSystemKeys(!full);
    Present(pc, true);
    return;
  }
  if (sym == SDLK_PRINTSCREEN) {
    TakeScreenshot(pc);
    return;
  }
  const Modifier m = alt    ? Modifier::Alt
                     : ctrl ? Modifier::Ctrl
                            : ((mod & KMOD_SHIFT) ? Modifier::Shift : Modifier::None);
  std::string_view base = BaseName(sym);
  if (base.empty() && (alt || ctrl)) base = CharacterKeyName(sym);
  if (base.empty()) return;  // a character key: its text event carries it
  if (const auto code = KeyFromBase(base, m)) PushKey(pc, code->character, code->scan);
}

void SdlHost::HandleText(platform::Pc& pc, const char* text) {
  const SDL_Keymod mod = SDL_GetModState();
  if ((mod & KMOD_CTRL) && !(mod & KMOD_RALT)) return;  // taken from the key event
  if (mod & KMOD_LALT) return;
  for (const char* c = text; *c; ++c) {
    if (*c == ' ' || static_cast<unsigned char>(*c) >= 128) continue;
    const auto key = KeyForCharacter(*c);
    if (!key) continue;
    const auto code = KeyFromBase(key->base, key->shifted ? Modifier::Shift : Modifier::None);
    // The text already has Caps Lock applied, as the BIOS gives it.
    if (code) platform::PushKey(pc, static_cast<uint8_t>(*c), code->scan);
  }
}

void SdlHost::HandleEvent(platform::Pc& pc, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quitting_ = true;
      platform::RequestBreak(pc);
      break;
    case SDL_KEYDOWN:
      HandleKeyDown(pc, e.key);
      break;
    case SDL_KEYUP:
      platform::SetShiftFlags(pc, ShiftFlagsFrom(static_cast<SDL_Keymod>(e.key.keysym.mod)));
      break;
    case SDL_TEXTINPUT:
      HandleText(pc, e.text.text);
      break;
    case SDL_MOUSEMOTION:
      MovePointer(pc, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (!mouse_) break;
      MovePointer(pc, e.button.x, e.button.y);
      // From the event itself: SDL's own button state is already past any release queued
      // behind this press.
      const uint16_t button = e.button.button == SDL_BUTTON_LEFT    ? platform::kLeftButton
                              : e.button.button == SDL_BUTTON_RIGHT ? platform::kRightButton
                                                                    : 0;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        buttons_ |= button;
      } else {
        buttons_ &= static_cast<uint16_t>(~button);
      }
      platform::MouseSetButtons(pc, buttons_);
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Present(pc, true);
      }
      break;
    default:
      break;
  }
}

bool SdlHost::TakeEvents(platform::Pc& pc) {
  SDL_Event e;
  bool any = false;
  while (SDL_PollEvent(&e)) {
    HandleEvent(pc, e);
    any = true;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
      pressHeld_ = true;
      break;
    }
  }
  return any;
}

void SdlHost::PollMouse(platform::Pc& pc) {
  if (!pressHeld_) TakeEvents(pc);
}

void SdlHost::Poll(platform::Pc& pc, bool waitForKey) {
  SDL_Event e;
  const bool atPassStart = betweenPasses_;
  betweenPasses_ = false;
  pressHeld_ = false;
  bool any = TakeEvents(pc);
  Present(pc, false);
  if (quitting_) {
    if (waitForKey && pc.keyboard.count == 0) platform::PushKey(pc, 0x1B, 0x01);
    return;
  }
  // A break ends any wait: the keyboard BIOS takes it up as soon as it gets control back.
  if (platform::BreakRequested(pc)) return;
  // Inside a command nothing is waited for: a print looks for a key before each of its 800
  // raster rows, and a frame's wait at each made it a minute long, long enough for the
  // user's next key to stop it and be thrown away.
  if (!atPassStart && !waitForKey) return;
  // Nothing came in: sleep until an event arrives or it is time for the next frame, so a
  // running program is paced to the display; once the screen has stood still for a while
  // the sleeps grow longer, so an idle program costs next to nothing.
  while (!any || (waitForKey && pc.keyboard.count == 0)) {
    if (SDL_WaitEventTimeout(&e, screen_.NextWaitMs())) {
      screen_.InputArrived();
      HandleEvent(pc, e);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        pressHeld_ = true;
      } else {
        TakeEvents(pc);
      }
    }
    Present(pc, !any && waitForKey);
    any = true;
    if (quitting_) {
      if (waitForKey && pc.keyboard.count == 0) platform::PushKey(pc, 0x1B, 0x01);
      return;
    }
    if (platform::BreakRequested(pc)) return;
  }
}

}  // namespace caelorim::host
