/*
 * Reads any PNG that libpng's simplified API accepts and has it converted to 8-bit RGBA. Each
 * pixel's four bytes are packed into one 0xRRGGBBAA word, red in the top byte.
 */
#include <png.h>

#include "host/images/png_writer.hpp"

namespace caelorim::host {

bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& rgba,
             std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path;
    return false;
  }
  // Setting the format after the header is read asks libpng to convert whatever the file holds
  // into RGBA.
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
