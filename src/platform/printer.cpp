#include "platform/printer.hpp"

#include "platform/pc.hpp"

namespace caelorim::platform {

Printers::~Printers() {
  for (PrinterPort& p : port) {
    if (p.file != nullptr) std::fclose(p.file);
  }
}

uint8_t PrinterOutput(Pc& pc, uint16_t portNumber, uint8_t byte) {
  CheckBreak(pc);
  constexpr uint8_t kFailed = kPrinterIoError | kPrinterTimeout;
  if (portNumber > 1) return kFailed;
  PrinterPort& p = pc.printers.port[portNumber];
  if (p.file == nullptr && !p.failed) {
    p.file = std::fopen(p.sink.c_str(), "ab");
    p.failed = p.file == nullptr;
  }
  if (p.file == nullptr) return kFailed;
  if (std::fputc(byte, p.file) == EOF) return kFailed;
  // Line ends push the output out, so a chart interrupted by a crash loses at most a line.
  if (byte == '\n' || byte == '\r') std::fflush(p.file);
  return kPrinterReady;
}

void FlushPrinters(Pc& pc) {
  for (PrinterPort& p : pc.printers.port) {
    if (p.file != nullptr) std::fflush(p.file);
  }
}

}  // namespace caelorim::platform
