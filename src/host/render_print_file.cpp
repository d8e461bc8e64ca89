/*
 * Converts a saved printer stream to PDF or PNG in one go. The whole file is read into memory and
 * decoded into pages, the pages are written through WritePdfPages or WritePngPages, and the file
 * names are then printed on stdout.
 */
#include "host/render_print_file.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/page_files.hpp"
#include "host/printer_ports.hpp"
#include "print/print_stream.hpp"

namespace caelorim::host {

int RenderPrintFile(const std::string& in, const std::string& out) {
  const PortKind kind = KindOfPort(out);
  if (kind != PortKind::Pdf && kind != PortKind::Png) {
    std::fprintf(stderr, "caelorim: --out must name a .pdf or .png file: %s\n", out.c_str());
    return 2;
  }
  std::ifstream file(in, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "caelorim: cannot read %s\n", in.c_str());
    return 1;
  }
  const std::vector<uint8_t> stream((std::istreambuf_iterator<char>(file)), {});
  // Only a read error fails here; reaching the end of the file is the normal way the read stops.
  if (file.bad()) {
    std::fprintf(stderr, "caelorim: cannot read %s\n", in.c_str());
    return 1;
  }
  const DecodedPrint print = DecodePrintStream(stream);
  if (!print.error.empty()) {
    std::fprintf(stderr, "caelorim: %s: %s; nothing written\n", in.c_str(), print.error.c_str());
    return 1;
  }
  std::string error;
  const bool ok = kind == PortKind::Pdf ? WritePdfPages(print.pages, out, error)
                                        : WritePngPages(print.pages, out, error);
  if (!ok) {
    std::fprintf(stderr, "caelorim: %s\n", error.c_str());
    return 1;
  }
  // PngPageNames gives the same names WritePngPages writes, so this list matches the files on
  // disk; a single page is `out` itself.
  const auto names = kind == PortKind::Pdf ? std::vector<std::filesystem::path>{out}
                                           : PngPageNames(out, print.pages.size());
  for (const auto& name : names) std::printf("%s\n", name.c_str());
  return 0;
}

}  // namespace caelorim::host
