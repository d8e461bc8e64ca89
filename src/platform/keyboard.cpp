/*
 * Keeps keystrokes in a 16-entry ring that the host fills and the program empties. The program
 * asks the host for more only when the ring is empty, and ReadCharNoEcho splits an extended key
 * into the two reads DOS gives.
 */
#include "platform/keyboard.hpp"

#include "platform/host.hpp"
#include "platform/pc.hpp"

namespace caelorim::platform {

namespace {

constexpr uint16_t kEscape = 0x011B;

uint16_t TakeKey(Keyboard& k) {
  const uint16_t key = k.ring[k.head];
  // Wraps at the capacity: a head of 15 moves to 0.
  k.head = static_cast<uint8_t>((k.head + 1) % kKeyBufferCapacity);
  --k.count;
  return key;
}

}  // namespace

bool PushKey(Pc& pc, uint8_t character, uint8_t scan) {
  Keyboard& k = pc.keyboard;
  if (k.count >= kKeyBufferCapacity) return false;
  // Writes to the slot after the last key; with head 14 and count 3 that is slot 1.
  k.ring[(k.head + k.count) % kKeyBufferCapacity] = static_cast<uint16_t>((scan << 8) | character);
  ++k.count;
  return true;
}

void SetShiftFlags(Pc& pc, uint8_t flags) {
  pc.keyboard.shiftFlags = flags;
}

bool KeyWaiting(Pc& pc) {
  CheckBreak(pc);
  // Half of an extended key is still owed, so the next read returns at once.
  if (pc.keyboard.scanPending) return true;
  if (pc.keyboard.count == 0 && pc.host != nullptr) {
    pc.host->Poll(pc, false);
    CheckBreak(pc);
  }
  return pc.keyboard.count != 0;
}

uint16_t ReadKey(Pc& pc) {
  CheckBreak(pc);
  if (pc.keyboard.count == 0 && pc.host != nullptr) {
    pc.host->Poll(pc, true);
    CheckBreak(pc);
  }
  // Nothing arrived from the host, so Esc is returned and a waiting program does not hang.
  if (pc.keyboard.count == 0) return kEscape;
  return TakeKey(pc.keyboard);
}

uint8_t ShiftStatus(Pc& pc) {
  CheckBreak(pc);
  return pc.keyboard.shiftFlags;
}

uint8_t ReadCharNoEcho(Pc& pc) {
  CheckBreak(pc);
  Keyboard& k = pc.keyboard;
  if (k.scanPending) {
    k.scanPending = false;
    return k.pendingScan;
  }
  const uint16_t key = ReadKey(pc);
  const uint8_t character = static_cast<uint8_t>(key & 0xFF);
  // The grey keys of a 101-key keyboard come with E0h; DOS hands them over as extended.
  if (character == 0 || character == 0xE0) {
    // E0h with scan code 0 is the plain character 224, returned as it is.
    if (character == 0xE0 && (key >> 8) == 0) return character;
    k.scanPending = true;
    k.pendingScan = static_cast<uint8_t>(key >> 8);
    return 0;
  }
  return character;
}

}  // namespace caelorim::platform
