#pragma once
// A program and a virtual PC with nothing attached: keys go straight into the keyboard
// buffer and one Dispatch call is one pass of the main loop's first step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/compute_view.hpp"
#include "frame/dispatcher.hpp"
#include "frame/program.hpp"
#include "host/input/key_names.hpp"
#include "platform/keyboard.hpp"
#include "platform/pc.hpp"
#include "render/canvas.hpp"

namespace caelorim::testing {

inline platform::PcOptions OptionsFor(platform::CardType card) {
  platform::PcOptions o;
  o.card = card;
  return o;
}

struct Harness {
  platform::Pc pc;
  Program p;
  std::vector<uint8_t> planes = std::vector<uint8_t>(kCanvasBytes);

  explicit Harness(DisplayKind kind = DisplayKind::Vga,
                   platform::CardType card = platform::CardType::Vga)
      : pc(OptionsFor(card)) {
    p.canvas.bytes = planes.data();
    p.display.Kind = kind;
    p.geometry = SetScreenGeometry(kind);
    SelectColour(p.pen, p.canvas, p.settings.TextColour);
  }

  // A command code into the keyboard buffer as the BIOS would hold it.
  void PushCode(uint16_t code) {
    if (code >= 256) {
      platform::PushKey(pc, 0, static_cast<uint8_t>(code - 256));
    } else {
      platform::PushKey(pc, static_cast<uint8_t>(code), 0);
    }
  }

  void PushName(std::string_view name) {
    const auto key = host::KeyFromName(name);
    ASSERT_TRUE(key.has_value()) << name;
    platform::PushKey(pc, key->character, key->scan);
  }

  // Press: the key, then one dispatcher call.
  void Press(uint16_t code) {
    PushCode(code);
    Dispatch(p, pc);
  }
  void PressName(std::string_view name) {
    PushName(name);
    Dispatch(p, pc);
  }
  void Idle() { Dispatch(p, pc); }

  // Presses the keys one by one with TURBO running on an unrelated key, so that a command
  // that reaches a limit and ends TURBO shows it. (Home and End end TURBO themselves; it is
  // switched on again before the next key.)
  void PressWithTurbo(const std::vector<const char*>& keys) {
    p.settings.TurboKey = 'g';
    for (const char* key : keys) {
      p.settings.TurboOn = 1;
      PressName(key);
    }
  }

  // The observer at a latitude, a longitude (west positive) and a zone (hours added to give
  // universal time) at `when`, and the view worked out for them.
  void ObserveFrom(float latitude, float longitude, float timeZone, SkyTime when) {
    p.live.Latitude = latitude;
    p.live.Longitude = longitude;
    p.live.TimeZone = timeZone;
    p.time = when;
    RecomputeView();
  }

  // The frame, the axes and the words all worked out again, as after a change of place.
  void RecomputeView() {
    p.flags.FrameDirty = 1;
    p.flags.ViewUpdateLevel = 2;
    ComputeView(p);
  }

  // How many canvas pixels hold the colour.
  int CountColour(int colour) const {
    int n = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) n += PixelColour(p.canvas, x, y) == colour ? 1 : 0;
    return n;
  }
};

}  // namespace caelorim::testing
