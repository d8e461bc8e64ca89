/*
 * Turns a port's destination string into the sink that takes the program's printer bytes.
 * KindOfPort sorts destinations by a leading '|' or a .pdf or .png ending, and MakePrinterSink
 * builds a command pipe, a rendering sink or a raw file sink to match. Only the raw file sink is
 * wrapped in AnnouncedSink, because the other two receive the announce callback themselves.
 */
#include "host/printing/printer_ports.hpp"

#include <algorithm>
#include <cctype>

#include "host/printing/command_print_sink.hpp"
#include "host/printing/rendered_print_sink.hpp"

namespace caelorim::host {

namespace {

// Only `text` is case-folded: each of its characters is lowered and then compared with `tail` as
// given, so `tail` must be written in lower case. With that, "CHART.PDF" ends with ".pdf".
bool EndsWith(const std::string& text, const std::string& tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(
      tail.begin(), tail.end(), text.end() - static_cast<long>(tail.size()),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

// A raw port that says where each print went, when it all went there.
class AnnouncedSink final : public platform::PrinterSink {
 public:
  AnnouncedSink(std::unique_ptr<platform::PrinterSink> inner, std::string message,
                platform::PrinterReport announce)
      : inner_(std::move(inner)), message_(std::move(message)), announce_(std::move(announce)) {}

  uint8_t Put(platform::Pc& pc, uint8_t byte) override {
    const uint8_t status = inner_->Put(pc, byte);
    printed_ = true;
    // The failure flag sticks for the whole print, so one status other than ready from any Put
    // suppresses the announcement at EndPrint.
    failed_ = failed_ || status != platform::kPrinterReady;
    return status;
  }
  void EndPrint(platform::Pc& pc) override {
    inner_->EndPrint(pc);
    if (printed_ && !failed_) announce_(message_);
    // The flags are reset so each print is judged on its own bytes. An EndPrint with no Put since
    // the last one announces nothing.
    printed_ = failed_ = false;
  }

 private:
  std::unique_ptr<platform::PrinterSink> inner_;
  std::string message_;
  platform::PrinterReport announce_;
  bool printed_ = false;
  bool failed_ = false;
};

}  // namespace

PortKind KindOfPort(const std::string& destination) {
  // This is checked before the endings, so "|conv out.pdf" pipes to a command rather than
  // rendering a PDF.
  if (!destination.empty() && destination[0] == '|') return PortKind::Command;
  if (EndsWith(destination, ".pdf")) return PortKind::Pdf;
  if (EndsWith(destination, ".png")) return PortKind::Png;
  return PortKind::Raw;
}

std::unique_ptr<platform::PrinterSink> MakePrinterSink(const std::string& portName,
                                                       const std::string& destination,
                                                       const PortSetup& setup) {
  switch (KindOfPort(destination)) {
    case PortKind::Command:
      return std::make_unique<CommandPrintSink>(portName, destination.substr(1), setup.patience,
                                                setup.report, setup.announce);
    case PortKind::Pdf:
      return std::make_unique<RenderedPrintSink>(portName, destination, PageFormat::Pdf,
                                                 setup.report, setup.announce);
    case PortKind::Png:
      return std::make_unique<RenderedPrintSink>(portName, destination, PageFormat::Png,
                                                 setup.report, setup.announce);
    case PortKind::Raw:
      break;
  }
  auto raw =
      std::make_unique<platform::FileSink>(portName, destination, setup.patience, setup.report);
  if (!setup.announce) return raw;
  return std::make_unique<AnnouncedSink>(
      std::move(raw), "printer " + portName + ": printed to " + destination, setup.announce);
}

}  // namespace caelorim::host
