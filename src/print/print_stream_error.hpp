#pragma once
// What a printer-stream decoder throws when it meets something it does not understand.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace caelorim {

struct PrintStreamError {
  size_t offset;  // of the byte where the stream stops making sense
  std::string message;
};

inline std::string HexByte(uint8_t b) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", b);
  return text;
}

}  // namespace caelorim
