#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scan_out.hpp"

namespace caelorim::host {

// Writes an RGBA image (one 0xRRGGBBAA word per pixel, as the scan-out gives it) as an
// 8-bit RGB PNG. Returns false with a reason when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgba,
              std::string& error);

// Writes colour numbers and their palette as an indexed-colour PNG: 4 bits a pixel for up
// to 16 colours, 8 for more. It decodes to the same pixels as the RGBA image would.
bool WriteIndexedPng(const std::string& path, const platform::IndexedImage& image,
                     std::string& error);

// The same from colour numbers already packed as 4-bit scan lines (lead 1, at most 16
// colours): the file is the one WriteIndexedPng makes of the same screen.
bool WritePackedPng(const std::string& path, const platform::PackedImage& image,
                    std::string& error);

// Reads a PNG written by WritePng back into 0xRRGGBBAA words (tests compare screenshots with it).
bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& rgba,
             std::string& error);

}  // namespace caelorim::host
