#pragma once
// The ordinary printer port: the bytes appended to a file, or written to a device or a FIFO.
// A sink that cannot be opened or written, or that takes nothing for its patience (a FIFO
// nobody reads), is named in one warning and skipped for the rest of that print; the next
// print tries it again.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer.hpp"

namespace caelorim::platform {

// Where a port's warnings go: one line each, without the program's name or a line end.
using PrinterReport = std::function<void(const std::string&)>;
// Writes "caelorim: <line>\n" to stderr.
void ReportOnStderr(const std::string& line);

// How long a port waits for a sink that takes nothing before it gives up on the print.
inline constexpr std::chrono::milliseconds kPrinterPatience{5000};

class FileSink final : public PrinterSink {
 public:
  // `portName` ("LPT1") and the path name the port in warnings.
  FileSink(std::string portName, std::filesystem::path path,
           std::chrono::milliseconds patience = kPrinterPatience,
           PrinterReport report = ReportOnStderr);
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;
  ~FileSink() override;

  uint8_t Put(Pc& pc, uint8_t byte) override;
  void EndPrint(Pc& pc) override;

 private:
  bool Open(Pc& pc);
  uint8_t Drain(Pc& pc);
  void GiveUp(const std::string& why);

  std::string portName_;
  std::filesystem::path path_;
  std::chrono::milliseconds patience_;
  PrinterReport report_;
  int fd_ = -1;
  std::vector<uint8_t> buffer_;
  uint8_t givenUp_ = 0;  // the status every byte gets for the rest of this print, 0 if none
};

}  // namespace caelorim::platform
