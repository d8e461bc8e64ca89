#pragma once
// Printed pages as files, drawn by a module of its own (caelorim-pages.so) that links the
// 2D graphics library: it maps a dozen further libraries, the X client ones among them, and
// only a run that renders a print should pay for them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "print/printed_page.hpp"

namespace caelorim::host {

using PageFileWriter = bool (*)(const std::vector<PrintedPage>& pages,
                                const std::filesystem::path& file, std::string& error);

// A chart as one page: its pixels (0xRRGGBBAA) on paper of the given size in points, under
// a one-line caption.
struct ChartPage {
  int width = 0, height = 0;
  std::vector<uint32_t> rgba;
  double paperWidth = 595.276, paperHeight = 841.89;  // A4
  std::string caption;
};
using ChartFileWriter = bool (*)(const ChartPage& page, const std::filesystem::path& file,
                                 std::string& error);

struct PageWriter {
  PageFileWriter writePdf;
  PageFileWriter writePng;
  ChartFileWriter writeChartPdf;
};

}  // namespace caelorim::host

// The module's one entry point.
extern "C" const caelorim::host::PageWriter* caelorim_page_writer();
