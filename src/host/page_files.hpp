#pragma once
// Printed pages as files: one PDF (each page the paper's size, its dots placed at their
// physical size) or PNG images (one per page, one dot per pixel, black on white).
#include <filesystem>
#include <string>
#include <vector>

#include "host/page_writer.hpp"
#include "print/printed_page.hpp"

namespace caelorim::host {

// The files WritePngPages writes for `count` pages: `file` itself for one page, else
// file-1.png, file-2.png, ... beside it.
std::vector<std::filesystem::path> PngPageNames(const std::filesystem::path& file, size_t count);

// Each writes to a temporary name and renames, so that a file is either whole or not
// there. Return false with a reason.
bool WritePdfPages(const std::vector<PrintedPage>& pages, const std::filesystem::path& file,
                   std::string& error);
bool WritePngPages(const std::vector<PrintedPage>& pages, const std::filesystem::path& file,
                   std::string& error);

// The chart as one PDF page.
bool WriteChartPdfPage(const ChartPage& page, const std::filesystem::path& file,
                       std::string& error);

}  // namespace caelorim::host
