#pragma once
// A printer port that is a virtual printer: the bytes of this run's prints are kept, and at
// the end of each print all of them are rendered again into the PDF or PNG pages.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/printing/page_files.hpp"
#include "platform/printer.hpp"
#include "platform/printer_file_sink.hpp"

namespace caelorim::host {

class RenderedPrintSink final : public platform::PrinterSink {
 public:
  RenderedPrintSink(std::string portName, std::filesystem::path file, PageFormat format,
                    platform::PrinterReport report, platform::PrinterReport announce);
  RenderedPrintSink(const RenderedPrintSink&) = delete;
  RenderedPrintSink& operator=(const RenderedPrintSink&) = delete;
  ~RenderedPrintSink() override;

  uint8_t Put(platform::Pc& pc, uint8_t byte) override;
  void EndPrint(platform::Pc& pc) override;

 private:
  void Render();

  std::string portName_;
  std::filesystem::path file_;
  PageFormat format_;
  platform::PrinterReport report_;
  platform::PrinterReport announce_;  // where the pages went; may be empty
  std::vector<uint8_t> stream_;
  size_t rendered_ = 0;  // bytes of the stream in the files as they stand
  std::vector<std::filesystem::path> written_;
};

}  // namespace caelorim::host
