#pragma once
// The virtual PC under the program: the devices and DOS services it calls, each in its own
// file, gathered in one record that the program owns.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ctrl_break.hpp"
#include "platform/dos_clock.hpp"
#include "platform/dos_files.hpp"
#include "platform/dos_memory.hpp"
#include "platform/idle.hpp"
#include "platform/keyboard.hpp"
#include "platform/mouse.hpp"
#include "platform/printer.hpp"
#include "platform/printer_file_sink.hpp"
#include "platform/scan_out.hpp"
#include "platform/video_bios.hpp"
#include "platform/video_card.hpp"
#include "platform/video_memory.hpp"

namespace caelorim::platform {

class Host;

struct PcOptions {
  CardType card = CardType::Vga;
  uint32_t memoryKb = 640;  // what the memory blocks may take together
  bool mouse = true;
  std::filesystem::path lpt1 = "LPT1.PRN";
  std::filesystem::path lpt2 = "LPT2.PRN";
  std::chrono::milliseconds printerPatience = kPrinterPatience;
  PrinterReport printerReport = ReportOnStderr;        // the ports' warnings
  std::filesystem::path directory = ".";               // the current directory for files
  std::vector<std::filesystem::path> readFallbacks{};  // searched after it when reading
  ClockMode clock = ClockMode::Host;
  DateTime clockStart{};  // for Running and Frozen
};

struct Pc {
  explicit Pc(const PcOptions& options = {});
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  VideoCard video;
  Keyboard keyboard;
  Mouse mouse;
  Printers printers;
  DosMemory memory;
  DosFiles files;
  DosClock clock;
  BreakState breaks;
  // Asked for input whenever the program looks for it; nullptr means no input ever comes.
  Host* host = nullptr;
};

// Passes a warning to the host (to stderr when there is none): the DOS program fails
// silently where a file cannot be written, but its user must not believe it was.
void WarnUser(Pc& pc, const std::string& message);

}  // namespace caelorim::platform
