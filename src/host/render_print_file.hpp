#pragma once
// The converter for streams printed earlier: caelorim --render-print=LPT1.PRN --out=chart.pdf
#include <string>

namespace caelorim::host {

// Renders the printed stream in `in` to `out` (.pdf, or .png numbered when there are several
// pages). Returns the exit status: 0 done, 1 the stream or a file failed, 2 a bad request.
// Says what it did on stdout and what went wrong on stderr.
int RenderPrintFile(const std::string& in, const std::string& out);

}  // namespace caelorim::host
