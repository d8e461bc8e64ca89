#include "platform/dos_memory.hpp"

#include <algorithm>

#include "platform/pc.hpp"

namespace caelorim::platform {

uint8_t* AllocateMemory(Pc& pc, uint16_t paragraphs) {
  CheckBreak(pc);
  DosMemory& m = pc.memory;
  if (paragraphs == 0 || paragraphs > m.poolParagraphs - m.usedParagraphs) return nullptr;
  MemoryBlock block;
  block.bytes = std::make_unique<uint8_t[]>(static_cast<size_t>(paragraphs) * kParagraph);
  block.paragraphs = paragraphs;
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
  if (block == nullptr || it == m.blocks.end()) return false;
  m.usedParagraphs -= it->paragraphs;
  m.blocks.erase(it);
  return true;
}

uint32_t FreeParagraphs(const Pc& pc) {
  return pc.memory.poolParagraphs - pc.memory.usedParagraphs;
}

}  // namespace caelorim::platform
