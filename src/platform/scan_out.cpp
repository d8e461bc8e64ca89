#include "platform/scan_out.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/pc.hpp"
#include "platform/planar_pixels.hpp"

namespace caelorim::platform {

namespace {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
  return (r << 24) | (g << 16) | (b << 8) | 0xFF;
}
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kGrey = Rgb(170, 170, 170);

uint32_t Expand6(uint8_t v) {
  return (static_cast<uint32_t>(v & 0x3F) * 255 + 31) / 63;
}

// A palette register value (rgbRGB) as an EGA monitor shows it.
uint32_t EgaColour(uint8_t v) {
  const uint32_t r = ((v >> 2) & 1) * 0xAA + ((v >> 5) & 1) * 0x55;
  const uint32_t g = ((v >> 1) & 1) * 0xAA + ((v >> 4) & 1) * 0x55;
  const uint32_t b = (v & 1) * 0xAA + ((v >> 3) & 1) * 0x55;
  return Rgb(r, g, b);
}

// The 16 colours of the planar modes: through the palette registers and, on a VGA, the DAC.
void PlanarColours(const VideoCard& v, uint32_t colours[16]) {
  for (int i = 0; i < 16; ++i) {
    const uint8_t a = v.attr[i] & 0x3F;
    if (v.card == CardType::Vga) {
      const auto& d = v.dac[a];
      colours[i] = Rgb(Expand6(d[0]), Expand6(d[1]), Expand6(d[2]));
    } else {
      colours[i] = EgaColour(a);
    }
  }
}

// Where the walkers below put the pixels: Begin once with the size and the colour of each
// colour number, then Put8 with eight colour numbers (one per byte, leftmost first) at a time,
// or PutPlanes with a planar screen's bytes.
class RgbaSink {
 public:
  explicit RgbaSink(Image& img) : img_(img) {}
  void Begin(int width, int height, const uint32_t* colours, int count) {
    img_.width = width;
    img_.height = height;
    // The storage is kept when the size is unchanged.
    img_.rgba.resize(static_cast<size_t>(width) * height);
    out_ = img_.rgba.data();
    pixels_.emplace(colours, count);
  }
  void Put8(uint64_t numbers) {
    pixels_->NumbersToRgba(numbers, out_);
    out_ += 8;
  }
  void PutPlanes(const uint8_t* const planes[4], size_t bytes) {
    pixels_->ToRgba(planes, 0, bytes, out_);
    out_ += 8 * bytes;
  }

 private:
  Image& img_;
  uint32_t* out_ = nullptr;
  std::optional<PlanarPixels> pixels_;
};

class IndexedSink {
 public:
  explicit IndexedSink(IndexedImage& img) : img_(img) {}
  void Begin(int width, int height, const uint32_t* colours, int count) {
    img_.width = width;
    img_.height = height;
    img_.palette.assign(colours, colours + count);
    img_.numbers.resize(static_cast<size_t>(width) * height);
    out_ = img_.numbers.data();
  }
  void Put8(uint64_t numbers) {
    std::memcpy(out_, &numbers, 8);
    out_ += 8;
  }
  void PutPlanes(const uint8_t* const planes[4], size_t bytes) {
    PlanarToNumbers(planes, 0, bytes, out_);
    out_ += 8 * bytes;
  }

 private:
  IndexedImage& img_;
  uint8_t* out_ = nullptr;
};

// A row of colour numbers (below 16), one a byte, two a byte: the left pixel of each pair
// in the high half. `pixels` is a multiple of 8.
void PackRow(const uint8_t* numbers, size_t pixels, uint8_t* out) {
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen at a time: the left pixel of a pair is the low byte of its 16-bit lane.
  const __m128i low = _mm_set1_epi16(0x00FF);
  for (; i + 32 <= pixels; i += 32, out += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(numbers + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(numbers + i + 16));
    const __m128i pa = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(a, low), 4), _mm_srli_epi16(a, 8));
    const __m128i pb = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(b, low), 4), _mm_srli_epi16(b, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(pa, pb));
  }
#endif
  for (; i < pixels; i += 8, out += 4) {
    uint64_t eight;
    std::memcpy(&eight, numbers + i, 8);
    if constexpr (std::endian::native == std::endian::big) eight = __builtin_bswap64(eight);
    PackNumbers(eight, out);
  }
}

// Colour numbers packed as they are scanned: a planar screen a row at a time through a
// buffer of one row, the other layouts eight pixels at a time.
class PackedSink {
 public:
  PackedSink(PackedImage& img, size_t lead) : img_(img) { img_.lead = lead; }
  void Begin(int width, int height, const uint32_t* colours, int count) {
    img_.width = width;
    img_.height = height;
    img_.palette.assign(colours, colours + count);
    rowBytes_ = img_.lead + static_cast<size_t>(width) / 2;
    img_.rows.assign(rowBytes_ * height, 0);
    out_ = img_.rows.data() + img_.lead;
    left_ = width;
  }
  void Put8(uint64_t numbers) {
    if constexpr (std::endian::native == std::endian::big) numbers = __builtin_bswap64(numbers);
    PackNumbers(numbers, out_);
    out_ += 4;
    left_ -= 8;
    if (left_ == 0) {
      out_ += img_.lead;
      left_ = img_.width;
    }
  }
  void PutPlanes(const uint8_t* const planes[4], size_t bytes) {
    const size_t rowPlaneBytes = static_cast<size_t>(img_.width) / 8;
    uint8_t numbers[1024];  // the widest planar screen has 800 pixels
    for (size_t at = 0; at + rowPlaneBytes <= bytes; at += rowPlaneBytes) {
      PlanarToNumbers(planes, at, rowPlaneBytes, numbers);
      PackRow(numbers, 8 * rowPlaneBytes, out_);
      out_ += rowBytes_;
    }
  }

 private:
  PackedImage& img_;
  size_t rowBytes_ = 0;
  uint8_t* out_ = nullptr;
  int left_ = 0;
};

template <class Sink>
void Blank(Sink& sink, int width, int height) {
  const uint32_t black = kBlack;
  sink.Begin(width, height, &black, 1);
  const size_t groups = static_cast<size_t>(width / 8) * height;
  for (size_t i = 0; i < groups; ++i) sink.Put8(0);
}

// The planes' rows follow one another, so the whole screen is one run of bytes.
template <class Sink>
void Planar(const VideoCard& v, int width, int height, Sink& sink) {
  uint32_t colours[16];
  PlanarColours(v, colours);
  sink.Begin(width, height, colours, 16);
  const uint8_t* const planes[4] = {&v.planes[0], &v.planes[kPlaneSize], &v.planes[2 * kPlaneSize],
                                    &v.planes[3 * kPlaneSize]};
  sink.PutPlanes(planes, static_cast<size_t>(width / 8) * height);
}

// One bit per pixel from rows at base + bank * 2000h + line * rowBytes.
template <class Sink>
void Interleaved(const std::vector<uint8_t>& mem, uint32_t base, uint32_t wrap, int banks,
                 int width, int height, Sink& sink) {
  const uint32_t colours[2] = {kBlack, kWhite};
  sink.Begin(width, height, colours, 2);
  const int rowBytes = width / 8;
  for (int y = 0; y < height; ++y) {
    const uint32_t row = static_cast<uint32_t>((y % banks) * 0x2000 + (y / banks) * rowBytes);
    for (int bx = 0; bx < rowBytes; ++bx) sink.Put8(kBitSpread[mem[base + ((row + bx) & wrap)]]);
  }
}

// Colour number 1 is a lit pixel, 3 a lit one with its intensity bit set.
template <class Sink>
void Mono(const VideoCard& v, int width, int height, bool intensity, Sink& sink) {
  const uint32_t colours[4] = {kBlack, intensity ? kGrey : kWhite, kBlack, kWhite};
  sink.Begin(width, height, colours, 4);
  const size_t bytes = static_cast<size_t>(width / 8) * height;
  for (size_t at = 0; at < bytes; ++at) {
    const uint8_t video = v.planes[at];
    const uint8_t bright = intensity ? v.planes[2 * kPlaneSize + at] : 0;
    sink.Put8(kBitSpread[video] | (kBitSpread[video & bright] << 1));
  }
}

template <class Sink>
void HerculesScreen(const VideoCard& v, Sink& sink) {
  if (!(v.hercMode & 0x08)) return Blank(sink, 720, 348);  // video switched off
  const int width = v.crtc[1] * 16;
  const int banks = v.crtc[9] + 1;
  const int height = v.crtc[6] * banks;
  // Only CRTC values that fit the card's 32 KB page make a picture; others show nothing.
  if (width < 16 || width > 1024 || banks > 4 || height < 1 || height > 512 ||
      (height / banks) * (width / 8) > 0x2000)
    return Blank(sink, 720, 348);
  const uint32_t page = (v.hercMode & 0x80) ? 0x8000 : 0;
  Interleaved(v.mono, page, 0x7FFF, banks, width, height, sink);
}

template <class Sink>
void Scan(const VideoCard& v, Sink& sink) {
  switch (v.layout) {
    case ScreenLayout::Planar640x480:
      return Planar(v, 640, 480, sink);
    case ScreenLayout::Planar800x600:
      return Planar(v, 800, 600, sink);
    case ScreenLayout::Planar640x350:
      return Planar(v, 640, 350, sink);
    case ScreenLayout::Mono640x480:
      return Mono(v, 640, 480, false, sink);
    case ScreenLayout::Mono640x350:
      return Mono(v, 640, 350, true, sink);
    case ScreenLayout::Cga640x200:
      return Interleaved(v.mono, 0x8000, 0x3FFF, 2, 640, 200, sink);
    case ScreenLayout::Hercules:
      return HerculesScreen(v, sink);
    case ScreenLayout::Text:
      break;
  }
  if (v.mode == 7) return Blank(sink, 720, 350);
  Blank(sink, 640, 400);
}

// Into a kept image: a run of eight bytes of each plane (64 pixels) that is the same as at
// the last scan-out into the image, in the same colours and size, keeps its pixels. A chart
// changes only part of the screen between frames, and an idle one none of it.
void PlanarInto(const VideoCard& v, int width, int height, Image& img) {
  std::array<uint32_t, 16> colours;
  PlanarColours(v, colours.data());
  const size_t bytes = static_cast<size_t>(width / 8) * height;
  const bool kept = img.width == width && img.height == height && img.rgba.size() == bytes * 8 &&
                    img.madeFromPlanes.size() == 4 * bytes && img.madeWithColours == colours;
  if (!kept) {
    RgbaSink sink(img);
    Planar(v, width, height, sink);
    img.madeFromPlanes.resize(4 * bytes);
    for (size_t k = 0; k < 4; ++k) {
      std::memcpy(&img.madeFromPlanes[k * bytes], &v.planes[k * kPlaneSize], bytes);
    }
    img.madeWithColours = colours;
    return;
  }
  const PlanarPixels pixels(colours.data(), 16);
  const uint8_t* planes[4];
  uint8_t* before[4];
  for (size_t k = 0; k < 4; ++k) {
    planes[k] = &v.planes[k * kPlaneSize];
    before[k] = &img.madeFromPlanes[k * bytes];
  }
  uint32_t* out = img.rgba.data();
  // Changed runs next to each other are turned into pixels together.
  size_t changedFrom = 0;
  bool changing = false;
  const auto flush = [&](size_t end) {
    if (changing) pixels.ToRgba(planes, changedFrom, end - changedFrom, out + changedFrom * 8);
    changing = false;
  };
  size_t at = 0;
  for (; at + 8 <= bytes; at += 8) {
    uint64_t now[4], was[4];
    bool same = true;
    for (size_t k = 0; k < 4; ++k) {
      std::memcpy(&now[k], planes[k] + at, 8);
      std::memcpy(&was[k], before[k] + at, 8);
      same = same && now[k] == was[k];
    }
    if (same) {
      flush(at);
      continue;
    }
    for (size_t k = 0; k < 4; ++k) std::memcpy(before[k] + at, &now[k], 8);
    if (!changing) changedFrom = at;
    changing = true;
  }
  if (at < bytes) {
    for (size_t k = 0; k < 4; ++k) std::memcpy(before[k] + at, planes[k] + at, bytes - at);
    if (!changing) changedFrom = at;
    changing = true;
  }
  flush(bytes);
}

}  // namespace

namespace {

IndexedImage FineIndexed(const Pc& pc) {
  IndexedImage planar, fine;
  IndexedSink sink(planar);
  Scan(pc.video, sink);
  ComposeFineScreen(pc.video.fine, planar, fine);
  return fine;
}

void FineRgba(const Pc& pc, Image& img) {
  const IndexedImage fine = FineIndexed(pc);
  img.madeFromPlanes.clear();
  img.width = fine.width;
  img.height = fine.height;
  img.rgba.resize(fine.numbers.size());
  for (size_t i = 0; i < fine.numbers.size(); ++i) img.rgba[i] = fine.palette[fine.numbers[i]];
}

}  // namespace

void ScanOutInto(const Pc& pc, Image& img) {
  if (FineScreenActive(pc.video)) return FineRgba(pc, img);
  switch (pc.video.layout) {
    case ScreenLayout::Planar640x480:
      PlanarInto(pc.video, 640, 480, img);
      break;
    case ScreenLayout::Planar800x600:
      PlanarInto(pc.video, 800, 600, img);
      break;
    case ScreenLayout::Planar640x350:
      PlanarInto(pc.video, 640, 350, img);
      break;
    default: {
      img.madeFromPlanes.clear();
      RgbaSink sink(img);
      Scan(pc.video, sink);
    }
  }
  PixelStoresDone();
}

Image ScanOut(const Pc& pc) {
  Image img;
  if (FineScreenActive(pc.video)) {
    FineRgba(pc, img);
    return img;
  }
  RgbaSink sink(img);
  Scan(pc.video, sink);
  PixelStoresDone();
  return img;
}

IndexedImage ScanOutIndexed(const Pc& pc) {
  if (FineScreenActive(pc.video)) return FineIndexed(pc);
  IndexedImage img;
  IndexedSink sink(img);
  Scan(pc.video, sink);
  return img;
}

void PackNumbers(uint64_t eight, uint8_t* out) {
  // Each number is below 16, so shifting the word carries nothing across pixels.
  const uint64_t pairs = (eight << 4) | (eight >> 8);  // pair k in byte 2k
  out[0] = static_cast<uint8_t>(pairs);
  out[1] = static_cast<uint8_t>(pairs >> 16);
  out[2] = static_cast<uint8_t>(pairs >> 32);
  out[3] = static_cast<uint8_t>(pairs >> 48);
}

PackedImage ScanOutPacked(const Pc& pc, size_t lead) {
  PackedImage img;
  if (FineScreenActive(pc.video)) {
    // Composed a row at a time straight into the packed rows.
    IndexedImage planar;
    IndexedSink sink(planar);
    Scan(pc.video, sink);
    const FineScreen& f = pc.video.fine;
    img.width = f.scale * planar.width;
    img.height = f.scale * planar.height;
    img.lead = lead;
    img.palette = planar.palette;
    const size_t rowBytes = lead + static_cast<size_t>(img.width) / 2;
    img.rows.assign(rowBytes * img.height, 0);
    std::vector<uint8_t> row(static_cast<size_t>(img.width));
    for (int y = 0; y < img.height; ++y) {
      ComposeFineRow(f, planar, y, row.data());
      PackRow(row.data(), row.size(), img.rows.data() + rowBytes * y + lead);
    }
    return img;
  }
  PackedSink sink(img, lead);
  Scan(pc.video, sink);
  return img;
}

uint64_t VideoGeneration(const Pc& pc) {
  return pc.video.generation;
}

}  // namespace caelorim::platform
