#pragma once
// Printed pages as files: one PDF (each page the paper's size, its dots placed at their
// physical size) or PNG images (one per page, one dot per pixel, black on white).
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/printing/page_writer.hpp"
#include "print/printed_page.hpp"

namespace caelorim::host {

enum class PageFormat { Pdf, Png };

class PdfDocument;
struct PageWriter;

// The files WritePngPages writes for `count` pages: `file` itself for one page, else
// file-1.png, file-2.png, ... beside it.
std::vector<std::filesystem::path> PngPageNames(const std::filesystem::path& file, size_t count);

// Each writes to a temporary name and renames, so that a file is either whole or not
// there. Return false with a reason.
bool WritePdfPages(const std::vector<PrintedPage>& pages, const std::filesystem::path& file,
                   std::string& error);
bool WritePngPages(const std::vector<PrintedPage>& pages, const std::filesystem::path& file,
                   std::string& error);

// The chart as one PDF page, written to a temporary name and renamed.
bool WriteChartPdfPage(const ChartPage& page, const std::filesystem::path& file,
                       std::string& error);

// Pages written as they come, for a render that may be stopped before the end and must not
// hold its pages: each PNG page is a whole file as soon as it is added (file-1.png, file-2.png,
// ...; a single page is renamed to `file` at the end), the PDF is whole only when finished.
class PageFileStream {
 public:
  PageFileStream(std::filesystem::path file, PageFormat format);
  ~PageFileStream();  // abandons what is not finished
  PageFileStream(const PageFileStream&) = delete;
  PageFileStream& operator=(const PageFileStream&) = delete;

  bool Add(const PrintedPage& page, std::string& error);
  bool Finish(std::string& error);
  // Removes the file not yet whole (the PDF); the whole ones stay.
  void Abandon();
  // The files that are whole.
  const std::vector<std::filesystem::path>& Written() const { return written_; }

 private:
  std::filesystem::path file_;
  PageFormat format_;
  const PageWriter* writer_ = nullptr;
  std::unique_ptr<PdfDocument> pdf_;
  size_t pages_ = 0;
  bool finished_ = false;
  std::vector<std::filesystem::path> written_;
};

}  // namespace caelorim::host
