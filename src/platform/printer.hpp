#pragma once
// The printer BIOS (interrupt 17h): one byte per call to port 0 or 1. Each port hands its
// bytes to a sink: by default a file, device or FIFO opened on the first byte in append mode
// and kept open until the PC goes away. A host may put a sink of its own in a port's place.
#include <cstdint>
#include <memory>

namespace caelorim::platform {

struct Pc;

// Status bits as the BIOS returns them in AH.
inline constexpr uint8_t kPrinterTimeout = 0x01;
inline constexpr uint8_t kPrinterIoError = 0x08;
inline constexpr uint8_t kPrinterSelected = 0x10;
inline constexpr uint8_t kPrinterNotBusy = 0x80;
inline constexpr uint8_t kPrinterReady = kPrinterNotBusy | kPrinterSelected;
inline constexpr uint8_t kPrinterFailed = kPrinterIoError | kPrinterTimeout;

// Where a port's bytes go. No call may wait without bound: a sink that takes nothing for
// its patience gives up, and a pending break is taken while it waits (CtrlBreak is thrown).
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  // One byte; returns the BIOS status.
  virtual uint8_t Put(Pc& pc, uint8_t byte) = 0;
  // The print is over: what was printed goes out now, and a sink that gave up during the
  // print is ready to try again with the next one.
  virtual void EndPrint(Pc& pc) = 0;
};

struct PrinterPort {
  std::unique_ptr<PrinterSink> sink;
};

struct Printers {
  PrinterPort port[2];
};

// Function 0: prints one byte; returns the status (kPrinterReady, or kPrinterTimeout and
// kPrinterIoError bits when the byte could not be written or the port does not exist).
// Checks for Ctrl-Break.
uint8_t PrinterOutput(Pc& pc, uint16_t port, uint8_t byte);
// Ends the print on both ports: everything printed so far goes out to the sinks.
void FlushPrinters(Pc& pc);

}  // namespace caelorim::platform
