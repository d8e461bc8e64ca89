#include "host/run_deflate.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace caelorim::host {

namespace {

// A code as it goes into the stream: bits first-to-last from the low end, and how many.
struct Code {
  uint32_t bits = 0;
  uint8_t length = 0;
};

constexpr uint32_t Reversed(uint32_t code, int length) {
  uint32_t r = 0;
  for (int i = 0; i < length; ++i) r |= ((code >> i) & 1u) << (length - 1 - i);
  return r;
}

// The fixed literal/length code (symbols 0-287); Huffman codes go out from their top bit.
constexpr std::array<Code, 288> kLiteralCodes = [] {
  std::array<Code, 288> t{};
  for (int s = 0; s < 288; ++s) {
    uint32_t code;
    int length;
    if (s < 144) {
      code = 0x30 + s, length = 8;
    } else if (s < 256) {
      code = 0x190 + (s - 144), length = 9;
    } else if (s < 280) {
      code = s - 256, length = 7;
    } else {
      code = 0xC0 + (s - 280), length = 8;
    }
    t[s] = Code{Reversed(code, length), static_cast<uint8_t>(length)};
  }
  return t;
}();

// A match's length, 3-258: its symbol and extra bits.
constexpr std::array<Code, 259> kLengthCodes = [] {
  constexpr int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  constexpr int kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  std::array<Code, 259> t{};
  for (int length = 3; length <= 258; ++length) {
    int k = 28;
    while (kBase[k] > length) --k;
    const Code symbol = kLiteralCodes[257 + k];
    const auto extra = static_cast<uint32_t>(length - kBase[k]);
    t[length] = Code{symbol.bits | (extra << symbol.length),
                     static_cast<uint8_t>(symbol.length + kExtra[k])};
  }
  return t;
}();

// A distance of 1-32768 in the fixed distance code (five bits) and its extra bits.
constexpr Code DistanceCode(uint32_t distance) {
  uint32_t base = 1;
  int code = 0, extra = 0;
  // Codes 0-3 cover 1-4 without extra bits; from code 4 on, each pair of codes doubles the
  // span and adds an extra bit.
  if (distance <= 4) {
    code = static_cast<int>(distance) - 1;
    base = distance;
  } else {
    extra = 1;
    base = 5;
    code = 4;
    while (distance >= base + (2u << extra)) {
      base += 2u << extra;
      code += 2;
      ++extra;
    }
    if (distance >= base + (1u << extra)) {
      base += 1u << extra;
      ++code;
    }
  }
  return Code{Reversed(static_cast<uint32_t>(code), 5) | ((distance - base) << 5),
              static_cast<uint8_t>(5 + extra)};
}

// Bits into a buffer sized beforehand for the worst case, eight bytes at a time.
class BitWriter {
 public:
  explicit BitWriter(uint8_t* out) : out_(out) {}
  uint8_t* at() const { return out_; }
  void Move(uint8_t* to) { out_ = to; }
  void Put(Code c) {
    pending_ |= static_cast<uint64_t>(c.bits) << count_;
    count_ += c.length;
    if (count_ >= 32) {
      std::memcpy(out_, &pending_, 8);  // little-endian: the first bits in the first byte
      out_ += 4;
      pending_ >>= 32;
      count_ -= 32;
    }
  }
  // Where the stream ends, its last byte padded with zero bits.
  uint8_t* Finish() {
    std::memcpy(out_, &pending_, 8);
    return out_ + (count_ + 7) / 8;
  }

 private:
  uint8_t* out_;
  uint64_t pending_ = 0;
  int count_ = 0;
};

// How many bytes from `at` on equal those `distance` before them, up to `end` and 258.
inline __attribute__((always_inline)) size_t MatchLength(const uint8_t* data, size_t at, size_t end,
                                                         size_t distance) {
  // Most positions between runs match for no more than two bytes: settle those first.
  if (at + 3 > end || data[at] != data[at - distance] || data[at + 1] != data[at + 1 - distance] ||
      data[at + 2] != data[at + 2 - distance]) {
    return 0;
  }
  const size_t limit = std::min(end, at + 258);
  size_t i = at + 3;
#if defined(__SSE2__)
  for (; i + 16 <= limit; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i - distance));
    const auto differ = static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)) & 0xFFFF);
    if (differ != 0) return i + static_cast<size_t>(std::countr_zero(differ)) - at;
  }
#endif
  for (; i + 8 <= limit; i += 8) {
    uint64_t a, b;
    std::memcpy(&a, data + i, 8);
    std::memcpy(&b, data + i - distance, 8);
    if (a != b) break;
  }
  while (i < limit && data[i] == data[i - distance]) ++i;
  return i - at;
}

}  // namespace

std::vector<uint8_t> RunLengthZlib(std::span<const uint8_t> data, size_t rowBytes) {
  // Grown as needed: a chart takes a fraction of its size, and memory never touched costs
  // nothing.
  std::vector<uint8_t> out(data.size() / 4 + 64);
  out[0] = 0x78;  // deflate, 32 KB window
  out[1] = 0x01;  // fastest level; the header is a multiple of 31
  BitWriter bits(out.data() + 2);
  bits.Put(Code{0b011, 3});  // the final block, fixed codes
  const bool rowMatches = rowBytes > 1 && rowBytes <= 32768;
  const Code one = DistanceCode(1);
  const Code row = DistanceCode(rowMatches ? static_cast<uint32_t>(rowBytes) : 1);
  const uint8_t* p = data.data();
  const size_t n = data.size();
  size_t i = 0;
  while (i < n) {
    // Room for one more code and the writer's eight-byte stores, with the trailer at the end.
    if (static_cast<size_t>(out.data() + out.size() - bits.at()) < 32) {
      const size_t used = static_cast<size_t>(bits.at() - out.data());
      out.resize(out.size() * 2);
      bits.Move(out.data() + used);
    }
    const size_t run = i >= 1 ? MatchLength(p, i, n, 1) : 0;
    // A run as long as a match can be needs no other candidate.
    const size_t above =
        rowMatches && i >= rowBytes && run < 258 ? MatchLength(p, i, n, rowBytes) : 0;
    const size_t length = std::max(run, above);
    if (length < 3) {
      bits.Put(kLiteralCodes[p[i]]);
      ++i;
      continue;
    }
    bits.Put(kLengthCodes[length]);
    bits.Put(run >= above ? one : row);
    i += length;
  }
  bits.Put(kLiteralCodes[256]);  // end of block
  uint8_t* end = bits.Finish();
  const uint32_t adler = libdeflate_adler32(1, data.data(), data.size());
  for (int shift = 24; shift >= 0; shift -= 8) *end++ = static_cast<uint8_t>(adler >> shift);
  out.resize(static_cast<size_t>(end - out.data()));
  return out;
}

}  // namespace caelorim::host
