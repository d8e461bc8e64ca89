#include "host/images/run_deflate.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <queue>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace caelorim::host {

namespace {

// A code as it goes into the stream: bits first-to-last from the low end, and how many.
// Codes may be joined into one (at most 48 bits) for the writer to put in a single step.
struct Code {
  uint64_t bits = 0;
  uint8_t length = 0;
  void Append(uint64_t more, int moreLength) {
    bits |= more << length;
    length = static_cast<uint8_t>(length + moreLength);
  }
};

constexpr uint32_t Reversed(uint32_t code, int length) {
  uint32_t r = 0;
  for (int i = 0; i < length; ++i) r |= ((code >> i) & 1u) << (length - 1 - i);
  return r;
}

// A match's length, 3-258, as its length symbol (257-285) and that symbol's extra bits.
struct LengthSymbol {
  uint16_t symbol = 0;
  uint8_t extraBits = 0;
  uint16_t extra = 0;
};
constexpr std::array<LengthSymbol, 259> kLengthSymbols = [] {
  constexpr int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  constexpr int kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  std::array<LengthSymbol, 259> t{};
  for (int length = 3; length <= 258; ++length) {
    int k = 28;
    while (kBase[k] > length) --k;
    t[length] = LengthSymbol{static_cast<uint16_t>(257 + k), static_cast<uint8_t>(kExtra[k]),
                             static_cast<uint16_t>(length - kBase[k])};
  }
  return t;
}();

// A distance of 1-32768 as its symbol (0-29) and extra bits: symbols 0-3 are 1-4 exactly;
// from symbol 4 on, each pair of symbols doubles the span and takes one more extra bit.
struct DistanceSymbol {
  uint8_t symbol = 0;
  uint8_t extraBits = 0;
  uint16_t extra = 0;
};
constexpr DistanceSymbol DistanceSymbolOf(uint32_t distance) {
  if (distance <= 4) return DistanceSymbol{static_cast<uint8_t>(distance - 1), 0, 0};
  uint32_t base = 5;
  int symbol = 4, extraBits = 1;
  while (distance >= base + (2u << extraBits)) {
    base += 2u << extraBits;
    symbol += 2;
    ++extraBits;
  }
  if (distance >= base + (1u << extraBits)) {
    base += 1u << extraBits;
    ++symbol;
  }
  return DistanceSymbol{static_cast<uint8_t>(symbol), static_cast<uint8_t>(extraBits),
                        static_cast<uint16_t>(distance - base)};
}

// Code lengths of at most maxLength bits for the symbols' frequencies (none for a symbol
// never used). A Huffman tree too deep for the limit is built again from flatter counts.
std::vector<uint8_t> CodeLengths(std::vector<uint32_t> frequencies, int maxLength) {
  const int n = static_cast<int>(frequencies.size());
  while (true) {
    using Node = std::pair<uint64_t, int>;  // weight, node (leaves first, then joins)
    std::priority_queue<Node, std::vector<Node>, std::greater<Node>> queue;
    for (int i = 0; i < n; ++i) {
      if (frequencies[i] > 0) queue.push({frequencies[i], i});
    }
    std::vector<int> parent(2 * static_cast<size_t>(n), -1);
    int next = n;
    while (queue.size() > 1) {
      const Node a = queue.top();
      queue.pop();
      const Node b = queue.top();
      queue.pop();
      parent[a.second] = parent[b.second] = next;
      queue.push({a.first + b.first, next++});
    }
    std::vector<uint8_t> lengths(n, 0);
    bool fits = true;
    for (int i = 0; i < n; ++i) {
      if (frequencies[i] == 0) continue;
      int depth = 0;
      for (int at = i; parent[at] >= 0; at = parent[at]) ++depth;
      lengths[i] = static_cast<uint8_t>(std::max(depth, 1));
      fits = fits && depth <= maxLength;
    }
    if (fits) return lengths;
    for (uint32_t& f : frequencies) f = (f + 1) / 2;
  }
}

// The canonical codes for those lengths, bit-reversed for the stream.
std::vector<Code> CanonicalCodes(const std::vector<uint8_t>& lengths) {
  int count[16] = {};
  for (const uint8_t l : lengths) ++count[l];
  count[0] = 0;
  uint32_t next[16] = {};
  uint32_t code = 0;
  for (int bits = 1; bits < 16; ++bits) {
    code = (code + static_cast<uint32_t>(count[bits - 1])) << 1;
    next[bits] = code;
  }
  std::vector<Code> codes(lengths.size());
  for (size_t i = 0; i < lengths.size(); ++i) {
    if (lengths[i] != 0) codes[i] = Code{Reversed(next[lengths[i]]++, lengths[i]), lengths[i]};
  }
  return codes;
}

// A code needs two symbols to be complete: an alphabet with fewer in use gets unused ones.
void AtLeastTwo(std::vector<uint32_t>& frequencies) {
  int used = 0;
  for (const uint32_t f : frequencies) used += f > 0 ? 1 : 0;
  for (size_t i = 0; used < 2 && i < frequencies.size(); ++i) {
    if (frequencies[i] == 0) {
      frequencies[i] = 1;
      ++used;
    }
  }
}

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

// The parse, greedy, taking the longer of the two matches. A token is a literal byte
// (0-255), a match one byte back (256 + length - 3) or one row back (512 + length - 3).
constexpr int kTokenKinds = 768;
struct Parse {
  std::unique_ptr<uint16_t[]> tokens;
  size_t count = 0;
  std::array<uint32_t, kTokenKinds> kinds{};  // how often each token occurs
};

Parse ParseRunsAndRows(std::span<const uint8_t> data, size_t rowBytes) {
  Parse parse;
  // At most one token a byte; left uninitialised, so only what the parse writes is touched.
  parse.tokens = std::make_unique_for_overwrite<uint16_t[]>(data.size() + 1);
  const uint8_t* p = data.data();
  const size_t n = data.size();
  for (size_t i = 0; i < n;) {
    const size_t run = i >= 1 ? MatchLength(p, i, n, 1) : 0;
    // A run as long as a match can be needs no other candidate.
    const size_t above =
        rowBytes > 0 && i >= rowBytes && run < 258 ? MatchLength(p, i, n, rowBytes) : 0;
    const size_t length = std::max(run, above);
    const size_t token = length < 3 ? p[i] : (above > run ? 512 : 256) + length - 3;
    parse.tokens[parse.count++] = static_cast<uint16_t>(token);
    ++parse.kinds[token];
    i += length < 3 ? 1 : length;
  }
  return parse;
}

}  // namespace

std::vector<uint8_t> RunLengthZlib(std::span<const uint8_t> data, size_t rowBytes) {
  const bool rowMatches = rowBytes > 1 && rowBytes <= 32768;
  const DistanceSymbol one = DistanceSymbolOf(1);
  const DistanceSymbol row = DistanceSymbolOf(rowMatches ? static_cast<uint32_t>(rowBytes) : 1);

  const Parse parse = ParseRunsAndRows(data, rowMatches ? rowBytes : 0);
  const auto& counts = parse.kinds;
  std::vector<uint32_t> literalFrequencies(286, 0), distanceFrequencies(30, 0);
  for (int t = 0; t < 256; ++t) literalFrequencies[t] = counts[t];
  for (int t = 256; t < kTokenKinds; ++t) {
    literalFrequencies[kLengthSymbols[(t & 255) + 3].symbol] += counts[t];
    distanceFrequencies[(t >= 512 ? row : one).symbol] += counts[t];
  }
  literalFrequencies[256] = 1;  // end of block
  AtLeastTwo(literalFrequencies);
  AtLeastTwo(distanceFrequencies);
  const std::vector<uint8_t> literalLengths = CodeLengths(literalFrequencies, 15);
  const std::vector<uint8_t> distanceLengths = CodeLengths(distanceFrequencies, 15);
  const std::vector<Code> literalCodes = CanonicalCodes(literalLengths);
  const std::vector<Code> distanceCodes = CanonicalCodes(distanceLengths);

  // The two codes' lengths, sent one by one in a code of their own.
  int literalCount = 286, distanceCount = 30;
  while (literalCount > 257 && literalLengths[literalCount - 1] == 0) --literalCount;
  while (distanceCount > 1 && distanceLengths[distanceCount - 1] == 0) --distanceCount;
  std::vector<uint8_t> lengthSequence(literalLengths.begin(),
                                      literalLengths.begin() + literalCount);
  lengthSequence.insert(lengthSequence.end(), distanceLengths.begin(),
                        distanceLengths.begin() + distanceCount);
  std::vector<uint32_t> lengthFrequencies(19, 0);
  for (const uint8_t l : lengthSequence) ++lengthFrequencies[l];
  AtLeastTwo(lengthFrequencies);
  const std::vector<uint8_t> lengthLengths = CodeLengths(lengthFrequencies, 7);
  const std::vector<Code> lengthCodes = CanonicalCodes(lengthLengths);
  static constexpr int kLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                           11, 4,  12, 3, 13, 2, 14, 1, 15};
  int lengthCodeCount = 19;
  while (lengthCodeCount > 4 && lengthLengths[kLengthOrder[lengthCodeCount - 1]] == 0) {
    --lengthCodeCount;
  }

  // Grown as needed: a chart takes a fraction of its size, and memory never touched costs
  // nothing. The writer's state stays in locals: a store through a byte pointer may alias
  // anything, and fields of an object would be read back from memory after every code.
  std::vector<uint8_t> out(data.size() / 4 + 256);
  out[0] = 0x78;  // deflate, 32 KB window
  out[1] = 0x01;  // fastest level; the header is a multiple of 31
  uint8_t* at = out.data() + 2;
  uint8_t* roomEnd = out.data() + out.size() - 32;
  uint64_t pending = 0;
  int count = 0;
  // Up to 48 bits onto fewer than 8 pending: always store a word, then move on by the
  // whole bytes in it; no branch on the code.
  const auto put = [&](const Code& c) {
    pending |= c.bits << count;
    count += c.length;
    std::memcpy(at, &pending, 8);  // little-endian: the first bits in the first byte
    at += count >> 3;
    pending >>= count & ~7;
    count &= 7;
  };
  const auto room = [&] {
    // Room for the next codes and the eight-byte stores, with the trailer at the end.
    if (at >= roomEnd) {
      const size_t used = static_cast<size_t>(at - out.data());
      out.resize(out.size() * 2);
      at = out.data() + used;
      roomEnd = out.data() + out.size() - 32;
    }
  };
  put(Code{0b101, 3});  // the final block, codes of its own
  put(Code{static_cast<uint32_t>(literalCount - 257), 5});
  put(Code{static_cast<uint32_t>(distanceCount - 1), 5});
  put(Code{static_cast<uint32_t>(lengthCodeCount - 4), 4});
  for (int k = 0; k < lengthCodeCount; ++k) {
    room();
    put(Code{lengthLengths[kLengthOrder[k]], 3});
  }
  for (const uint8_t l : lengthSequence) {
    room();
    put(lengthCodes[l]);
  }
  // Every kind of token as one code: a match's length code, extra bits, distance code and
  // extra bits together (at most 48 bits), so that the loop below has no branch.
  std::array<Code, kTokenKinds> tokenCodes{};
  for (int t = 0; t < 256; ++t) tokenCodes[t] = literalCodes[t];
  for (int t = 256; t < kTokenKinds; ++t) {
    const LengthSymbol& length = kLengthSymbols[(t & 255) + 3];
    const DistanceSymbol& distance = t >= 512 ? row : one;
    Code c = literalCodes[length.symbol];
    c.Append(length.extra, length.extraBits);
    c.Append(distanceCodes[distance.symbol].bits, distanceCodes[distance.symbol].length);
    c.Append(distance.extra, distance.extraBits);
    tokenCodes[t] = c;
  }
  for (size_t k = 0; k < parse.count; ++k) {
    room();
    put(tokenCodes[parse.tokens[k]]);
  }
  room();
  put(literalCodes[256]);  // end of block
  std::memcpy(at, &pending, 8);
  uint8_t* end = at + (count + 7) / 8;
  const uint32_t adler = libdeflate_adler32(1, data.data(), data.size());
  for (int shift = 24; shift >= 0; shift -= 8) *end++ = static_cast<uint8_t>(adler >> shift);
  out.resize(static_cast<size_t>(end - out.data()));
  return out;
}

}  // namespace caelorim::host
