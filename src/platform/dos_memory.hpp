#pragma once
// DOS memory blocks (interrupt 21h functions 48h and 49h), counted in 16-byte paragraphs
// from a pool of fixed size so that the program's short-memory paths can be reached.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace caelorim::platform {

struct Pc;

inline constexpr uint32_t kParagraph = 16;

// A block's bytes, zero-filled. A large block takes fresh pages from the system, which are
// mapped only when the program first touches them: the canvas's plane blocks are held for
// the count of memory and never touched, and zeroing them would map all of them at start.
struct BlockBytes {
  size_t size = 0;
  bool mapped = false;
  void operator()(uint8_t* p) const;
};

struct MemoryBlock {
  std::unique_ptr<uint8_t[], BlockBytes> bytes;
  uint32_t paragraphs = 0;
};

struct DosMemory {
  uint32_t poolParagraphs = 0;
  uint32_t usedParagraphs = 0;
  std::vector<MemoryBlock> blocks;
};

// A zero-filled block of paragraphs * 16 bytes, or nullptr when the pool has not that much
// left (or paragraphs is 0). Checks for Ctrl-Break.
uint8_t* AllocateMemory(Pc& pc, uint16_t paragraphs);
// Gives a block back; false when block is not one handed out and still held.
bool FreeMemory(Pc& pc, uint8_t* block);
// Paragraphs still free in the pool.
uint32_t FreeParagraphs(const Pc& pc);

}  // namespace caelorim::platform
