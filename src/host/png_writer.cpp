/*
 * Writes 8-bit RGB or palette PNG files from in-memory pictures, and reads any PNG back into
 * packed RGBA words. Each public writer checks its input, then fills a Layout with header values,
 * a row-fill function and its source. It hands that to Write, which streams the picture row by row
 * through libpng into a replacement file committed only after the last row. Pixels are 0xRRGGBBAA
 * words both ways: the writers drop the alpha byte and the reader fills it in.
 */
#include "host/png_writer.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_replacement.hpp"

namespace caelorim::host {

namespace {

// How one kind of PNG is laid out: its header and how a row of it is filled.
struct Layout {
  int colourType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  size_t rowBytes = 0;
  // Only palette layouts fill this; empty means no PLTE chunk is written.
  std::vector<png_color> palette;
  // Trivial locals only: libpng leaves a failed write by a long jump through this.
  void (*fill)(const void* source, int width, int y, png_bytep row) = nullptr;
  // What fill reads from: the vector of words for RGB, the IndexedImage for palettes. It must
  // outlive the Write call.
  const void* source = nullptr;
};

void FillRgb(const void* source, int width, int y, png_bytep row) {
  const uint32_t* in =
      static_cast<const std::vector<uint32_t>*>(source)->data() + static_cast<size_t>(y) * width;
  for (int x = 0; x < width; ++x) {
    // The top byte is red: 0x11223344 gives the bytes 11 22 33, and the low alpha byte is dropped.
    row[x * 3 + 0] = static_cast<png_byte>(in[x] >> 24);
    row[x * 3 + 1] = static_cast<png_byte>((in[x] >> 16) & 0xFF);
    row[x * 3 + 2] = static_cast<png_byte>((in[x] >> 8) & 0xFF);
  }
}

// Two pixels a byte, the left one in the high nibble.
void FillNibbles(const void* source, int width, int y, png_bytep row) {
  const uint8_t* in = static_cast<const platform::IndexedImage*>(source)->numbers.data() +
                      static_cast<size_t>(y) * width;
  for (int x = 0; x + 1 < width; x += 2) {
    row[x / 2] = static_cast<png_byte>((in[x] << 4) | (in[x + 1] & 0x0F));
  }
  // An odd width leaves the last pixel alone in the high nibble of a final byte: width 5 fills
  // bytes 0 and 1 in the loop and byte 2 here, with a zero low nibble.
  if (width & 1) row[width / 2] = static_cast<png_byte>(in[width - 1] << 4);
}

void FillBytes(const void* source, int width, int y, png_bytep row) {
  const uint8_t* in = static_cast<const platform::IndexedImage*>(source)->numbers.data() +
                      static_cast<size_t>(y) * width;
  std::copy(in, in + width, row);
}

bool Write(const std::string& path, int width, int height, const Layout& layout,
           std::string& error) {
  // Written beside the old file and renamed over it, so a failed write never leaves half a
  // file; a device or a link is never replaced by a picture.
  platform::FileReplacement file(path);
  if (file.stream() == nullptr) {
    error = file.error();
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    error = "out of memory";
    return false;
  }
  // Made before setjmp, so the long jump lands in a frame where the row already exists and is
  // freed on the normal return.
  std::vector<png_byte> row(layout.rowBytes);
  if (setjmp(png_jmpbuf(png))) {
    // errno is read first because the cleanup below may change it; a failure that set no errno is
    // reported as an I/O error.
    const int why = errno;
    png_destroy_write_struct(&png, &info);
    error = path + ": " + std::strerror(why != 0 ? why : EIO);
    return false;
  }
  png_init_io(png, file.stream());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               layout.bitDepth, layout.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!layout.palette.empty()) {
    png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
  }
  // Charts are mostly runs of one colour: run-length matching at the fastest level packs
  // them about as well as the default, many times faster.
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_compression_strategy(png, Z_RLE);
  // Palette rows are written unfiltered, since differences between colour numbers carry no
  // meaning; RGB rows let libpng try every filter.
  png_set_filter(png, PNG_FILTER_TYPE_BASE,
                 layout.colourType == PNG_COLOR_TYPE_PALETTE ? PNG_FILTER_NONE : PNG_ALL_FILTERS);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    layout.fill(layout.source, width, y, row.data());
    png_write_row(png, row.data());
  }
  // The PNG is ended and the libpng state freed before Commit, so the file is complete when it
  // replaces the old one.
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (!file.Commit()) {
    error = file.error();
    return false;
  }
  return true;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgba,
              std::string& error) {
  // The vector must hold exactly one word per pixel: 640 by 480 needs 307200.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height) {
    error = "bad image size";
    return false;
  }
  Layout layout;
  layout.rowBytes = static_cast<size_t>(width) * 3;
  layout.fill = FillRgb;
  layout.source = &rgba;
  return Write(path, width, height, layout, error);
}

bool WriteIndexedPng(const std::string& path, const platform::IndexedImage& image,
                     std::string& error) {
  const int width = image.width, height = image.height;
  const bool sizeOk =
      width > 0 && height > 0 && image.numbers.size() == static_cast<size_t>(width) * height;
  // A PNG palette holds 1 to 256 entries, so an empty or larger palette is refused as well.
  if (!sizeOk || image.palette.empty() || image.palette.size() > 256) {
    error = "bad image size";
    return false;
  }
  // Width and height are positive here, so numbers is not empty and max_element points at a real
  // element.
  const auto highest = *std::max_element(image.numbers.begin(), image.numbers.end());
  if (highest >= image.palette.size()) {
    error = "colour number outside the palette";
    return false;
  }
  Layout layout;
  layout.colourType = PNG_COLOR_TYPE_PALETTE;
  // Up to 16 colours fit in four bits, halving the row: width 5 takes (5 + 1) / 2 = 3 bytes.
  const bool nibbles = image.palette.size() <= 16;
  layout.bitDepth = nibbles ? 4 : 8;
  layout.rowBytes = nibbles ? (static_cast<size_t>(width) + 1) / 2 : static_cast<size_t>(width);
  layout.fill = nibbles ? FillNibbles : FillBytes;
  layout.source = &image;
  // Palette entries use the same 0xRRGGBBAA packing as FillRgb; the alpha byte is not written.
  for (const uint32_t c : image.palette) {
    layout.palette.push_back(png_color{static_cast<png_byte>(c >> 24),
                                       static_cast<png_byte>((c >> 16) & 0xFF),
                                       static_cast<png_byte>((c >> 8) & 0xFF)});
  }
  return Write(path, width, height, layout, error);
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& rgba,
             std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path;
    return false;
  }
  // Set after the header is read, so libpng converts whatever the file holds to eight-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  std::vector<png_byte> bytes(static_cast<size_t>(width) * height * 4);
  // A row stride of 0 means rows packed back to back, matching a buffer of width times height
  // times four bytes.
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    error = "cannot decode " + path;
    return false;
  }
  rgba.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < rgba.size(); ++i) {
    // Repacked into 0xRRGGBBAA, the layout the writers read.
    rgba[i] = (uint32_t{bytes[i * 4]} << 24) | (uint32_t{bytes[i * 4 + 1]} << 16) |
              (uint32_t{bytes[i * 4 + 2]} << 8) | bytes[i * 4 + 3];
  }
  return true;
}

}  // namespace caelorim::host
