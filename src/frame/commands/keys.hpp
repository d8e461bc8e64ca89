/*
 * The command codes that the commands compare against. Extended keys are built from their scan
 * codes at compile time, and plain and Ctrl keys are spelled as their character values. All codes
 * fit in 16 bits: the largest extended code is 256 + 255 = 511.
 */
#pragma once
// Command codes: a key's character (1..255), 256 + scan code for an extended key, and 255
// and 254 for the left and the right mouse button.
#include <cstdint>

namespace caelorim::keys {

// Adds 256 so that every extended key falls in 256..511, above any single-byte character. For
// example, Left (scan 0x4B = 75) becomes 331. Being constexpr, the results can serve as switch
// labels.
inline constexpr uint16_t Extended(uint8_t scan) {
  return static_cast<uint16_t>(256 + scan);
}

// Ctrl and Alt with an arrow have scan codes of their own, so each combination is a separate
// command code rather than a modifier bit.
inline constexpr uint16_t Left = Extended(0x4B);
inline constexpr uint16_t Right = Extended(0x4D);
inline constexpr uint16_t CtrlLeft = Extended(0x73);
inline constexpr uint16_t AltLeft = Extended(0x9B);
inline constexpr uint16_t CtrlRight = Extended(0x74);
inline constexpr uint16_t AltRight = Extended(0x9D);
inline constexpr uint16_t Up = Extended(0x48);
inline constexpr uint16_t Down = Extended(0x50);
inline constexpr uint16_t PgUp = Extended(0x49);
inline constexpr uint16_t PgDn = Extended(0x51);
inline constexpr uint16_t CtrlUp = Extended(0x8D);
inline constexpr uint16_t AltUp = Extended(0x98);
inline constexpr uint16_t CtrlDown = Extended(0x91);
inline constexpr uint16_t AltDown = Extended(0xA0);
inline constexpr uint16_t Home = Extended(0x47);
inline constexpr uint16_t End = Extended(0x4F);
inline constexpr uint16_t ShiftTab = Extended(0x0F);

// Alt with a letter is known here only by its scan code, so these are extended codes and never
// equal the letter's character.
inline constexpr uint16_t AltZ = Extended(0x2C);
inline constexpr uint16_t AltB = Extended(0x30);
inline constexpr uint16_t AltL = Extended(0x26);
inline constexpr uint16_t AltN = Extended(0x31);
inline constexpr uint16_t AltS = Extended(0x1F);
inline constexpr uint16_t AltW = Extended(0x11);
inline constexpr uint16_t AltE = Extended(0x12);
inline constexpr uint16_t AltF = Extended(0x21);
inline constexpr uint16_t AltK = Extended(0x25);
inline constexpr uint16_t AltT = Extended(0x14);
inline constexpr uint16_t AltJ = Extended(0x24);
inline constexpr uint16_t AltA = Extended(0x1E);

// F11 and F12 (0x85, 0x86) do not follow F10 (0x44), so no function key code can be worked out
// from F1 by adding an offset.
inline constexpr uint16_t F1 = Extended(0x3B);
inline constexpr uint16_t F2 = Extended(0x3C);
inline constexpr uint16_t F3 = Extended(0x3D);
inline constexpr uint16_t F4 = Extended(0x3E);
inline constexpr uint16_t F5 = Extended(0x3F);
inline constexpr uint16_t F6 = Extended(0x40);
inline constexpr uint16_t F7 = Extended(0x41);
inline constexpr uint16_t F8 = Extended(0x42);
inline constexpr uint16_t F9 = Extended(0x43);
inline constexpr uint16_t F10 = Extended(0x44);
inline constexpr uint16_t F11 = Extended(0x85);
inline constexpr uint16_t F12 = Extended(0x86);
inline constexpr uint16_t ShiftF1 = Extended(0x54);
inline constexpr uint16_t ShiftF2 = Extended(0x55);
inline constexpr uint16_t ShiftF8 = Extended(0x5B);
inline constexpr uint16_t AltF1 = Extended(0x68);
inline constexpr uint16_t AltF2 = Extended(0x69);
inline constexpr uint16_t AltF3 = Extended(0x6A);
inline constexpr uint16_t AltF4 = Extended(0x6B);
inline constexpr uint16_t AltF5 = Extended(0x6C);
inline constexpr uint16_t AltF6 = Extended(0x6D);
inline constexpr uint16_t AltF7 = Extended(0x6E);
inline constexpr uint16_t AltF8 = Extended(0x6F);
inline constexpr uint16_t AltF10 = Extended(0x71);

// These are the character codes themselves, below 256. A Ctrl letter is the letter's place in the
// alphabet: Ctrl-B is 2 and Ctrl-Z is 0x1A = 26.
inline constexpr uint16_t CtrlB = 0x02;
inline constexpr uint16_t Tab = 0x09;
inline constexpr uint16_t CtrlJ = 0x0A;
inline constexpr uint16_t CtrlK = 0x0B;
inline constexpr uint16_t CtrlL = 0x0C;
inline constexpr uint16_t Enter = 0x0D;
inline constexpr uint16_t CtrlT = 0x14;
inline constexpr uint16_t CtrlZ = 0x1A;
inline constexpr uint16_t Esc = 0x1B;
inline constexpr uint16_t Space = 0x20;

// The buttons take the two highest single-byte values rather than codes in the extended range.
inline constexpr uint16_t LeftButton = 255;
inline constexpr uint16_t RightButton = 254;

}  // namespace caelorim::keys
