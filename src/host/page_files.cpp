/*
 * Writes printed pages and charts as files: each call loads the pages module and forwards to the
 * function table its entry point returns. Only PNG page naming is done here.
 */
#include "host/page_files.hpp"

#include "build_paths.hpp"
#include "host/module_loader.hpp"
#include "host/page_writer.hpp"

namespace caelorim::host {

namespace fs = std::filesystem;

namespace {

const PageWriter* LoadPageWriter(std::string& error) {
  // The symbol is looked up by name and cast to the entry point's own type; the result is null
  // when the module or symbol is missing, with error already set by LoadModuleEntry.
  auto* entry = reinterpret_cast<decltype(&caelorim_page_writer)>(
      LoadModuleEntry(CAELORIM_PAGES_MODULE, "caelorim_page_writer", error));
  return entry ? entry() : nullptr;
}

}  // namespace

std::vector<fs::path> PngPageNames(const fs::path& file, size_t count) {
  // For "out.png" and 3 pages the names are out-1.png, out-2.png and out-3.png; a count of 0 gives
  // no names.
  if (count == 1) return {file};
  std::vector<fs::path> names;
  for (size_t i = 1; i <= count; ++i) {
    fs::path name = file;
    name.replace_filename(file.stem().string() + "-" + std::to_string(i) +
                          file.extension().string());
    names.push_back(name);
  }
  return names;
}

bool WritePdfPages(const std::vector<PrintedPage>& pages, const fs::path& file,
                   std::string& error) {
  const PageWriter* writer = LoadPageWriter(error);
  // A missing writer stops the && and returns false with the loader's error.
  return writer && writer->writePdf(pages, file, error);
}

bool WritePngPages(const std::vector<PrintedPage>& pages, const fs::path& file,
                   std::string& error) {
  const PageWriter* writer = LoadPageWriter(error);
  return writer && writer->writePng(pages, file, error);
}

bool WriteChartPdfPage(const ChartPage& page, const fs::path& file, std::string& error) {
  const PageWriter* writer = LoadPageWriter(error);
  return writer && writer->writeChartPdf(page, file, error);
}

}  // namespace caelorim::host
