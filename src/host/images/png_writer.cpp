/*
 * Builds PNG files in memory and hands them to ReplaceFile. Each writer lays out its scan lines
 * behind a 0 filter byte, as 8-bit RGB, as 4-bit or 8-bit palette numbers, or as rows already
 * packed. Encode compresses the rows with RunLengthZlib. It wraps them in the signature and the
 * IHDR, optional PLTE, IDAT and IEND chunks. Each writer checks sizes first and returns false with
 * a reason rather than write a bad file.
 */
#include "host/images/png_writer.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "host/images/run_deflate.hpp"
#include "platform/file_replacement.hpp"

namespace caelorim::host {

namespace {

constexpr uint8_t kColourRgb = 2;
constexpr uint8_t kColourPalette = 3;

// Big-endian, as PNG stores every number: 13 becomes 00 00 00 0D.
void PutWord(std::vector<uint8_t>& out, uint32_t v) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                            static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
  out.insert(out.end(), bytes, bytes + 4);
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
  PutWord(out, static_cast<uint32_t>(size));
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  if (size != 0) out.insert(out.end(), data, data + size);
  // The CRC covers the chunk's type and data but not its length, which is why typeAt marks where
  // the type starts.
  PutWord(out, libdeflate_crc32(0, out.data() + typeAt, 4 + size));
}

// One PNG file in memory: `rows` holds each scan line behind its filter byte (0, none).
void Encode(int width, int height, uint8_t bitDepth, uint8_t colourType,
            const std::vector<uint8_t>& paletteRgb, const std::vector<uint8_t>& rows,
            std::vector<uint8_t>& png) {
  // Each row length handed on includes its filter byte. Height is not zero here, because each of
  // the three callers checks it first.
  const std::vector<uint8_t> packed = RunLengthZlib(rows, rows.size() / height);
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.assign(kSignature, kSignature + 8);
  std::vector<uint8_t> header;
  PutWord(header, static_cast<uint32_t>(width));
  PutWord(header, static_cast<uint32_t>(height));
  // Bit depth, colour type, deflate compression, adaptive filtering, no interlace.
  const uint8_t rest[5] = {bitDepth, colourType, 0, 0, 0};
  // The header is 13 bytes: width and height as 4-byte words, then these five single bytes.
  header.insert(header.end(), rest, rest + 5);
  PutChunk(png, "IHDR", header.data(), header.size());
  if (!paletteRgb.empty()) PutChunk(png, "PLTE", paletteRgb.data(), paletteRgb.size());
  PutChunk(png, "IDAT", packed.data(), packed.size());
  PutChunk(png, "IEND", nullptr, 0);
}

// The palette's colours as the PLTE chunk's red, green, blue bytes.
std::vector<uint8_t> PaletteRgb(const std::vector<uint32_t>& colours) {
  std::vector<uint8_t> rgb;
  for (const uint32_t c : colours) {
    // The alpha byte is dropped; PLTE holds only red, green and blue.
    const uint8_t one[3] = {static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                            static_cast<uint8_t>(c >> 8)};
    rgb.insert(rgb.end(), one, one + 3);
  }
  return rgb;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgba,
              std::string& error) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height) {
    error = "bad image size";
    return false;
  }
  // Example: a width of 2 gives 6 bytes of colour and a 7-byte row with its filter byte; alpha is
  // not written.
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> rows((rowBytes + 1) * height);
  uint8_t* out = rows.data();
  for (int y = 0; y < height; ++y) {
    *out++ = 0;
    const uint32_t* in = rgba.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      *out++ = static_cast<uint8_t>(in[x] >> 24);
      *out++ = static_cast<uint8_t>(in[x] >> 16);
      *out++ = static_cast<uint8_t>(in[x] >> 8);
    }
  }
  std::vector<uint8_t> png;
  Encode(width, height, 8, kColourRgb, {}, rows, png);
  // Written beside the old file and renamed over it, so a failed write never leaves half a
  // file; a device or a link is never replaced by a picture.
  return platform::ReplaceFile(path, png, error);
}

bool WriteIndexedPng(const std::string& path, const platform::IndexedImage& image,
                     std::string& error) {
  const int width = image.width, height = image.height;
  const bool sizeOk =
      width > 0 && height > 0 && image.numbers.size() == static_cast<size_t>(width) * height;
  if (!sizeOk || image.palette.empty() || image.palette.size() > 256) {
    error = "bad image size";
    return false;
  }
  // The size check has already made numbers non-empty, so max_element points at a real value.
  const auto highest = *std::max_element(image.numbers.begin(), image.numbers.end());
  if (highest >= image.palette.size()) {
    error = "colour number outside the palette";
    return false;
  }
  // With at most 16 colours each number fits in 4 bits. Example: width 5 gives 3 bytes a row, with
  // pixels a b c d e packed as ab cd e0.
  const bool nibbles = image.palette.size() <= 16;
  const size_t rowBytes =
      nibbles ? (static_cast<size_t>(width) + 1) / 2 : static_cast<size_t>(width);
  std::vector<uint8_t> rows((rowBytes + 1) * height);
  uint8_t* out = rows.data();
  for (int y = 0; y < height; ++y) {
    *out++ = 0;
    const uint8_t* in = image.numbers.data() + static_cast<size_t>(y) * width;
    if (!nibbles) {
      std::memcpy(out, in, rowBytes);
      out += rowBytes;
      continue;
    }
    // Two pixels a byte, the left one in the high nibble; eight pixels at a time while
    // they last.
    int x = 0;
    for (; x + 8 <= width; x += 8, out += 4) {
      uint64_t eight;
      std::memcpy(&eight, in + x, 8);
      // The swap on big-endian machines gives PackNumbers the same 64-bit value from the same
      // eight bytes either way; each eight pixels fill four bytes.
      if constexpr (std::endian::native == std::endian::big) eight = __builtin_bswap64(eight);
      platform::PackNumbers(eight, out);
    }
    for (; x + 1 < width; x += 2) *out++ = static_cast<uint8_t>((in[x] << 4) | in[x + 1]);
    // An odd last pixel takes the high nibble and leaves the low one 0.
    if (x < width) *out++ = static_cast<uint8_t>(in[x] << 4);
  }
  std::vector<uint8_t> png;
  Encode(width, height, nibbles ? 4 : 8, kColourPalette, PaletteRgb(image.palette), rows, png);
  return platform::ReplaceFile(path, png, error);
}

bool WritePackedPng(const std::string& path, const platform::PackedImage& image,
                    std::string& error) {
  // Rows are used as given, so each must already hold its filter byte and width/2 bytes of
  // numbers. Example: width 640 needs 321-byte rows.
  const size_t rowBytes = 1 + static_cast<size_t>(image.width) / 2;
  const bool sizeOk = image.width > 0 && image.height > 0 && image.width % 2 == 0 &&
                      image.lead == 1 && image.rows.size() == rowBytes * image.height;
  if (!sizeOk || image.palette.empty() || image.palette.size() > 16) {
    error = "bad image size";
    return false;
  }
  std::vector<uint8_t> png;
  Encode(image.width, image.height, 4, kColourPalette, PaletteRgb(image.palette), image.rows, png);
  return platform::ReplaceFile(path, png, error);
}

}  // namespace caelorim::host
