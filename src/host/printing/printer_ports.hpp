#pragma once
// What a --lpt1 or --lpt2 value names: a file or device that takes the raw bytes (the
// default, LPT1.PRN), a name ending in .pdf or .png for the virtual printer's pages, or
// "|COMMAND" for the raw bytes piped to a command.
#include <chrono>
#include <memory>
#include <string>

#include "platform/printer.hpp"
#include "platform/printer_file_sink.hpp"

namespace caelorim::host {

enum class PortKind { Raw, Pdf, Png, Command };

PortKind KindOfPort(const std::string& destination);

struct PortSetup {
  std::chrono::milliseconds patience = platform::kPrinterPatience;
  platform::PrinterReport report = platform::ReportOnStderr;
  // Told where each print went (the window says so on stderr); empty: nothing is said.
  platform::PrinterReport announce;
};

// `portName` is "LPT1" or "LPT2".
std::unique_ptr<platform::PrinterSink> MakePrinterSink(const std::string& portName,
                                                       const std::string& destination,
                                                       const PortSetup& setup);

}  // namespace caelorim::host
