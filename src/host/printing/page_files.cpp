/*
 * Writes printed pages and charts to PDF or PNG files through a page-writer module loaded on first
 * use. Each file is written under a .part name and renamed into place only when complete, and a
 * failed write removes the part file. PageFileStream takes pages one at a time. PNG pages go
 * straight to numbered files, while a PDF stays open as a part file until Finish commits it.
 * Abandon deletes that part file instead, and the destructor calls Abandon when Finish was never
 * called.
 */
#include "host/printing/page_files.hpp"

#include <system_error>

#include "build_paths.hpp"
#include "host/module_loader.hpp"
#include "host/printing/page_writer.hpp"

namespace caelorim::host {

namespace fs = std::filesystem;

namespace {

// The module's entry function returns the writer; a failed load leaves its reason in error and
// gives null.
const PageWriter* LoadPageWriter(std::string& error) {
  auto* entry = reinterpret_cast<decltype(&caelorim_page_writer)>(
      LoadModuleEntry(CAELORIM_PAGES_MODULE, "caelorim_page_writer", error));
  return entry ? entry() : nullptr;
}

fs::path TempFor(const fs::path& file) {
  fs::path temp = file;
  // out.pdf becomes out.pdf.part in the same directory, so the final rename replaces the file in
  // place.
  temp += ".part";
  return temp;
}

void Remove(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
}

bool Commit(const fs::path& temp, const fs::path& file, std::string& error) {
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (!ec) return true;
  Remove(temp);
  error = "cannot write " + file.string();
  return false;
}

fs::path NumberedPage(const fs::path& file, size_t n) {
  fs::path name = file;
  // out.png and page 3 give out-3.png beside it.
  name.replace_filename(file.stem().string() + "-" + std::to_string(n) + file.extension().string());
  return name;
}

bool WritePng(const PageWriter& writer, const PrintedPage& page, const fs::path& file,
              std::string& error) {
  const fs::path temp = TempFor(file);
  std::string why;
  if (!writer.writePng(page, temp, why)) {
    Remove(temp);
    error = "cannot write " + file.string() + " (" + why + ")";
    return false;
  }
  return Commit(temp, file, error);
}

}  // namespace

std::vector<fs::path> PngPageNames(const fs::path& file, size_t count) {
  // One page keeps the asked-for name; zero pages give no names.
  if (count == 1) return {file};
  std::vector<fs::path> names;
  for (size_t i = 1; i <= count; ++i) names.push_back(NumberedPage(file, i));
  return names;
}

bool WriteChartPdfPage(const ChartPage& page, const fs::path& file, std::string& error) {
  const PageWriter* writer = LoadPageWriter(error);
  if (!writer) return false;
  const fs::path temp = TempFor(file);
  std::string why;
  if (!writer->writeChartPdf(page, temp, why)) {
    Remove(temp);
    error = "cannot write " + file.string() + " (" + why + ")";
    return false;
  }
  return Commit(temp, file, error);
}

bool WritePdfPages(const std::vector<PrintedPage>& pages, const fs::path& file,
                   std::string& error) {
  if (pages.empty()) {
    error = "no pages";
    return false;
  }
  PageFileStream stream(file, PageFormat::Pdf);
  for (const PrintedPage& page : pages) {
    if (!stream.Add(page, error)) return false;
  }
  return stream.Finish(error);
}

bool WritePngPages(const std::vector<PrintedPage>& pages, const fs::path& file,
                   std::string& error) {
  const PageWriter* writer = LoadPageWriter(error);
  if (writer == nullptr) return false;
  const std::vector<fs::path> names = PngPageNames(file, pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!WritePng(*writer, pages[i], names[i], error)) return false;
  }
  return true;
}

PageFileStream::PageFileStream(fs::path file, PageFormat format)
    : file_(std::move(file)), format_(format) {}

PageFileStream::~PageFileStream() {
  if (!finished_) Abandon();
}

bool PageFileStream::Add(const PrintedPage& page, std::string& error) {
  if (writer_ == nullptr && (writer_ = LoadPageWriter(error)) == nullptr) return false;
  ++pages_;
  if (format_ == PageFormat::Png) {
    // The page count is not known yet, so each page gets a numbered name from the start.
    const fs::path name = NumberedPage(file_, pages_);
    if (!WritePng(*writer_, page, name, error)) return false;
    written_.push_back(name);
    return true;
  }
  std::string why;
  // The PDF is opened on the first page only, so a stream with no pages never creates a part file.
  if (!pdf_ && (pdf_ = writer_->openPdf(TempFor(file_), why)) == nullptr) {
    error = "cannot write " + file_.string() + " (" + why + ")";
    return false;
  }
  if (pdf_->AddPage(page, why)) return true;
  error = "cannot write " + file_.string() + " (" + why + ")";
  return false;
}

bool PageFileStream::Finish(std::string& error) {
  finished_ = true;
  if (format_ == PageFormat::Png) {
    // Several pages keep their numbered names; with none there is nothing to rename.
    if (written_.size() != 1) return true;
    // A single page is named as the file asked for.
    if (!Commit(written_[0], file_, error)) {
      written_.clear();
      return false;
    }
    written_[0] = file_;
    return true;
  }
  if (!pdf_) {
    error = "no pages";
    return false;
  }
  std::string why;
  const bool drawn = pdf_->Finish(why);
  // The writer is released whether or not finishing worked, before the part file is removed or
  // renamed.
  pdf_.reset();
  if (!drawn) {
    Remove(TempFor(file_));
    error = "cannot write " + file_.string() + " (" + why + ")";
    return false;
  }
  if (!Commit(TempFor(file_), file_, error)) return false;
  written_.push_back(file_);
  return true;
}

void PageFileStream::Abandon() {
  finished_ = true;
  // Only an open PDF has a part file to delete; PNG pages already written stay.
  if (pdf_) {
    pdf_.reset();
    Remove(TempFor(file_));
  }
}

}  // namespace caelorim::host
