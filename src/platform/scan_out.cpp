#include "platform/scan_out.hpp"

#include "platform/pc.hpp"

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

Image Blank(int width, int height) {
  Image img;
  img.width = width;
  img.height = height;
  img.rgba.assign(static_cast<size_t>(width) * height, kBlack);
  return img;
}

Image Planar(const VideoCard& v, int width, int height) {
  Image img = Blank(width, height);
  uint32_t colours[16];
  PlanarColours(v, colours);
  const int rowBytes = width / 8;
  const uint8_t* planes[4] = {&v.planes[0], &v.planes[kPlaneSize], &v.planes[2 * kPlaneSize],
                              &v.planes[3 * kPlaneSize]};
  uint32_t* out = img.rgba.data();
  for (int y = 0; y < height; ++y) {
    for (int bx = 0; bx < rowBytes; ++bx) {
      const int at = y * rowBytes + bx;
      const uint8_t b0 = planes[0][at], b1 = planes[1][at], b2 = planes[2][at], b3 = planes[3][at];
      for (int bit = 7; bit >= 0; --bit) {
        const int c = ((b0 >> bit) & 1) | (((b1 >> bit) & 1) << 1) | (((b2 >> bit) & 1) << 2) |
                      (((b3 >> bit) & 1) << 3);
        *out++ = colours[c];
      }
    }
  }
  return img;
}

// One bit per pixel from rows at base + bank * 2000h + line * rowBytes.
Image Interleaved(const std::vector<uint8_t>& mem, uint32_t base, uint32_t wrap, int banks,
                  int width, int height) {
  Image img = Blank(width, height);
  const int rowBytes = width / 8;
  uint32_t* out = img.rgba.data();
  for (int y = 0; y < height; ++y) {
    const uint32_t row = static_cast<uint32_t>((y % banks) * 0x2000 + (y / banks) * rowBytes);
    for (int bx = 0; bx < rowBytes; ++bx) {
      const uint8_t b = mem[base + ((row + bx) & wrap)];
      for (int bit = 7; bit >= 0; --bit) *out++ = ((b >> bit) & 1) ? kWhite : kBlack;
    }
  }
  return img;
}

Image Mono(const VideoCard& v, int width, int height, bool intensity) {
  Image img = Blank(width, height);
  const int rowBytes = width / 8;
  uint32_t* out = img.rgba.data();
  for (int y = 0; y < height; ++y) {
    for (int bx = 0; bx < rowBytes; ++bx) {
      const int at = y * rowBytes + bx;
      const uint8_t video = v.planes[at];
      const uint8_t bright = intensity ? v.planes[2 * kPlaneSize + at] : 0xFF;
      for (int bit = 7; bit >= 0; --bit) {
        const bool on = (video >> bit) & 1;
        *out++ = !on ? kBlack : ((bright >> bit) & 1) ? kWhite : kGrey;
      }
    }
  }
  return img;
}

Image HerculesScreen(const VideoCard& v) {
  if (!(v.hercMode & 0x08)) return Blank(720, 348);  // video switched off
  const int width = v.crtc[1] * 16;
  const int banks = v.crtc[9] + 1;
  const int height = v.crtc[6] * banks;
  // Only CRTC values that fit the card's 32 KB page make a picture; others show nothing.
  if (width < 16 || width > 1024 || banks > 4 || height < 1 || height > 512 ||
      (height / banks) * (width / 8) > 0x2000)
    return Blank(720, 348);
  const uint32_t page = (v.hercMode & 0x80) ? 0x8000 : 0;
  return Interleaved(v.mono, page, 0x7FFF, banks, width, height);
}

}  // namespace

Image ScanOut(const Pc& pc) {
  const VideoCard& v = pc.video;
  switch (v.layout) {
    case ScreenLayout::Planar640x480:
      return Planar(v, 640, 480);
    case ScreenLayout::Planar800x600:
      return Planar(v, 800, 600);
    case ScreenLayout::Planar640x350:
      return Planar(v, 640, 350);
    case ScreenLayout::Mono640x480:
      return Mono(v, 640, 480, false);
    case ScreenLayout::Mono640x350:
      return Mono(v, 640, 350, true);
    case ScreenLayout::Cga640x200:
      return Interleaved(v.mono, 0x8000, 0x3FFF, 2, 640, 200);
    case ScreenLayout::Hercules:
      return HerculesScreen(v);
    case ScreenLayout::Text:
      break;
  }
  return v.mode == 7 ? Blank(720, 350) : Blank(640, 400);
}

uint64_t VideoGeneration(const Pc& pc) {
  return pc.video.generation;
}

}  // namespace caelorim::platform
