#include "platform/video_memory.hpp"

#include <cstring>

#include "platform/pc.hpp"

namespace caelorim::platform {

namespace {

bool Planar(const VideoCard& v) {
  return v.card == CardType::Vga || v.card == CardType::Ega;
}

uint8_t Rotate(uint8_t value, int count) {
  count &= 7;
  return static_cast<uint8_t>((value >> count) | (value << ((8 - count) & 7)));
}

uint8_t Combine(uint8_t value, uint8_t latch, int function) {
  switch (function) {
    case 1:
      return value & latch;
    case 2:
      return value | latch;
    case 3:
      return value ^ latch;
    default:
      return value;
  }
}

// A read of planar memory loads the four latches from the byte read.
void LoadLatches(VideoCard& v, uint16_t offset) {
  for (int p = 0; p < 4; ++p) v.latch[p] = v.planes[p * kPlaneSize + offset];
}

// What a read returns, once the latches hold the byte read: the plane the read map select
// names, or the colour compare.
uint8_t ReadFromLatches(const VideoCard& v) {
  if (v.card == CardType::Vga && (v.gc[5] & 0x08)) {
    // Colour compare: a bit is 1 where every plane that counts matches the colour.
    uint8_t differs = 0;
    for (int p = 0; p < 4; ++p) {
      if (!((v.gc[7] >> p) & 1)) continue;
      const uint8_t want = ((v.gc[2] >> p) & 1) ? 0xFF : 0x00;
      differs |= static_cast<uint8_t>(v.latch[p] ^ want);
    }
    return static_cast<uint8_t>(~differs);
  }
  return v.latch[v.gc[4] & 3];
}

uint8_t PlanarRead(VideoCard& v, uint16_t offset) {
  LoadLatches(v, offset);
  return ReadFromLatches(v);
}

void PlanarWrite(VideoCard& v, uint16_t offset, uint8_t data) {
  const int mode = v.card == CardType::Vga ? (v.gc[5] & 3) : (v.gc[5] & 3) % 3;
  const int function = (v.gc[3] >> 3) & 3;
  const uint8_t rotated = Rotate(data, v.gc[3] & 7);
  for (int p = 0; p < 4; ++p) {
    if (!((v.seq[2] >> p) & 1)) continue;
    const uint8_t latch = v.latch[p];
    const uint8_t setReset = ((v.gc[0] >> p) & 1) ? 0xFF : 0x00;
    uint8_t value = 0;
    uint8_t mask = v.gc[8];
    switch (mode) {
      case 0:
        value = ((v.gc[1] >> p) & 1) ? setReset : rotated;
        value = Combine(value, latch, function);
        break;
      case 1:
        value = latch;
        mask = 0xFF;
        break;
      case 2:
        value = Combine(((data >> p) & 1) ? 0xFF : 0x00, latch, function);
        break;
      default:  // 3
        value = Combine(setReset, latch, function);
        mask &= rotated;
        break;
    }
    v.planes[p * kPlaneSize + offset] =
        static_cast<uint8_t>((value & mask) | (latch & static_cast<uint8_t>(~mask)));
  }
}

// Index into the B000h..BFFFFh window, or -1 where the card has no memory.
int MonoIndex(const VideoCard& v, uint32_t linear) {
  const uint32_t offset = linear - kMonoBase;
  if (offset < 0x8000) {
    return (v.card == CardType::Hercules || v.card == CardType::Vga) ? static_cast<int>(offset)
                                                                     : -1;
  }
  switch (v.card) {
    case CardType::Cga:
      return static_cast<int>(0x8000 + (offset & 0x3FFF));  // 16 KB, seen twice
    case CardType::Hercules:
      return (v.hercConfig & 0x02) ? static_cast<int>(offset) : -1;  // page 1 when allowed
    default:
      return static_cast<int>(offset);
  }
}

uint32_t Linear(uint16_t segment, uint16_t offset) {
  return (static_cast<uint32_t>(segment) * 16 + offset) & 0xFFFFF;
}

// The register state in which a planar write stores the byte as it is in each enabled
// plane, so that a row can be moved with one copy per plane.
bool PlainPlanarWrites(const VideoCard& v) {
  const uint8_t enabled = v.seq[2] & 0x0F;
  return (v.gc[5] & 3) == 0 && v.gc[3] == 0 && v.gc[8] == 0xFF && (v.gc[1] & enabled) == 0;
}

// Where count bytes from segment:offset on lie in one piece of planar memory and writes
// there are plain: their offset in each plane.
bool PlainPlanarSpan(const VideoCard& v, uint16_t segment, uint16_t offset, size_t count,
                     uint32_t& at) {
  const uint32_t start = Linear(segment, offset);
  if (count == 0 || offset + count > 0x10000 || start < 0xA0000 || start + count > 0xB0000 ||
      !Planar(v) || !PlainPlanarWrites(v)) {
    return false;
  }
  at = start - 0xA0000;
  return true;
}

}  // namespace

void OutPort(Pc& pc, uint16_t port, uint8_t value) {
  VideoCard& v = pc.video;
  const bool planar = Planar(v);
  switch (port) {
    case 0x3C4:
      if (planar) v.seqIndex = value;
      break;
    case 0x3C5:
      if (planar && v.seqIndex < v.seq.size()) v.seq[v.seqIndex] = value;
      break;
    case 0x3CE:
      if (planar) v.gcIndex = value;
      break;
    case 0x3CF:
      if (planar && v.gcIndex < v.gc.size()) v.gc[v.gcIndex] = value;
      break;
    case 0x3BF:
      if (v.card == CardType::Hercules) v.hercConfig = value;
      break;
    case 0x3B8:
      if (v.card == CardType::Hercules) {
        // Graphics and page 1 take effect only where the configuration switch allows them.
        uint8_t mode = value;
        if (!(v.hercConfig & 0x01)) mode &= static_cast<uint8_t>(~0x02);
        if (!(v.hercConfig & 0x02)) mode &= static_cast<uint8_t>(~0x80);
        v.hercMode = mode;
        v.layout = (mode & 0x02) ? ScreenLayout::Hercules : ScreenLayout::Text;
        ++v.generation;
      }
      break;
    case 0x3B4:
      if (v.card == CardType::Hercules) v.crtcIndex = value;
      break;
    case 0x3B5:
      if (v.card == CardType::Hercules && v.crtcIndex < v.crtc.size()) {
        v.crtc[v.crtcIndex] = value;
        ++v.generation;
      }
      break;
    default:
      break;
  }
}

void OutPortWord(Pc& pc, uint16_t port, uint16_t value) {
  OutPort(pc, port, static_cast<uint8_t>(value & 0xFF));
  OutPort(pc, static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
}

uint8_t ReadVideoByte(Pc& pc, uint16_t segment, uint16_t offset) {
  VideoCard& v = pc.video;
  const uint32_t linear = Linear(segment, offset);
  if (linear >= 0xA0000 && linear < 0xB0000) {
    return Planar(v) ? PlanarRead(v, static_cast<uint16_t>(linear - 0xA0000)) : 0xFF;
  }
  if (linear >= kMonoBase) {
    const int i = MonoIndex(v, linear);
    return i < 0 ? 0xFF : v.mono[i];
  }
  return 0xFF;
}

void WriteVideoByte(Pc& pc, uint16_t segment, uint16_t offset, uint8_t value) {
  VideoCard& v = pc.video;
  const uint32_t linear = Linear(segment, offset);
  if (linear >= 0xA0000 && linear < 0xB0000) {
    if (!Planar(v)) return;
    PlanarWrite(v, static_cast<uint16_t>(linear - 0xA0000), value);
    ++v.generation;
  } else if (linear >= kMonoBase) {
    const int i = MonoIndex(v, linear);
    if (i < 0) return;
    v.mono[i] = value;
    ++v.generation;
  }
}

void WriteVideoBlock(Pc& pc, uint16_t segment, uint16_t offset, const uint8_t* src, size_t count) {
  VideoCard& v = pc.video;
  const uint32_t start = Linear(segment, offset);
  const bool inOnePiece = offset + count <= 0x10000;
  if (uint32_t at = 0; PlainPlanarSpan(v, segment, offset, count, at)) {
    for (int p = 0; p < 4; ++p) {
      if ((v.seq[2] >> p) & 1) std::memcpy(&v.planes[p * kPlaneSize + at], src, count);
    }
    ++v.generation;
    return;
  }
  if (inOnePiece && count > 0 && start >= kMonoBase) {
    const int first = MonoIndex(v, start);
    const int last = MonoIndex(v, static_cast<uint32_t>(start + count - 1));
    if (first >= 0 && last == first + static_cast<int>(count) - 1) {
      std::memcpy(&v.mono[first], src, count);
      ++v.generation;
      return;
    }
  }
  for (size_t i = 0; i < count; ++i) {
    WriteVideoByte(pc, segment, static_cast<uint16_t>(offset + i), src[i]);
  }
}

void WriteVideoRows(Pc& pc, uint16_t segment, uint16_t offset, const uint8_t* src, size_t count,
                    int rows, size_t srcStride) {
  if (rows <= 0) return;
  VideoCard& v = pc.video;
  if (uint32_t at = 0; PlainPlanarSpan(v, segment, offset, count * static_cast<size_t>(rows), at)) {
    for (int p = 0; p < 4; ++p) {
      if (((v.seq[2] >> p) & 1) == 0) continue;
      uint8_t* to = &v.planes[p * kPlaneSize + at];
      const uint8_t* from = src;
      for (int r = 0; r < rows; ++r, to += count, from += srcStride) std::memcpy(to, from, count);
    }
    ++v.generation;
    return;
  }
  for (int r = 0; r < rows; ++r) {
    WriteVideoBlock(pc, segment, static_cast<uint16_t>(offset + r * count),
                    src + static_cast<size_t>(r) * srcStride, count);
  }
}

bool DirectPlanes(Pc& pc, uint16_t segment, uint16_t offset, size_t count, uint8_t* planes[4]) {
  VideoCard& v = pc.video;
  uint32_t at = 0;
  if ((v.seq[2] & 0x0F) != 0x0F || !PlainPlanarSpan(v, segment, offset, count, at)) return false;
  for (int p = 0; p < 4; ++p) planes[p] = &v.planes[p * kPlaneSize + at];
  ++v.generation;
  return true;
}

void FillVideoBlock(Pc& pc, uint16_t segment, uint16_t offset, uint8_t value, size_t count) {
  uint8_t chunk[256];
  std::memset(chunk, value, sizeof chunk);
  while (count > 0) {
    const size_t n = count < sizeof chunk ? count : sizeof chunk;
    WriteVideoBlock(pc, segment, offset, chunk, n);
    offset = static_cast<uint16_t>(offset + n);
    count -= n;
  }
}

namespace {

constexpr uint16_t kGraphicsIndex = 0x3CE, kGraphicsData = 0x3CF;
constexpr uint8_t kReadMapSelect = 4, kModeRegister = 5, kBitMask = 8;

void SetGraphicsRegister(Pc& pc, uint8_t index, uint8_t value) {
  OutPort(pc, kGraphicsIndex, index);
  OutPort(pc, kGraphicsData, value);
}

// Planar memory at segment:offset: its offset in the planes.
bool InPlanarWindow(const VideoCard& v, uint16_t segment, uint16_t offset, uint16_t& at) {
  const uint32_t linear = Linear(segment, offset);
  if (!Planar(v) || linear < 0xA0000 || linear >= 0xB0000) return false;
  at = static_cast<uint16_t>(linear - 0xA0000);
  return true;
}

}  // namespace

// The mouse pointer reads and paints a dozen pixels each time it is drawn, several times a
// chart. On planar memory the steps below are the ones the port writes and memory accesses
// take, without going through the ports one by one.
uint8_t ReadPlanarPixel(Pc& pc, uint16_t segment, uint16_t offset, uint8_t bit) {
  VideoCard& v = pc.video;
  uint8_t colour = 0;
  uint16_t at = 0;
  const bool direct = InPlanarWindow(v, segment, offset, at);
  // Each of the four reads loads the latches from the same byte: loaded once, they hold
  // what the four would leave.
  if (direct) LoadLatches(v, at);
  for (int plane = 3; plane >= 0; --plane) {
    uint8_t byte;
    if (direct) {
      v.gcIndex = kReadMapSelect;
      v.gc[kReadMapSelect] = static_cast<uint8_t>(plane);
      byte = ReadFromLatches(v);
    } else {
      SetGraphicsRegister(pc, kReadMapSelect, static_cast<uint8_t>(plane));
      byte = ReadVideoByte(pc, segment, offset);
    }
    colour = static_cast<uint8_t>((colour << 1) | ((byte & bit) ? 1 : 0));
  }
  return colour;
}

void WritePlanarPixel(Pc& pc, uint16_t segment, uint16_t offset, uint8_t bit, uint8_t colour) {
  VideoCard& v = pc.video;
  if (uint16_t at = 0; InPlanarWindow(v, segment, offset, at)) {
    v.gc[kBitMask] = bit;
    v.gc[kModeRegister] = 2;
    LoadLatches(v, at);  // the read's value is not wanted, only its latches
    PlanarWrite(v, at, colour);
    ++v.generation;
    v.gc[kModeRegister] = 0;
    v.gc[kBitMask] = 0xFF;
    v.gcIndex = kBitMask;
    return;
  }
  SetGraphicsRegister(pc, kBitMask, bit);
  SetGraphicsRegister(pc, kModeRegister, 2);
  (void)ReadVideoByte(pc, segment, offset);
  WriteVideoByte(pc, segment, offset, colour);
  SetGraphicsRegister(pc, kModeRegister, 0);
  SetGraphicsRegister(pc, kBitMask, 0xFF);
}

}  // namespace caelorim::platform
