/*
 * Renders a saved printer stream to PDF or PNG files in two decoding passes over the same bytes.
 * StreamBytes supplies those bytes, mapped or read once and shared by both passes. The first pass
 * runs RenderSink with no file stream, so a refused stream, the page limit or a break ends it
 * before any file exists. The second pass gives RenderSink a PageFileStream that writes each page
 * as it is taken. The sink leaves the decoder by throwing Stopped, TooManyPages or WriteFailed,
 * and each way out reports on stderr what stayed written.
 */
#include "host/printing/render_print_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <new>
#include <span>
#include <vector>

#include "host/break_watcher.hpp"
#include "host/printing/page_files.hpp"
#include "host/printing/printer_ports.hpp"
#include "platform/ctrl_break.hpp"
#include "print/print_stream.hpp"

namespace caelorim::host {

namespace {

// The stream's bytes: a regular file is mapped (a stream of any size then costs no memory of
// its own), anything else (a pipe, a device) is read.
class StreamBytes {
 public:
  StreamBytes() = default;
  StreamBytes(const StreamBytes&) = delete;
  StreamBytes& operator=(const StreamBytes&) = delete;
  ~StreamBytes() {
    if (map_ != nullptr) ::munmap(map_, size_);
  }

  bool Open(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // Only a non-empty regular file is mapped. An empty file, a pipe or device, or a failed mmap
    // falls through to reading the bytes into read_.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
      void* map = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (map != MAP_FAILED) {
        map_ = map;
        size_ = static_cast<size_t>(info.st_size);
      }
    }
    ::close(fd);
    if (map_ != nullptr) return true;
    std::ifstream file(name, std::ios::binary);
    read_.assign(std::istreambuf_iterator<char>(file), {});
    return file.good() || file.eof();
  }
  std::span<const uint8_t> Bytes() const {
    if (map_ != nullptr) return {static_cast<const uint8_t*>(map_), size_};
    return read_;
  }

 private:
  void* map_ = nullptr;
  size_t size_ = 0;
  std::vector<uint8_t> read_;
};

// These are plain structs, not derived from std::exception, so the std::exception handlers below
// never catch them in place of their own handlers.
struct Stopped {};
struct TooManyPages {};
struct WriteFailed {
  std::string why;
};

// Pages counted against the limit and, on the writing pass, written as they come; a break
// stops the decoder at its next command.
class RenderSink final : public PageSink {
 public:
  RenderSink(const platform::BreakState& breaks, size_t maxPages, PageFileStream* files)
      : breaks_(breaks), maxPages_(maxPages), files_(files) {}

  void Progress() override {
    if (breaks_.pending.load(std::memory_order_relaxed)) throw Stopped{};
  }

 private:
  void Take(PrintedPage&& page) override {
    // Once the base's page count exceeds maxPages_, the decode is unwound; this check runs the
    // same way on both passes.
    if (Pages() > maxPages_) throw TooManyPages{};
    std::string error;
    // files_ is null on the counting pass, so on that pass only the page limit is checked.
    if (files_ != nullptr && !files_->Add(page, error)) throw WriteFailed{error};
  }

  const platform::BreakState& breaks_;
  size_t maxPages_;
  PageFileStream* files_;
};

// No files gives "nothing written", one gives "chart.pdf written", and three PNGs give "3 pages
// written (chart-1.png .. chart-3.png)".
std::string WhatIsWritten(const PageFileStream& files) {
  const auto& names = files.Written();
  if (names.empty()) return "nothing written";
  if (names.size() == 1) return names[0].string() + " written";
  return std::to_string(names.size()) + " pages written (" + names.front().string() + " .. " +
         names.back().string() + ")";
}

int Render(const std::string& in, const std::string& out, PageFormat format, size_t maxPages,
           const platform::BreakState& breaks) {
  const char* name = in.c_str();
  StreamBytes stream;
  if (!stream.Open(in)) {
    std::fprintf(stderr, "caelorim: cannot read %s\n", name);
    return 1;
  }
  // The whole stream is decoded once before anything is written, so that a stream refused or
  // too long writes nothing; the pages are only counted.
  try {
    RenderSink counter(breaks, maxPages, nullptr);
    if (const std::string error = DecodePrintStream(stream.Bytes(), counter); !error.empty()) {
      std::fprintf(stderr, "caelorim: %s: %s; nothing written\n", name, error.c_str());
      return 1;
    }
  } catch (const TooManyPages&) {
    std::fprintf(stderr,
                 "caelorim: %s prints more than %zu pages; nothing written (--max-pages=N "
                 "raises the limit)\n",
                 name, maxPages);
    return 1;
  } catch (const Stopped&) {
    std::fprintf(stderr, "caelorim: rendering %s stopped by a break; nothing written\n", name);
    return 1;
  }

  PageFileStream files(out, format);
  try {
    RenderSink writer(breaks, maxPages, &files);
    // Its error is not checked here, because the first pass accepted these same bytes without one.
    DecodePrintStream(stream.Bytes(), writer);
    if (std::string error; !files.Finish(error)) throw WriteFailed{error};
  } catch (const Stopped&) {
    // Abandon runs before WhatIsWritten, so the message counts only whole files and leaves out the
    // half-written PDF it removes.
    files.Abandon();
    std::fprintf(stderr, "caelorim: rendering %s stopped by a break; %s, the rest not\n", name,
                 WhatIsWritten(files).c_str());
    return 1;
  } catch (const WriteFailed& e) {
    files.Abandon();
    std::fprintf(stderr, "caelorim: %s; %s\n", e.why.c_str(), WhatIsWritten(files).c_str());
    return 1;
  } catch (const std::bad_alloc&) {
    files.Abandon();
    std::fprintf(stderr, "caelorim: rendering %s: out of memory; %s, the rest not\n", name,
                 WhatIsWritten(files).c_str());
    return 1;
  } catch (const std::exception& e) {
    files.Abandon();
    std::fprintf(stderr, "caelorim: rendering %s: %s; %s, the rest not\n", name, e.what(),
                 WhatIsWritten(files).c_str());
    return 1;
  }
  // On success, stdout lists every file written, one path per line.
  for (const auto& page : files.Written()) std::printf("%s\n", page.c_str());
  return 0;
}

}  // namespace

int RenderPrintFile(const std::string& in, const std::string& out, size_t maxPages) {
  const PortKind kind = KindOfPort(out);
  if (kind != PortKind::Pdf && kind != PortKind::Png) {
    std::fprintf(stderr, "caelorim: --out must name a .pdf or .png file: %s\n", out.c_str());
    return 2;
  }
  platform::BreakState breaks;
  // It is kept alive across both passes, because RenderSink::Progress reads `breaks` at each
  // decoder command.
  BreakWatcher watcher(breaks, nullptr);
  try {
    return Render(in, out, kind == PortKind::Pdf ? PageFormat::Pdf : PageFormat::Png, maxPages,
                  breaks);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "caelorim: rendering %s: out of memory; nothing written\n", in.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "caelorim: rendering %s: %s; nothing written\n", in.c_str(), e.what());
  }
  return 1;
}

}  // namespace caelorim::host
