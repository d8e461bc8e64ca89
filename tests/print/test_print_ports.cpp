// Where a port's output goes, by the value of --lpt1: the virtual printer's pages as PDF or
// PNG, the raw stream piped to a command, and the converter for streams printed earlier.
// The pages are checked against the decoded raw stream of the same prints.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "print/print_stream.hpp"
#include "program_fixture.hpp"

namespace caelorim {
namespace {

namespace fs = std::filesystem;
using testing::PrintProgram;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

class PrintPorts : public PrintProgram {
 protected:
  // Runs the program printing on each printer type in turn, each print let finish.
  int Print(const std::string& types, const std::string& port) {
    std::string script;
    for (char t : types) script += std::string("key p ") + t + "\npass 500\n";
    Write("print.script", script);
    return Run("--script=print.script \"--lpt1=" + port + "\"");
  }
  void WriteBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  // The files in the test's folder whose names begin so.
  size_t FilesStartingWith(const std::string& prefix) {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir_))
      n += e.path().filename().string().starts_with(prefix);
    return n;
  }
  // The pages of a raw port file, decoded.
  std::vector<PrintedPage> Pages(const std::string& raw) {
    DecodedPrint print = DecodePrintStream(Read(raw));
    EXPECT_EQ(print.error, "");
    return std::move(print.pages);
  }
  // Whether page `n` (from 1) of a PDF, rendered at the page's resolution, shows its dots.
  bool PdfPageIs(const std::string& pdf, int n, const PrintedPage& page) {
    const std::string pbm =
        Output("pdftoppm -mono -aa no -aaVector no -r " + std::to_string(page.dotsPerInch) +
               " -f " + std::to_string(n) + " -l " + std::to_string(n) + " " + pdf);
    const std::string header =
        "P4\n" + std::to_string(page.width) + " " + std::to_string(page.height) + "\n";
    if (pbm.size() != header.size() + page.bits.size() || pbm.compare(0, header.size(), header)) {
      return false;
    }
    return std::equal(page.bits.begin(), page.bits.end(),
                      pbm.begin() + static_cast<long>(header.size()),
                      [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
  }
};

// 9-pin and 24-pin share the fanfold (the 9-pin chart with its closing feeds fills one
// sheet), the laser prints on a page of its own: three pages, each the decoded stream.
TEST_F(PrintPorts, APdfPortHoldsThePagesOfEveryPrint) {
  ASSERT_EQ(Print("123", "raw.prn"), 0);
  ASSERT_EQ(Print("123", "chart.pdf"), 0);
  EXPECT_EQ(Stderr(), "");
  const std::vector<PrintedPage> pages = Pages("raw.prn");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(Output("pdfinfo chart.pdf").find("Pages:           3"), std::string::npos);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(PdfPageIs("chart.pdf", n, pages[n - 1])) << n;
}

TEST_F(PrintPorts, APngPortNumbersItsPagesWhenThereAreSeveral) {
  ASSERT_EQ(Print("3", "one.png"), 0);
  EXPECT_TRUE(fs::exists(dir_ / "one.png"));
  // After the first print the port holds chart.png; after the second, two numbered pages
  // and no stale chart.png beside them.
  ASSERT_EQ(Print("13", "chart.png"), 0);
  EXPECT_EQ(Stderr(), "");
  EXPECT_TRUE(fs::exists(dir_ / "chart-1.png"));
  EXPECT_TRUE(fs::exists(dir_ / "chart-2.png"));
  EXPECT_FALSE(fs::exists(dir_ / "chart.png"));
  ASSERT_EQ(Run("--render-print=/dev/null --out=x.png"), 1) << "an empty stream is refused";
}

TEST_F(PrintPorts, ACommandPortGetsTheRawStreamOnItsInput) {
  ASSERT_EQ(Print("13", "raw.prn"), 0);
  // Each print starts the command afresh: tee -a collects both.
  ASSERT_EQ(Print("13", "|tee -a piped.prn"), 0);
  EXPECT_EQ(Stderr(), "");
  const auto raw = Read("raw.prn");
  EXPECT_GT(raw.size(), 100000u);
  EXPECT_TRUE(Read("piped.prn") == raw);
}

// A command that fails, cannot start, reads only part of the print (however soon it ends), or
// is handed shell syntax (which it receives as plain words: nothing redirects, nothing is
// created) is reported once per print; the print is fire-and-forget, so the run still ends
// with status 0.
TEST_F(PrintPorts, ACommandThatFailsIsReportedAndTheRunGoesOn) {
  const struct {
    const char* port;
    const char* says;
  } cases[] = {
      {"|false", "ended with status 1"},
      {"|caelorim-no-such-command --x", "cannot run caelorim-no-such-command"},
      {"|cat >pwned;touch pwned2", "ended with status 1"},
      {"|sh -c 'exit 3'", "ended with status 3"},
      {"|head -c 100", "ended with status 0 having taken 100 of the 38930 bytes printed"},
      {"|true", "ended with status 0 having taken 0 of the 38930 bytes printed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    ASSERT_EQ(Print("1", c.port), 0);
    // The command's own complaints may come too; ours is one line.
    std::vector<std::string> lines;
    for (const std::string& line : Lines(Stderr())) {
      if (line.starts_with("caelorim: ")) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 1u) << Stderr();
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("LPT1"), std::string::npos) << lines[0];
  }
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));
  EXPECT_FALSE(fs::exists(dir_ / "pwned2"));
}

TEST_F(PrintPorts, TheConverterRendersASavedStreamAndRefusesABrokenOne) {
  ASSERT_EQ(Print("23", "saved.prn"), 0);
  const std::vector<PrintedPage> pages = Pages("saved.prn");
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(Run("--render-print=saved.prn --out=saved.pdf"), 0);
  for (int n = 1; n <= 2; ++n) EXPECT_TRUE(PdfPageIs("saved.pdf", n, pages[n - 1])) << n;

  auto cut = Read("saved.prn");
  cut.resize(cut.size() - 3);  // inside the laser's closing sequence
  std::ofstream(dir_ / "cut.prn", std::ios::binary)
      .write(reinterpret_cast<const char*>(cut.data()), static_cast<long>(cut.size()));
  EXPECT_EQ(Run("--render-print=cut.prn --out=cut.pdf"), 1);
  EXPECT_NE(Stderr().find("cut.prn: byte "), std::string::npos) << Stderr();
  EXPECT_FALSE(fs::exists(dir_ / "cut.pdf"));
  EXPECT_EQ(Run("--render-print=saved.prn --out=saved.txt"), 2);
  EXPECT_EQ(Run("--render-print=saved.prn"), 2);
}

// `pages` laser pages of one dot each, with a run of form feeds (blank sheets) after each.
std::vector<uint8_t> LaserPages(int pages) {
  const std::string start = "\x1B*t100R";
  const std::string page = std::string("\x1B*r0A\x1B*b1W\x80\x1B*rB") + std::string(20, '\x0C');
  std::string s = start;
  for (int i = 0; i < pages; ++i) s += page;
  return std::vector<uint8_t>(s.begin(), s.end());
}

// The converter holds a page at a time; a stream of more pages than the limit is refused
// before anything is written, and a sheet with nothing printed is no page.
TEST_F(PrintPorts, TheConverterRefusesMorePagesThanItsLimitAndBlankSheets) {
  std::string formFeeds = "\x1B@" + std::string(1020, '\x0C') + "\x1B@";
  WriteBytes("feeds.prn", Bytes(formFeeds.begin(), formFeeds.end()));
  EXPECT_EQ(Run("--render-print=feeds.prn --out=feeds.pdf"), 1);
  EXPECT_EQ(Stderr(),
            "caelorim: feeds.prn: byte 1024: the stream prints nothing; nothing written\n");
  EXPECT_FALSE(fs::exists(dir_ / "feeds.pdf"));

  WriteBytes("many.prn", LaserPages(1001));
  EXPECT_EQ(Run("--render-print=many.prn --out=many.pdf"), 1);
  EXPECT_EQ(Stderr(),
            "caelorim: many.prn prints more than 1000 pages; nothing written (--max-pages=N "
            "raises the limit)\n");
  EXPECT_EQ(FilesStartingWith("many."), 1u) << "only the stream";

  WriteBytes("five.prn", LaserPages(5));
  EXPECT_EQ(Run("--render-print=five.prn --out=five.png --max-pages=4"), 1);
  EXPECT_NE(Stderr().find("more than 4 pages"), std::string::npos) << Stderr();
  EXPECT_EQ(FilesStartingWith("five"), 1u);
  ASSERT_EQ(Run("--render-print=five.prn --out=five.png --max-pages=5"), 0);
  EXPECT_EQ(Stderr(), "");
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(fs::exists(dir_ / ("five-" + std::to_string(n) + ".png"))) << n;
  }
  EXPECT_EQ(Run("--render-print=five.prn --out=five.png --max-pages=0"), 2);
}

// SIGINT or SIGTERM in the middle of a long render stops it within a page: the PNG pages
// already written stay whole, the file being written (a PDF is one until its end) is removed,
// and the converter says so and fails.
TEST_F(PrintPorts, ABreakStopsTheConverterLeavingOnlyWholeFiles) {
  // 300 dot-matrix sheets with a line on each.
  std::string s = "\x1B@\x1B\x33\x18";
  for (int i = 0; i < 300; ++i)
    s += std::string("\x1BK\xE0\x01") + std::string(480, '\x55') + "\x0D\x0C";
  s += "\x1B@";
  WriteBytes("long.prn", Bytes(s.begin(), s.end()));
  const struct {
    int signal;
    const char* out;
    const char* firstFile;  // seen once the render is under way
    size_t wholeAtLeast;
  } cases[] = {{SIGTERM, "long.png", "long-1.png", 1}, {SIGINT, "long.pdf", "long.pdf.part", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const std::string command =
        Command(std::string("--render-print=long.prn --out=") + c.out + " --max-pages=300");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!fs::exists(dir_ / c.firstFile) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, c.signal);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(Stderr().find("caelorim: rendering long.prn stopped by a break; "), std::string::npos)
        << Stderr();
    size_t whole = 0;
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string name = e.path().filename().string();
      EXPECT_FALSE(name.ends_with(".part")) << name;
      if (name.starts_with("long") && name != "long.prn") {
        ++whole;
        EXPECT_TRUE(name.ends_with(".png")) << name << " is whole only at the end";
      }
    }
    EXPECT_GE(whole, c.wholeAtLeast);
    EXPECT_LT(whole, 300u) << "the render went on to the end";
  }
}

}  // namespace
}  // namespace caelorim
