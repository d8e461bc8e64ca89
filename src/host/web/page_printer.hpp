#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/printer.hpp"

namespace caelorim::host {

// A printer port in the page. A print is kept whole in memory; when it ends it is appended
// to the port's file in the folder the program works in, as the native port appends it, and
// handed to the page, which offers it as one download. Nothing waits on a reader, so the
// port never holds the program.
class PagePrinterSink final : public platform::PrinterSink {
 public:
  PagePrinterSink(std::string portName, std::string path)
      : portName_(std::move(portName)), path_(std::move(path)) {}

  uint8_t Put(platform::Pc& pc, uint8_t byte) override;
  void EndPrint(platform::Pc& pc) override;

 private:
  std::string portName_;
  std::string path_;
  std::vector<uint8_t> print_;
};

}  // namespace caelorim::host
