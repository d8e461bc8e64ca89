#include "print/dot_matrix_decoder.hpp"

#include <algorithm>
#include <map>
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

// Reads commands up to the end of the stream or the start of a laser chart.
std::vector<Command> ReadCommands(std::span<const uint8_t> s, size_t& pos) {
  std::vector<Command> commands;
  while (pos < s.size() && !LaserBegins(s, pos)) {
    const size_t at = pos;
    const uint8_t b = s[pos];
    if (b == kReturn || b == kLineFeed || b == kFormFeed) {
      commands.push_back({b == kReturn     ? Command::Return
                          : b == kLineFeed ? Command::LineFeed
                                           : Command::FormFeed,
                          at});
      ++pos;
      continue;
    }
    if (b != kEsc) {
      throw PrintStreamError{at, "byte " + HexByte(b) + " is not part of a dot-matrix chart"};
    }
    Need(s, at, 2, "an escape sequence");
    switch (s[at + 1]) {
      case '@':
        commands.push_back({Command::Reset, at});
        pos += 2;
        break;
      case 'C':
        Need(s, at, 3, "ESC C (page length)");
        if (s[at + 2] == 0)
          throw PrintStreamError{at, "ESC C 0 (page length in inches) is not understood"};
        commands.push_back({Command::PageLength, at, s[at + 2]});
        pos += 3;
        break;
      case '3':
        Need(s, at, 3, "ESC 3 (line spacing)");
        commands.push_back({Command::LineSpacing, at, s[at + 2]});
        pos += 3;
        break;
      case 'K': {
        Need(s, at, 4, "ESC K (bit image)");
        const int columns = s[at + 2] | (s[at + 3] << 8);
        if (at + 4 + static_cast<size_t>(columns) > s.size()) {
          throw PrintStreamError{at, "ESC K announces " + std::to_string(columns) +
                                         " columns but only " + std::to_string(s.size() - at - 4) +
                                         " bytes follow"};
        }
        commands.push_back({Command::BitImage, at, columns, at + 4});
        pos += 4 + static_cast<size_t>(columns);
        break;
      }
      default:
        throw PrintStreamError{at, "unknown escape ESC " + HexByte(s[at + 1])};
    }
  }
  return commands;
}

// Continuous fanfold: dot rows counted from the top of the first sheet.
class Fanfold {
 public:
  void Fill(int x, long y, int w, int h) {
    for (long row = y; row < y + h;) {
      const int sheet = static_cast<int>(row / kSheetDots);
      const int top = static_cast<int>(row % kSheetDots);
      const int rows = std::min<long>(y + h - row, kSheetDots - top);
      Sheet(sheet).Fill(x, top, w, rows);
      last_ = std::max(last_, sheet);
      row += rows;
    }
  }
  // A form feed ends the sheet `row` lies on.
  void Eject(long row) { last_ = std::max(last_, static_cast<int>(row / kSheetDots)); }

  void AppendTo(std::vector<PrintedPage>& pages) {
    for (int i = 0; i <= last_; ++i) pages.push_back(std::move(Sheet(i)));
  }

 private:
  PrintedPage& Sheet(int i) {
    auto it = sheets_.find(i);
    if (it == sheets_.end()) it = sheets_.emplace(i, PrintedPage::Letter(kDotMatrixDpi)).first;
    return it->second;
  }
  std::map<int, PrintedPage> sheets_;
  int last_ = -1;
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

size_t DecodeDotMatrix(std::span<const uint8_t> s, size_t pos, std::vector<PrintedPage>& pages) {
  const std::vector<Command> commands = ReadCommands(s, pos);
  // Every chart ends with a reset after its lines; a stream cut anywhere else is incomplete.
  const size_t n = commands.size();
  if (n < 2 || commands[n - 1].kind != Command::Reset || commands[n - 2].kind == Command::Reset) {
    throw PrintStreamError{pos, pos < s.size() ? "a laser chart begins inside a dot-matrix chart"
                                               : "the stream ends inside a dot-matrix chart"};
  }
  Fanfold paper;
  long row = kDotMatrixMarginDots;
  Printer printer;
  for (size_t i = 0; i < n; ++i) {
    const Command& c = commands[i];
    switch (c.kind) {
      case Command::Reset: {
        printer = Printer{};
        bool returns = false;
        bool feeds = false;
        for (size_t j = i + 1; j < n && commands[j].kind != Command::Reset; ++j) {
          returns = returns || commands[j].kind == Command::Return;
          feeds = feeds || commands[j].kind == Command::LineFeed;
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
        paper.Eject(row);
        row = (row / kSheetDots + 1) * kSheetDots + kDotMatrixMarginDots;
        break;
    }
  }
  paper.AppendTo(pages);
  return pos;
}

}  // namespace caelorim
