#pragma once
// Where a decoder's sheets come from and go: a blank sheet is fed when something is first
// printed on it and ejected when the head has left it, so that a stream of any length holds no
// more than the sheets under the print head. A sheet with nothing printed on it is not a page.
#include <algorithm>
#include <cstddef>

#include "print/printed_page.hpp"

namespace caelorim {

class PageSink {
 public:
  virtual ~PageSink() = default;

  PrintedPage Feed(int dotsPerInch) {
    ++held_;
    peakHeld_ = std::max(peakHeld_, held_);
    return PrintedPage::Letter(dotsPerInch);
  }
  void Eject(PrintedPage&& sheet) {
    --held_;
    if (sheet.Blank()) return;
    ++pages_;
    Take(std::move(sheet));
  }

  // Called at every command a decoder reads, so that a long render can be stopped there: it
  // may throw, and the decoder lets the exception through.
  virtual void Progress() {}

  size_t Pages() const { return pages_; }  // handed on so far
  int PeakHeld() const { return peakHeld_; }

 protected:
  // A finished page with something printed on it.
  virtual void Take(PrintedPage&& page) = 0;

 private:
  int held_ = 0;
  int peakHeld_ = 0;
  size_t pages_ = 0;
};

}  // namespace caelorim
