/*
 * Builds the virtual PC's devices from the options, and sends warnings to the host, or to stderr
 * when there is none.
 */
#include "platform/pc.hpp"

#include <cstdio>

#include "platform/host.hpp"

namespace caelorim::platform {

Pc::Pc(const PcOptions& options) {
  ResetVideoCard(video, options.card);
  mouse.installed = options.mouse;
  printers.port[0].sink = std::make_unique<FileSink>("LPT1", options.lpt1, options.printerPatience,
                                                     options.printerReport);
  printers.port[1].sink = std::make_unique<FileSink>("LPT2", options.lpt2, options.printerPatience,
                                                     options.printerReport);
  // Keep the paragraph count well inside 32 bits whatever the option asks for.
  const uint64_t paragraphs = static_cast<uint64_t>(options.memoryKb) * 1024 / kParagraph;
  // The default of 640 KB gives 40960 paragraphs; larger requests stop at 0xFFFFFF paragraphs.
  memory.poolParagraphs = static_cast<uint32_t>(paragraphs > 0xFFFFFFu ? 0xFFFFFFu : paragraphs);
  files.directory = options.directory;
  files.readFallbacks = options.readFallbacks;
  StartClock(*this, options.clock, options.clockStart);
}

void WarnUser(Pc& pc, const std::string& message) {
  if (pc.host != nullptr) {
    pc.host->Warn(message);
  } else {
    std::fprintf(stderr, "caelorim: %s\n", message.c_str());
  }
}

}  // namespace caelorim::platform
