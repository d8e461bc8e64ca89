#pragma once
// Printed pages as files, drawn by a module of its own (caelorim-pages.so) that links the
// 2D graphics library: it maps a dozen further libraries, the X client ones among them, and
// only a run that renders a print should pay for them.
#include <filesystem>
#include <string>
#include <vector>

#include "print/printed_page.hpp"

namespace caelorim::host {

using PageFileWriter = bool (*)(const std::vector<PrintedPage>& pages,
                                const std::filesystem::path& file, std::string& error);

struct PageWriter {
  PageFileWriter writePdf;
  PageFileWriter writePng;
};

}  // namespace caelorim::host

// The module's one entry point.
extern "C" const caelorim::host::PageWriter* caelorim_page_writer();
