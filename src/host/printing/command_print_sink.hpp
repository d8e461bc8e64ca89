#pragma once
// A printer port piped to a command ("|lp -d office -o raw"): each print starts the command
// afresh with the raw bytes on its standard input, so that a spooler sees one job per
// print. The command line is split into words here (blanks separate them; single or double
// quotes and a backslash keep blanks in a word) and run directly, never through a shell.
// A command that cannot start, ends with a failure or without having read the whole print is
// reported, never taken for a print: the sink keeps a reading end of the pipe of its own, so
// that what the command left unread is still there to count when it has ended.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer.hpp"
#include "platform/printer_file_sink.hpp"

namespace caelorim::host {

// The words of a command line, or nullopt with a reason (an open quote, no command).
std::optional<std::vector<std::string>> SplitCommandLine(const std::string& line,
                                                         std::string& error);

class CommandPrintSink final : public platform::PrinterSink {
 public:
  CommandPrintSink(std::string portName, std::string line, std::chrono::milliseconds patience,
                   platform::PrinterReport report, platform::PrinterReport announce);
  CommandPrintSink(const CommandPrintSink&) = delete;
  CommandPrintSink& operator=(const CommandPrintSink&) = delete;
  ~CommandPrintSink() override;

  uint8_t Put(platform::Pc& pc, uint8_t byte) override;
  void EndPrint(platform::Pc& pc) override;

 private:
  bool Start();
  // Writes the buffer; false (and the print given up) when the command takes no more.
  bool Send(platform::Pc* pc, std::chrono::milliseconds patience);
  bool Exited() const;
  void Finish(platform::Pc* pc);
  void Report(const std::string& why);

  std::string portName_;
  std::string line_;
  std::vector<std::string> words_;
  std::string splitError_;
  std::chrono::milliseconds patience_;
  platform::PrinterReport report_;
  platform::PrinterReport announce_;
  pid_t child_ = -1;
  int fd_ = -1;
  int readEnd_ = -1;  // ours, so that the pipe keeps what the command leaves unread
  std::vector<uint8_t> buffer_;
  size_t sent_ = 0;                // bytes of this print put into the pipe
  size_t printed_ = 0;             // bytes of this print the program sent to the port
  uint8_t givenUp_ = 0;            // the status for the rest of this print, 0 while it goes well
  std::string trouble_;            // why the bytes stopped going, if not that the command ended
  std::vector<pid_t> stragglers_;  // commands still running when their print ended
};

}  // namespace caelorim::host
