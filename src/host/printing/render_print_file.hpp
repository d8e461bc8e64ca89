#pragma once
// The converter for streams printed earlier: caelorim --render-print=LPT1.PRN --out=chart.pdf
#include <cstddef>
#include <string>

namespace caelorim::host {

inline constexpr size_t kDefaultMaxPages = 1000;

// Renders the printed stream in `in` to `out` (.pdf, or .png numbered when there are several
// pages), a page at a time: memory holds one page whatever the stream's length. A stream that
// is refused or prints more than `maxPages` pages writes nothing; SIGINT or SIGTERM stops the
// render within a page, leaving the files already whole and removing the one half written.
// Returns the exit status: 0 done, 1 the stream, a file, memory, the limit or a break stopped
// it, 2 a bad request. Says what it did on stdout and what went wrong on stderr, in one line.
int RenderPrintFile(const std::string& in, const std::string& out, size_t maxPages);

}  // namespace caelorim::host
