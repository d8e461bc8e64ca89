#include "host/png_writer.hpp"

#include <png.h>

#include <cerrno>
#include <cstring>

#include "platform/file_replacement.hpp"

namespace caelorim::host {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgba,
              std::string& error) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height) {
    error = "bad image size";
    return false;
  }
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
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    const int why = errno;
    png_destroy_write_struct(&png, &info);
    error = path + ": " + std::strerror(why != 0 ? why : EIO);
    return false;
  }
  png_init_io(png, file.stream());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = rgba[static_cast<size_t>(y) * width + x];
      row[x * 3 + 0] = static_cast<png_byte>(p >> 24);
      row[x * 3 + 1] = static_cast<png_byte>((p >> 16) & 0xFF);
      row[x * 3 + 2] = static_cast<png_byte>((p >> 8) & 0xFF);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (!file.Commit()) {
    error = file.error();
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& rgba,
             std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path;
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  std::vector<png_byte> bytes(static_cast<size_t>(width) * height * 4);
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    error = "cannot decode " + path;
    return false;
  }
  rgba.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < rgba.size(); ++i) {
    rgba[i] = (uint32_t{bytes[i * 4]} << 24) | (uint32_t{bytes[i * 4 + 1]} << 16) |
              (uint32_t{bytes[i * 4 + 2]} << 8) | bytes[i * 4 + 3];
  }
  return true;
}

}  // namespace caelorim::host
