/*
 * Decodes laser charts. DecodeLaser calls Step once per command: a form feed, a reset, or an ESC *
 * sequence that ReadParameterised splits into parameters and Apply carries out one by one. A sheet
 * is fed when raster graphics start and is ejected at a form feed or a reset. begun_ marks a chart
 * that only a form feed completes. Step hands over to the dot-matrix decoder only at an ESC @
 * outside such a chart, and DecodeLaser refuses a stream that ends inside one.
 */
#include "print/laser_decoder.hpp"

#include <optional>
#include <string>

#include "print/print_stream_error.hpp"

namespace caelorim {

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kFormFeed = 0x0C;

// One parameter of an escape such as ESC * t 100 R: the group ('t'), the value and the
// parameter letter, upper case.
struct Parameter {
  size_t at;  // of the escape
  uint8_t group;
  long value;
  uint8_t letter;
};

// A letter from 40h to 5Eh ends the escape, while Lower's 60h to 7Eh means another parameter
// follows. In ESC * r 3 f 0 A, 'f' continues and 'A' ends.
bool Upper(uint8_t c) {
  return c >= 0x40 && c <= 0x5E;
}
bool Lower(uint8_t c) {
  return c >= 0x60 && c <= 0x7E;
}

// Reads ESC * group value letter [value letter ...]; `pos` is at the ESC. The parameters are
// handed over as they are read, since a row transfer's data follows its own parameter.
template <typename Handle>
void ReadParameterised(std::span<const uint8_t> s, size_t& pos, Handle handle) {
  const size_t start = pos;
  if (pos + 3 > s.size())
    throw PrintStreamError{start, "the stream ends inside an escape sequence"};
  const uint8_t group = s[pos + 2];
  if (!Lower(group)) throw PrintStreamError{start, "unknown escape ESC * " + HexByte(group)};
  pos += 3;
  for (;;) {
    long value = 0;
    int digits = 0;
    // At most six digits are taken, so value stays below 1000000, and a seventh digit is then read
    // as the letter and refused. With no digits the value is 0, as in ESC * r B.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && digits < 6) {
      value = value * 10 + (s[pos] - '0');
      ++pos;
      ++digits;
    }
    if (pos >= s.size()) throw PrintStreamError{start, "the stream ends inside an escape sequence"};
    const uint8_t letter = s[pos];
    if (!Upper(letter) && !Lower(letter)) {
      throw PrintStreamError{pos, "byte " + HexByte(letter) + " inside an escape sequence"};
    }
    ++pos;
    // A lower-case letter is shifted down by 20h ('f' to 'F'), so Apply matches one command
    // whether it continues or ends the sequence. pos is already past the letter, so a row transfer
    // can consume its data and move pos on.
    handle(Parameter{start, group, value,
                     static_cast<uint8_t>(Upper(letter) ? letter : letter - 0x20)},
           pos);
    if (Upper(letter)) return;
  }
}

class LaserPrinter {
 public:
  LaserPrinter(std::span<const uint8_t> s, PageSink& sink) : s_(s), sink_(sink) {}

  // Returns false when the byte at `pos` begins a dot-matrix chart.
  bool Step(size_t& pos) {
    // Progress may throw; the exception leaves through DecodeLaser.
    sink_.Progress();
    const uint8_t b = s_[pos];
    if (b == kFormFeed) {
      Eject();
      begun_ = false;
      ++pos;
      return true;
    }
    if (b != kEsc)
      throw PrintStreamError{pos, "byte " + HexByte(b) + " is not part of a laser chart"};
    if (pos + 1 >= s_.size())
      throw PrintStreamError{pos, "the stream ends inside an escape sequence"};
    const uint8_t c = s_[pos + 1];
    if (c == '@') {
      // pos is left at the ESC so the caller can start the dot-matrix decoder there.
      if (!begun_) return false;
      throw PrintStreamError{pos, "a dot-matrix chart begins inside a laser chart"};
    }
    begun_ = true;
    if (c == 'E') {
      if (page_) Eject();  // a reset prints what the page holds
      dpi_ = 75;
      pos += 2;
      return true;
    }
    if (c != '*') throw PrintStreamError{pos, "unknown escape ESC " + HexByte(c)};
    ReadParameterised(s_, pos, [this](const Parameter& p, size_t& at) { Apply(p, at); });
    return true;
  }

  // Whether a chart has begun that only a form feed completes.
  bool Pending() const { return begun_; }

 private:
  void Apply(const Parameter& p, size_t& pos) {
    // Group and letter make the command, e.g. 't' and 'R' give "tR".
    const auto command = std::string(1, static_cast<char>(p.group)) + static_cast<char>(p.letter);
    if (command == "tR") {
      if (p.value != 75 && p.value != 100 && p.value != 150 && p.value != 200 && p.value != 300 &&
          p.value != 600) {
        throw PrintStreamError{p.at, "raster resolution " + std::to_string(p.value) +
                                         " dots per inch is not understood"};
      }
      if (raster_) throw PrintStreamError{p.at, "resolution changed inside raster graphics"};
      dpi_ = static_cast<int>(p.value);
    } else if (command == "rF") {
      if (p.value != 0 && p.value != 3) {
        throw PrintStreamError{
            p.at, "raster presentation " + std::to_string(p.value) + " is not understood"};
      }
    } else if (command == "rA") {
      // Only digits are read, so the value is never negative: 0 and 1 pass.
      if (p.value > 1) {
        throw PrintStreamError{p.at,
                               "raster start " + std::to_string(p.value) + " is not understood"};
      }
      StartRaster(p.at);
    } else if (command == "bW") {
      Row(p, pos);
    } else if (command == "rB" || command == "rC") {
      raster_ = false;
    } else {
      throw PrintStreamError{p.at, "unknown escape ESC * " + command};
    }
  }

  // The first start on a sheet feeds it at the current resolution and puts row_ at the top margin:
  // at 100 dpi, 500 * 100 / 1000 = 50 dots down. A later start on the same sheet must keep that
  // resolution, since the sheet's dots are fixed when it is fed.
  void StartRaster(size_t at) {
    if (!page_) {
      page_ = sink_.Feed(dpi_);
      row_ = kLaserTopMils * dpi_ / 1000;
    } else if (page_->dotsPerInch != dpi_) {
      throw PrintStreamError{at, "raster resolution changed within a page"};
    }
    raster_ = true;
  }

  void Row(const Parameter& p, size_t& pos) {
    // raster_ is set only by StartRaster, which makes sure page_ exists, and Eject clears both
    // together, so page_ is present below.
    if (!raster_) throw PrintStreamError{p.at, "raster row outside raster graphics"};
    const size_t bytes = static_cast<size_t>(p.value);
    if (pos + bytes > s_.size()) {
      throw PrintStreamError{p.at, "raster row announces " + std::to_string(bytes) +
                                       " bytes but only " + std::to_string(s_.size() - pos) +
                                       " follow"};
    }
    // At 100 dpi left is 25, and a 75-byte row covers dots 25 to 624.
    const int left = kLaserLeftMils * dpi_ / 1000;
    if (left + static_cast<long>(bytes) * 8 > page_->width) {
      throw PrintStreamError{p.at, "raster row runs past the right edge of the page"};
    }
    if (row_ >= page_->height)
      throw PrintStreamError{p.at, "raster runs off the bottom of the page"};
    for (size_t k = 0; k < bytes; ++k) {
      const uint8_t dots = s_[pos + k];
      for (int bit = 0; bit < 8; ++bit) {
        // Bit 7 is the leftmost dot of each byte.
        if (dots & (0x80 >> bit)) page_->Fill(left + static_cast<int>(k) * 8 + bit, row_, 1, 1);
      }
    }
    pos += bytes;
    // Each row transfer moves down exactly one dot row; nothing else moves the raster.
    ++row_;
  }

  // A form feed with no raster since the last one ejects a blank sheet: no page.
  void Eject() {
    if (page_) sink_.Eject(std::move(*page_));
    page_.reset();
    raster_ = false;
  }

  std::span<const uint8_t> s_;
  PageSink& sink_;
  // The resolution for the next sheet fed; a reset sets it back to 75.
  int dpi_ = 75;  // until a resolution is chosen
  bool raster_ = false;
  bool begun_ = false;
  std::optional<PrintedPage> page_;
  // The next dot row a transfer prints on.
  int row_ = 0;
};

}  // namespace

size_t DecodeLaser(std::span<const uint8_t> s, size_t pos, PageSink& sink) {
  LaserPrinter printer(s, sink);
  while (pos < s.size()) {
    if (!printer.Step(pos)) return pos;
  }
  // A chart that began without a form feed after it has a sheet still unejected.
  if (printer.Pending()) throw PrintStreamError{pos, "the stream ends before the page is ejected"};
  return pos;
}

}  // namespace caelorim
