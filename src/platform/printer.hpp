#pragma once
// The printer BIOS (interrupt 17h): one byte per call to port 0 or 1. Each port writes to a
// file, opened on the first byte in append mode and kept open until the PC goes away.
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace caelorim::platform {

struct Pc;

// Status bits as the BIOS returns them in AH.
inline constexpr uint8_t kPrinterTimeout = 0x01;
inline constexpr uint8_t kPrinterIoError = 0x08;
inline constexpr uint8_t kPrinterSelected = 0x10;
inline constexpr uint8_t kPrinterNotBusy = 0x80;
inline constexpr uint8_t kPrinterReady = kPrinterNotBusy | kPrinterSelected;

struct PrinterPort {
  std::filesystem::path sink;
  std::FILE* file = nullptr;
  bool failed = false;  // the sink could not be opened: every byte reports an error
};

struct Printers {
  PrinterPort port[2];
  Printers() = default;
  Printers(const Printers&) = delete;
  Printers& operator=(const Printers&) = delete;
  ~Printers();
};

// Function 0: prints one byte; returns the status (kPrinterReady, or with kPrinterIoError
// and kPrinterTimeout when the byte could not be written or the port does not exist).
// Checks for Ctrl-Break.
uint8_t PrinterOutput(Pc& pc, uint16_t port, uint8_t byte);
// Pushes what was printed so far out to the sink files.
void FlushPrinters(Pc& pc);

}  // namespace caelorim::platform
