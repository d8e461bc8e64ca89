#pragma once
// Printed pages as files, drawn by a module of its own (caelorim-pages.so) that links the
// 2D graphics library: it maps a dozen further libraries, the X client ones among them, and
// only a run that renders a print should pay for them. The module writes where it is told;
// temporary names and renaming are the caller's.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "print/printed_page.hpp"

namespace caelorim::host {

// A PDF being written a page at a time, each page drawn and let go as it is added.
class PdfDocument {
 public:
  virtual ~PdfDocument() = default;
  virtual bool AddPage(const PrintedPage& page, std::string& error) = 0;
  // Completes the file; nothing may be added after.
  virtual bool Finish(std::string& error) = 0;
};

// A chart as one page: its pixels as colour numbers into a palette (0xRRGGBBAA) on paper of
// the given size in points, under a one-line caption.
struct ChartPage {
  int width = 0, height = 0;
  std::vector<uint8_t> numbers;
  std::vector<uint32_t> palette;
  double paperWidth = 595.276, paperHeight = 841.89;  // A4
  std::string caption;
};

struct PageWriter {
  std::unique_ptr<PdfDocument> (*openPdf)(const std::filesystem::path& file, std::string& error);
  bool (*writePng)(const PrintedPage& page, const std::filesystem::path& file, std::string& error);
  bool (*writeChartPdf)(const ChartPage& page, const std::filesystem::path& file,
                        std::string& error);
};

}  // namespace caelorim::host

// The module's one entry point.
extern "C" const caelorim::host::PageWriter* caelorim_page_writer();
