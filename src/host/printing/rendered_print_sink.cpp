/*
 * Keeps every byte the program prints during this run and, when a print ends, decodes the whole
 * stream again and rewrites the PDF or PNG pages from it. rendered_ marks how much of the stream
 * the files reflect, so EndPrint and the destructor render only when new bytes have arrived since.
 * written_ holds the last set of file names, so pages that a new rendering no longer produces can
 * be removed.
 */
#include "host/printing/rendered_print_sink.hpp"

#include <algorithm>
#include <system_error>

#include "host/printing/page_files.hpp"
#include "print/print_stream.hpp"

namespace caelorim::host {

namespace fs = std::filesystem;

RenderedPrintSink::RenderedPrintSink(std::string portName, fs::path file, PageFormat format,
                                     platform::PrinterReport report,
                                     platform::PrinterReport announce)
    : portName_(std::move(portName)),
      file_(std::move(file)),
      format_(format),
      report_(std::move(report)),
      announce_(std::move(announce)) {}

RenderedPrintSink::~RenderedPrintSink() {
  // A print that never reached EndPrint is still rendered when the port is destroyed.
  if (stream_.size() > rendered_) Render();
}

uint8_t RenderedPrintSink::Put(platform::Pc&, uint8_t byte) {
  stream_.push_back(byte);
  // Put always returns ready, since the bytes only go to memory and the program is never held up.
  return platform::kPrinterReady;
}

void RenderedPrintSink::EndPrint(platform::Pc&) {
  if (stream_.size() > rendered_) Render();
}

void RenderedPrintSink::Render() {
  // rendered_ is set before decoding, so a stream that fails to render is not tried again until
  // more bytes arrive.
  rendered_ = stream_.size();
  const DecodedPrint print = DecodePrintStream(stream_);
  if (!print.error.empty()) {
    if (report_) {
      report_("printer " + portName_ + ": the print could not be rendered (" + print.error + "); " +
              file_.string() + " is left as it was");
    }
    return;
  }
  std::string error;
  const bool ok = format_ == PageFormat::Pdf ? WritePdfPages(print.pages, file_, error)
                                             : WritePngPages(print.pages, file_, error);
  if (!ok) {
    if (report_) report_("printer " + portName_ + ": " + error);
    return;
  }
  // Pages that an earlier rendering of this run wrote and this one did not (one page became
  // several, named by number) would otherwise be left to pass for part of the print.
  const std::vector<fs::path> now = format_ == PageFormat::Pdf
                                        ? std::vector<fs::path>{file_}
                                        : PngPageNames(file_, print.pages.size());
  // Suppose one page first wrote out.png. A later rendering with three pages writes out-1.png ..
  // out-3.png, and out.png is removed.
  for (const fs::path& old : written_) {
    if (std::find(now.begin(), now.end(), old) == now.end()) {
      std::error_code ec;
      fs::remove(old, ec);
    }
  }
  written_ = now;
  if (announce_) {
    const size_t n = print.pages.size();
    announce_(
        "printer " + portName_ + ": " + std::to_string(n) + (n == 1 ? " page" : " pages") + " in " +
        (now.size() == 1 ? now[0].string() : now.front().string() + " .. " + now.back().string()));
  }
}

}  // namespace caelorim::host
