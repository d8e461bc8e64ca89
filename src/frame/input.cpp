/*
 * Reads command keys from the platform keyboard: a first byte of 0 marks an extended key, whose
 * second byte is offset by 256, and letters typed under Caps Lock are flipped back.
 */
#include "frame/input.hpp"

#include "platform/keyboard.hpp"
#include "platform/pc.hpp"

namespace caelorim {

bool CommandKeyWaiting(platform::Pc& pc) {
  return platform::KeyWaiting(pc);
}

uint16_t ReadCommandKey(platform::Pc& pc) {
  uint16_t code = platform::ReadCharNoEcho(pc);
  if (code == 0) code = static_cast<uint16_t>(256 + platform::ReadCharNoEcho(pc));
  if (code >= 65 && code <= 122 && (platform::ShiftStatus(pc) & platform::kCapsLock) != 0) {
    code ^= 0x20;
  }
  return code;
}

}  // namespace caelorim
