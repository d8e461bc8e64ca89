#include "print/dot_matrix_decoder.hpp"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "print/print_stream_error.hpp"

namespace caelorim {

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kReturn = 0x0D;
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kFormFeed = 0x0C;

constexpr int kSheetDots = kPaperHeightMils * kDotMatrixDpi / 1000;
constexpr int kSixthInch = kDotMatrixDpi / 6;  // the spacing after a reset
constexpr int kNinthInch = kDotMatrixDpi / 9;  // 24/216 on the 9-pin, 20/180 on the 24-pin

struct Command {
  enum Kind { Reset, PageLength, LineSpacing, BitImage, Return, LineFeed, FormFeed };
  Kind kind;
  size_t at;
  int value = 0;    // lines, spacing or columns
  size_t data = 0;  // the first bit-image byte
};

bool LaserBegins(std::span<const uint8_t> s, size_t pos) {
  return s[pos] == kEsc && pos + 1 < s.size() && (s[pos + 1] == '*' || s[pos + 1] == 'E');
}

void Need(std::span<const uint8_t> s, size_t at, size_t bytes, const char* what) {
  if (at + bytes > s.size()) {
    throw PrintStreamError{at, std::string("the stream ends inside ") + what};
  }
}

// The command at `pos`, which it then passes; nothing at the end of the stream or the start of
// a laser chart.
std::optional<Command> NextCommand(std::span<const uint8_t> s, size_t& pos) {
  if (pos >= s.size() || LaserBegins(s, pos)) return std::nullopt;
  const size_t at = pos;
  const uint8_t b = s[pos];
  if (b == kReturn || b == kLineFeed || b == kFormFeed) {
    ++pos;
    return Command{b == kReturn     ? Command::Return
                   : b == kLineFeed ? Command::LineFeed
                                    : Command::FormFeed,
                   at};
  }
  if (b != kEsc) {
    throw PrintStreamError{at, "byte " + HexByte(b) + " is not part of a dot-matrix chart"};
  }
  Need(s, at, 2, "an escape sequence");
  switch (s[at + 1]) {
    case '@':
      pos += 2;
      return Command{Command::Reset, at};
    case 'C':
      Need(s, at, 3, "ESC C (page length)");
      if (s[at + 2] == 0)
        throw PrintStreamError{at, "ESC C 0 (page length in inches) is not understood"};
      pos += 3;
      return Command{Command::PageLength, at, s[at + 2]};
    case '3':
      Need(s, at, 3, "ESC 3 (line spacing)");
      pos += 3;
      return Command{Command::LineSpacing, at, s[at + 2]};
    case 'K': {
      Need(s, at, 4, "ESC K (bit image)");
      const int columns = s[at + 2] | (s[at + 3] << 8);
      if (at + 4 + static_cast<size_t>(columns) > s.size()) {
        throw PrintStreamError{at, "ESC K announces " + std::to_string(columns) +
                                       " columns but only " + std::to_string(s.size() - at - 4) +
                                       " bytes follow"};
      }
      pos += 4 + static_cast<size_t>(columns);
      return Command{Command::BitImage, at, columns, at + 4};
    }
    default:
      throw PrintStreamError{at, "unknown escape ESC " + HexByte(s[at + 1])};
  }
}

// Reads the commands from `pos` to check that they make whole charts; returns where they end.
size_t CheckCharts(std::span<const uint8_t> s, size_t pos) {
  std::optional<Command::Kind> last;
  std::optional<Command::Kind> beforeLast;
  while (const std::optional<Command> c = NextCommand(s, pos)) {
    beforeLast = last;
    last = c->kind;
  }
  // Every chart ends with a reset after its lines; a stream cut anywhere else is incomplete.
  if (!beforeLast || last != Command::Reset || beforeLast == Command::Reset) {
    throw PrintStreamError{pos, pos < s.size() ? "a laser chart begins inside a dot-matrix chart"
                                               : "the stream ends inside a dot-matrix chart"};
  }
  return pos;
}

// Continuous fanfold: dot rows counted from the top of the first sheet. Only the sheets from
// the one under the head on are held: the head never goes back up.
class Fanfold {
 public:
  explicit Fanfold(PageSink& sink) : sink_(sink) {}

  void Fill(int x, long y, int w, int h) {
    for (long row = y; row < y + h;) {
      const long sheet = row / kSheetDots;
      const int top = static_cast<int>(row % kSheetDots);
      const int rows = static_cast<int>(std::min<long>(y + h - row, kSheetDots - top));
      Sheet(sheet).Fill(x, top, w, rows);
      row += rows;
    }
  }
  // The head is at `row`: the sheets above it are done.
  void HeadAt(long row) {
    while (!sheets_.empty() && sheets_.front().index < row / kSheetDots) EjectFirst();
  }
  void EjectAll() {
    while (!sheets_.empty()) EjectFirst();
  }

 private:
  struct Held {
    long index;
    PrintedPage page;
  };
  PrintedPage& Sheet(long i) {
    for (Held& held : sheets_) {
      if (held.index == i) return held.page;
    }
    // Sheets are fed in order: nothing is printed above the head.
    sheets_.push_back(Held{i, sink_.Feed(kDotMatrixDpi)});
    return sheets_.back().page;
  }
  void EjectFirst() {
    PrintedPage page = std::move(sheets_.front().page);
    sheets_.pop_front();
    sink_.Eject(std::move(page));
  }

  PageSink& sink_;
  std::deque<Held> sheets_;
};

// The printer between two resets.
struct Printer {
  bool autoLineFeed = false;
  int spacing = kSixthInch;
  int pinDots = 0;  // 0 until the line spacing has said which printer this is
  int column = 0;
};

void Feed(const Printer& p, long& row) {
  row += p.spacing;
}

void PrintBitImage(std::span<const uint8_t> s, const Command& c, Printer& p, long row,
                   Fanfold& paper) {
  if (p.pinDots == 0) {
    throw PrintStreamError{c.at, "bit image before a line spacing that names the printer (ESC 3)"};
  }
  if (p.column + c.value > kDotMatrixMaxColumns) {
    throw PrintStreamError{c.at, "bit image runs past the end of the 8-inch line"};
  }
  for (int i = 0; i < c.value; ++i) {
    const uint8_t pins = s[c.data + static_cast<size_t>(i)];
    for (int pin = 0; pin < 8; ++pin) {
      if ((pins & (0x80 >> pin)) == 0) continue;
      paper.Fill(kDotMatrixMarginDots + (p.column + i) * kDotMatrixColumnDots,
                 row + pin * p.pinDots, kDotMatrixColumnDots, p.pinDots);
    }
  }
  p.column += c.value;
}

void SetLineSpacing(const Command& c, Printer& p) {
  if (c.value == 24) {
    p.pinDots = kDotMatrixDpi / 72;
  } else if (c.value == 20) {
    p.pinDots = kDotMatrixDpi / 60;
  } else {
    throw PrintStreamError{c.at, "line spacing ESC 3 " + std::to_string(c.value) +
                                     " is neither the 9-pin 24/216 inch nor the 24-pin "
                                     "20/180 inch"};
  }
  p.spacing = kNinthInch;
}

}  // namespace

size_t DecodeDotMatrix(std::span<const uint8_t> s, size_t pos, PageSink& sink) {
  const size_t end = CheckCharts(s, pos);
  Fanfold paper(sink);
  long row = kDotMatrixMarginDots;
  Printer printer;
  while (const std::optional<Command> next = NextCommand(s, pos)) {
    sink.Progress();
    const Command& c = *next;
    switch (c.kind) {
      case Command::Reset: {
        printer = Printer{};
        bool returns = false;
        bool feeds = false;
        size_t ahead = pos;
        for (std::optional<Command> a; (a = NextCommand(s, ahead)) && a->kind != Command::Reset;) {
          returns = returns || a->kind == Command::Return;
          feeds = feeds || a->kind == Command::LineFeed;
        }
        printer.autoLineFeed = returns && !feeds;
        break;
      }
      case Command::PageLength:
        break;  // the virtual paper is always the 11-inch fanfold
      case Command::LineSpacing:
        SetLineSpacing(c, printer);
        break;
      case Command::BitImage:
        PrintBitImage(s, c, printer, row, paper);
        break;
      case Command::Return:
        printer.column = 0;
        if (printer.autoLineFeed) Feed(printer, row);
        break;
      case Command::LineFeed:
        Feed(printer, row);
        break;
      case Command::FormFeed:
        row = (row / kSheetDots + 1) * kSheetDots + kDotMatrixMarginDots;
        break;
    }
    paper.HeadAt(row);
  }
  paper.EjectAll();
  return end;
}

}  // namespace caelorim
