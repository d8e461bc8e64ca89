#pragma once
// A program and a virtual PC with nothing attached: keys go straight into the keyboard
// buffer and one Dispatch call is one pass of the main loop's first step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/dispatcher.hpp"
#include "frame/program.hpp"
#include "host/key_names.hpp"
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
};

}  // namespace caelorim::testing
