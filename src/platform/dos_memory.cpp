/*
 * Hands out zero-filled blocks for the DOS memory calls, charging each against a fixed pool of
 * paragraphs, and keeps them in pc.memory.blocks until they are freed. Each block's deleter
 * records how its bytes were obtained, so they are released the same way.
 */
#include "platform/dos_memory.hpp"

#include <algorithm>
#include <cstdlib>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/pc.hpp"

namespace caelorim::platform {

namespace {

std::unique_ptr<uint8_t[], BlockBytes> ZeroedBytes(size_t size) {
#if defined(__linux__)
  // Blocks of 32 KB or more come from anonymous mmap, whose pages arrive zeroed; smaller ones come
  // from calloc.
  constexpr size_t kMappedBlock = 32 * 1024;
  if (size >= kMappedBlock) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // A failed map gives a null pointer, which AllocateMemory reports as no memory.
    if (p == MAP_FAILED) return {nullptr, BlockBytes{}};
    return {static_cast<uint8_t*>(p), BlockBytes{size, true}};
  }
#endif
  return {static_cast<uint8_t*>(std::calloc(size, 1)), BlockBytes{size, false}};
}

}  // namespace

void BlockBytes::operator()(uint8_t* p) const {
#if defined(__linux__)
  if (mapped) {
    munmap(p, size);
    return;
  }
#endif
  std::free(p);
}

uint8_t* AllocateMemory(Pc& pc, uint16_t paragraphs) {
  CheckBreak(pc);
  DosMemory& m = pc.memory;
  // Compares against what is left rather than adding to the used count, so nothing overflows: with
  // a pool of 40960 and 40000 used, a request for 961 is refused.
  if (paragraphs == 0 || paragraphs > m.poolParagraphs - m.usedParagraphs) return nullptr;
  MemoryBlock block;
  block.bytes = ZeroedBytes(static_cast<size_t>(paragraphs) * kParagraph);
  if (!block.bytes) return nullptr;
  block.paragraphs = paragraphs;
  // Taken before the move; moving the unique_ptr keeps the same address.
  uint8_t* p = block.bytes.get();
  m.blocks.push_back(std::move(block));
  m.usedParagraphs += paragraphs;
  return p;
}

bool FreeMemory(Pc& pc, uint8_t* block) {
  CheckBreak(pc);
  DosMemory& m = pc.memory;
  const auto it = std::find_if(m.blocks.begin(), m.blocks.end(),
                               [block](const MemoryBlock& b) { return b.bytes.get() == block; });
  // A null, unknown or already freed block returns false and leaves the pool as it was.
  if (block == nullptr || it == m.blocks.end()) return false;
  m.usedParagraphs -= it->paragraphs;
  m.blocks.erase(it);
  return true;
}

uint32_t FreeParagraphs(const Pc& pc) {
  return pc.memory.poolParagraphs - pc.memory.usedParagraphs;
}

}  // namespace caelorim::platform
