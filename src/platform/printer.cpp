/*
 * Hands each printer byte to its port's sink after a break check, and ends the print on every port
 * that has a sink.
 */
#include "platform/printer.hpp"

#include "platform/pc.hpp"

namespace caelorim::platform {

uint8_t PrinterOutput(Pc& pc, uint16_t portNumber, uint8_t byte) {
  CheckBreak(pc);
  // Only ports 0 and 1 exist; higher numbers fail like a port without a sink.
  if (portNumber > 1) return kPrinterFailed;
  PrinterSink* sink = pc.printers.port[portNumber].sink.get();
  if (sink == nullptr) return kPrinterFailed;
  return sink->Put(pc, byte);
}

void FlushPrinters(Pc& pc) {
  for (PrinterPort& p : pc.printers.port) {
    if (p.sink != nullptr) p.sink->EndPrint(pc);
  }
}

}  // namespace caelorim::platform
