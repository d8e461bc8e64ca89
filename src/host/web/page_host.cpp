#include "host/web/page_host.hpp"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/input/key_names.hpp"
#include "host/web/browser_keys.hpp"
#include "platform/pc.hpp"

// The page's side (web/page.js) keeps the events and the canvas; these reach it.
// clang-format off
EM_JS(int, caelorim_next_event, (char* buffer, int size), {
  const e = Module.caelorimEvents.shift();
  if (e === undefined) return 0;
  stringToUTF8(e, buffer, size);
  return 1;
});
EM_JS(void, caelorim_show, (const uint8_t* rgba, int width, int height), {
  Module.caelorimShow(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, caelorim_pass_ended, (int passes, int scriptDone), {
  Module.caelorimPassEnded(passes, scriptDone !== 0);
});
// clang-format on

namespace caelorim::host {

namespace {

constexpr double kBusyTurnMs = 50;  // how long a busy command runs before the browser's turn

std::vector<std::string_view> Words(std::string_view s, size_t count) {
  std::vector<std::string_view> out;
  while (out.size() + 1 < count) {
    const auto space = s.find(' ');
    if (space == std::string_view::npos) break;
    out.push_back(s.substr(0, space));
    s.remove_prefix(space + 1);
  }
  out.push_back(s);
  return out;
}

int ToInt(std::string_view s) {
  return std::atoi(std::string(s).c_str());
}

}  // namespace

void PageHost::Present(platform::Pc& pc, bool force) {
  const platform::Image* image = screen_.Frame(pc, emscripten_get_now(), force);
  if (!image) return;
  frame_.resize(image->rgba.size() * 4);
  for (size_t i = 0; i < image->rgba.size(); ++i) {
    const uint32_t p = image->rgba[i];
    frame_[i * 4 + 0] = static_cast<uint8_t>(p >> 24);
    frame_[i * 4 + 1] = static_cast<uint8_t>(p >> 16);
    frame_[i * 4 + 2] = static_cast<uint8_t>(p >> 8);
    frame_[i * 4 + 3] = 255;
  }
  caelorim_show(frame_.data(), image->width, image->height);
}

void PageHost::HandleEvent(platform::Pc& pc, const char* event) {
  const std::string_view e(event);
  if (e == "q") {  // the page is going away
    platform::RequestBreak(pc);
    return;
  }
  if (e.size() < 2) return;
  switch (e[0]) {
    case 'k': {  // k MODS CODE KEY: a keydown; MODS is shift 1, ctrl 2, alt 4, AltGr 8
      const auto w = Words(e.substr(2), 3);
      if (w.size() < 3) return;
      const int m = ToInt(w[0]);
      const auto key = KeyFromBrowser(
          w[1], w[2], BrowserModifiers{(m & 1) != 0, (m & 2) != 0, (m & 4) != 0, (m & 8) != 0});
      if (key) platform::PushKey(pc, key->character, key->scan);
      break;
    }
    case 's':  // s FLAGS: the BIOS shift-status byte
      platform::SetShiftFlags(pc, static_cast<uint8_t>(ToInt(e.substr(2))));
      break;
    case 'n':  // n NAME: a key by its name, from the page's key strip
      if (const auto key = KeyFromName(e.substr(2))) {
        platform::PushKey(pc, key->character, key->scan);
      }
      break;
    case 'm': {  // m X Y: the pointer over the screen's pixel (X, Y)
      const auto w = Words(e.substr(2), 2);
      if (w.size() < 2) return;
      int dx = 0, dy = 0;
      // A screen drawn K times finer shows K page pixels for each of the screen's.
      const ScreenSize s = ScreenSizeOf(pc.video.layout);
      const int shown = screen_.shown().width;
      const int k = s.width > 0 && shown > s.width ? shown / s.width : 1;
      player_.pointer.MickeysTo(ToInt(w[0]) / k, ToInt(w[1]) / k, s, dx, dy);
      if (dx || dy) platform::MouseMove(pc, dx, dy);
      break;
    }
    case 'b':  // b BUTTONS: left 1, right 2
      platform::MouseSetButtons(pc, static_cast<uint16_t>(ToInt(e.substr(2))));
      break;
    default:
      break;
  }
}

bool PageHost::TakeEvents(platform::Pc& pc) {
  char buffer[256];
  bool any = false;
  while (!buttonHeld_ && caelorim_next_event(buffer, sizeof buffer)) {
    HandleEvent(pc, buffer);
    any = true;
    // The program looks at the mouse several times a pass and acts on the buttons only at
    // the pass's command, so a press is held there until the pass ends: the release of a
    // quick click, often already queued behind it, must not hide the press.
    if (buffer[0] == 'b' && buffer[2] != '0') buttonHeld_ = true;
  }
  return any;
}

void PageHost::PointerPlaced(platform::Pc& pc, int x, int y) {
  player_.PointerPlaced(pc, x, y);
}

void PageHost::TimeSliceReleased(platform::Pc&) {
  buttonHeld_ = false;
  lookedThisPass_ = false;
  if (player_.idlePasses > 0) --player_.idlePasses;
  ++passes_;
  caelorim_pass_ended(static_cast<int>(passes_), next_ >= steps_.size() && player_.idlePasses == 0);
}

// The steps run as the headless host runs them, so that a chart given by its address is
// the same chart, pixel for pixel.
bool PageHost::PollScript(platform::Pc& pc, bool waitForKey, bool atPassStart) {
  if (!player_.StepDue(pc, waitForKey, atPassStart)) return true;
  // A page saves its screen from its own button: shot steps do nothing here.
  while (next_ < steps_.size()) {
    if (player_.Play(pc, steps_[next_++], waitForKey)) return true;
  }
  return false;
}

void PageHost::PollMouse(platform::Pc& pc) {
  if (next_ < steps_.size() || player_.idlePasses > 0) return;
  TakeEvents(pc);
}

void PageHost::GiveTurnWhileBusy() {
  const double now = emscripten_get_now();
  if (now - lastTurnMs_ < kBusyTurnMs) return;
  emscripten_sleep(0);
  lastTurnMs_ = emscripten_get_now();
}

void PageHost::Poll(platform::Pc& pc, bool waitForKey) {
  // A pass looks once for its next command; a later look that does not wait comes from a
  // command at work watching for a key that stops it (a print looks once a row). Pacing
  // such a look to the display's frames made a print wait a frame a row: seconds for a
  // dot-matrix print, more than a minute for a laser page.
  const bool atPassStart = !lookedThisPass_;
  const bool commandAtWork = !atPassStart && !waitForKey;
  lookedThisPass_ = true;
  player_.ReleaseClick(pc);
  if ((next_ < steps_.size() || player_.idlePasses > 0) &&
      PollScript(pc, waitForKey, atPassStart)) {
    Present(pc, false);
    // Let the page draw and breathe now and then while a long script runs.
    if (passes_ % 8 == 0) emscripten_sleep(0);
    return;
  }
  // A key waited for comes inside the pass's command, after its press was acted on.
  if (waitForKey) buttonHeld_ = false;
  bool any = TakeEvents(pc);
  Present(pc, false);
  if (buttonHeld_) return;
  // A break ends any wait, as in the window: the keyboard BIOS takes it up as soon as it
  // gets control back.
  if (platform::BreakRequested(pc)) return;
  if (commandAtWork) {
    GiveTurnWhileBusy();
    return;
  }
  // Nothing came in: give the browser its turn until an event arrives or it is time for the
  // next frame; once the screen has stood still for a while the waits grow longer.
  while (!any || (waitForKey && pc.keyboard.count == 0)) {
    emscripten_sleep(static_cast<unsigned>(screen_.NextWaitMs()));
    if (TakeEvents(pc)) screen_.InputArrived();
    Present(pc, !any && waitForKey);
    any = true;
    if (platform::BreakRequested(pc)) return;
  }
}

}  // namespace caelorim::host
