// The program as a user starts it: options, scripts, exit codes and screenshots.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/images/chart_page_file.hpp"
#include "host/images/png_writer.hpp"
#include "test_paths.hpp"

namespace caelorim {
namespace {

namespace fs = std::filesystem;

constexpr int kHangSeconds = 90;
constexpr int kTimedOut = 124;  // timeout's exit status

struct Result {
  int status = -1;
  std::string out;  // stdout and stderr together
};

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("caelorim-cli-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // env: NAME=VALUE words set for the program. A run that hangs is killed after a generous
  // while and reported, so that a hang fails the test instead of stalling the suite.
  // stderrTo: where the program's stderr goes (by default with its stdout into `out`).
  Result Run(const std::string& args, const std::string& env = "",
             const std::string& stderrTo = "&1") {
    const std::string cmd = "cd '" + dir_.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                            env + " timeout -k 5 " + std::to_string(kHangSeconds) +
                            " '" CAELORIM_PROGRAM "' " + args + " 2>" + stderrTo;
    Result r;
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.out.append(buf, n);
    const int status = pclose(f);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r.status == kTimedOut || r.status == 128 + SIGKILL) {
      ADD_FAILURE() << "still running after " << kHangSeconds << " s: " << args;
    }
    return r;
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
  }

  // The largest resident size in KB of a run, measured from a process of its own so that the
  // runs of other tests do not count; -1 when the run failed.
  long PeakKbOfRun(const std::string& args, const std::string& env = "") {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      long peak = -1;
      if (Run(args, env).status == 0) {
        rusage usage{};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        peak = usage.ru_maxrss;
      }
      (void)!::write(fds[1], &peak, sizeof peak);
      ::_exit(0);
    }
    ::close(fds[1]);
    long peak = -1;
    if (::read(fds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    return peak;
  }

  fs::path dir_;
};

TEST_F(ProgramTest, HelpVersionAndUnknownOptions) {
  const Result help = Run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  EXPECT_EQ(Run("--version").status, 0);
  const Result bad = Run("--colour=red");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("unknown option: --colour=red"), std::string::npos);
  EXPECT_EQ(Run("--keys='h Nope'").status, 2);
}

TEST_F(ProgramTest, UserFolderTakesSlotsAndScreensOutOfTheCurrentDirectory) {
  // Started from a shell, the slot saved by '1' lands in the current directory.
  ASSERT_EQ(Run("--headless --keys=1 N V").status, 0);
  EXPECT_TRUE(fs::exists(dir_ / "CAELORIM.CF1"));
  fs::remove(dir_ / "CAELORIM.CF1");

  // Started as the desktop entry does, it lands in the user folder, made on first use.
  const fs::path data = dir_ / "data";
  const Result r = Run("--headless --user-folder --keys=1 N V --screenshot=shot.png",
                       "XDG_DATA_HOME='" + data.string() + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::exists(data / "caelorim" / "CAELORIM.CF1"));
  EXPECT_TRUE(fs::exists(data / "caelorim" / "shot.png"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // data/

  // A folder that cannot be made stops the program before it writes anything.
  Write("file", "not a folder");
  const Result bad = Run("--headless --user-folder --keys=1 N",
                         "XDG_DATA_HOME='" + (dir_ / "file").string() + "'");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("cannot work in the user folder"), std::string::npos) << bad.out;
  EXPECT_FALSE(fs::exists(dir_ / "CAELORIM.CF1"));
}

TEST_F(ProgramTest, BadScriptLinesAreReportedWithTheirNumber) {
  Write("s.txt", "key h\n# fine\nwiggle 3\n");
  const Result r = Run("--headless --script=s.txt");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("s.txt: line 3: unknown step: wiggle"), std::string::npos) << r.out;
  EXPECT_EQ(Run("--headless --script=missing.txt").status, 2);
}

// The program's own message stays on stdout, word for word; the run fails, and says why on
// stderr, since a script or batch job that asked for a screenshot gets none.
TEST_F(ProgramTest, TooLittleMemorySaysSoOnStdoutAndFailsWithTheReasonOnStderr) {
  for (const char* kb : {"0", "1", "50", "63"}) {
    SCOPED_TRACE(kb);
    const Result r =
        Run(std::string("--headless --memory=") + kb + " --screenshot=shot.png N", "", "err.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Insufficient memory to run Caelorim.\n");
    std::ifstream err(dir_ / "err.txt");
    const std::string said((std::istreambuf_iterator<char>(err)), {});
    EXPECT_EQ(said, std::string("caelorim: --memory=") + kb +
                        " KB is too little to run: one chart plane needs 64 KB\n");
    EXPECT_FALSE(fs::exists(dir_ / "shot.png"));
  }
  // The least that runs: one plane, a chart drawn in one colour.
  const Result least = Run("--headless --memory=64 --screenshot=shot.png N");
  EXPECT_EQ(least.status, 0) << least.out;
  EXPECT_TRUE(fs::exists(dir_ / "shot.png"));
}

TEST_F(ProgramTest, HeadlessScreenshotHasTheDisplaysSize) {
  const struct {
    const char* letter;
    int width, height;
  } cases[] = {{"V", 640, 480}, {"S", 800, 600}, {"E", 640, 350}, {"C", 640, 200}, {"H", 720, 348}};
  for (const auto& c : cases) {
    const std::string file = std::string("shot-") + c.letter + ".png";
    const Result r = Run(std::string("--headless --clock=2024-03-20T21:30 --keys=q N ") + c.letter +
                         " --screenshot=" + file);
    ASSERT_EQ(r.status, 0) << r.out;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    std::string error;
    ASSERT_TRUE(host::ReadPng((dir_ / file).string(), w, h, pixels, error)) << error;
    EXPECT_EQ(w, c.width) << c.letter;
    EXPECT_EQ(h, c.height) << c.letter;
  }
}

TEST_F(ProgramTest, HeadlessWritesNoPictureNobodyAskedFor) {
  const Result r = Run("--headless --clock=2024-03-20T21:30 --keys=q N");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_FALSE(fs::exists(dir_ / "caelorim.png"));
}

TEST_F(ProgramTest, WithoutADisplayItRendersToCaelorimPng) {
  const Result r = Run("--clock=2024-03-20T21:30 N");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("no display"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "caelorim.png"));
}

TEST_F(ProgramTest, ScriptShotsAreTakenWhereTheScriptSays) {
  Write("s.txt", "shot a.png\nkey z\nshot b.png\nkey q\n");
  ASSERT_EQ(Run("--headless --clock=2024-03-20T21:30 --script=s.txt N").status, 0);
  EXPECT_TRUE(fs::exists(dir_ / "a.png"));
  EXPECT_TRUE(fs::exists(dir_ / "b.png"));
  // A shot that cannot be written is an error, and no half-written file is left.
  Write("t.txt", "shot no/such/dir/c.png\n");
  EXPECT_EQ(Run("--headless --script=t.txt N").status, 1);
}

// A chart depends on its settings and instant only. Alt-F6 moves every body (the flag carries
// them to the chart's equinox of 2000), and the chart drawn straight after it must be the
// one the same settings give after the time has gone a day forward and back.
TEST_F(ProgramTest, TheBodiesFollowThePrecessionFlagAtOnce) {
  const std::string run = "--headless --clock=2100-06-15T03:30 N --keys=\"f Down Down Down Enter ";
  ASSERT_EQ(Run(run + "Alt-F6\" --screenshot=toggled.png").status, 0);
  ASSERT_EQ(Run(run + "Alt-F6 d D\" --screenshot=stepped.png").status, 0);
  ASSERT_EQ(Run(run + "\" --screenshot=untoggled.png").status, 0);
  std::vector<uint32_t> toggled, stepped, untoggled;
  int w = 0, h = 0;
  std::string error;
  ASSERT_TRUE(host::ReadPng((dir_ / "toggled.png").string(), w, h, toggled, error)) << error;
  ASSERT_TRUE(host::ReadPng((dir_ / "stepped.png").string(), w, h, stepped, error)) << error;
  ASSERT_TRUE(host::ReadPng((dir_ / "untoggled.png").string(), w, h, untoggled, error)) << error;
  size_t differ = 0;
  for (size_t i = 0; i < toggled.size(); ++i) differ += toggled[i] != stepped[i];
  EXPECT_EQ(differ, 0u) << "pixels that differ";
  EXPECT_NE(toggled, untoggled) << "the flag moves the chart at all";
}

// Logging the keys leaves the run as it is: it ends when its keys or its script run out.
TEST_F(ProgramTest, KeyLogRunsEndWhenTheInputRunsOut) {
  Write("pass.txt", "key h\npass 3\n");
  const char* runs[] = {"--keys=\"h Left\"", "--script=pass.txt"};
  for (const char* input : runs) {
    const Result r =
        Run(std::string("--headless --clock=2024-03-20T21:30 --key-log=k.txt N ") + input);
    EXPECT_EQ(r.status, 0) << input << "\n" << r.out;
    std::ifstream log(dir_ / "k.txt");
    std::string first;
    std::getline(log, first);
    EXPECT_EQ(first, "68 23") << input;
  }
}

// A left click centres the sky and takes the pointer to the centre; the script's next
// `mouse` step still puts the cross where it names.
TEST_F(ProgramTest, MouseStepsPlaceTheCrossAfterACentringClick) {
  Write("s.txt", "mouse 100 100\nclick left\npass 2\nmouse 200 150\npass 1\nshot s.png\nkey q\n");
  const Result r = Run("--headless --clock=2024-03-20T21:30 --script=s.txt N");
  ASSERT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  ASSERT_TRUE(host::ReadPng((dir_ / "s.png").string(), w, h, pixels, error)) << error;
  ASSERT_EQ(w, 640);
  // The cross: its twelve diagonal pixels in one colour (white, as the palette shows it),
  // the pixels straight beside it in another.
  const auto at = [&](int x, int y) { return pixels[y * w + x]; };
  const auto crossAt = [&](int x, int y) {
    const uint32_t colour = at(x - 2, y - 2);
    if ((colour >> 8) == 0) return false;
    for (int d = 2; d <= 4; ++d)
      for (int sx : {-1, 1})
        for (int sy : {-1, 1})
          if (at(x + sx * d, y + sy * d) != colour) return false;
    return at(x - 3, y) != colour && at(x + 3, y) != colour && at(x, y - 3) != colour &&
           at(x, y + 3) != colour;
  };
  EXPECT_TRUE(crossAt(200, 150));
  EXPECT_FALSE(crossAt(420, 290)) << "moved from where the click was, not from the centre";
}

TEST_F(ProgramTest, ScreenshotsNeverReplaceALinkOrADevice) {
  Write("real.png", "old");
  fs::create_symlink("real.png", dir_ / "link.png");
  fs::create_symlink("/dev/null", dir_ / "null.png");
  Write("s.txt", "shot null.png\nkey q\n");
  const Result r =
      Run("--headless --clock=2024-03-20T21:30 --script=s.txt N --screenshot=link.png");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "null.png"));
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  EXPECT_TRUE(host::ReadPng((dir_ / "real.png").string(), w, h, pixels, error)) << error;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  // Nothing but the three names is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);
}

TEST_F(ProgramTest, BadCommandLinesAreOneClearLineAndStatusTwo) {
  fs::create_directory(dir_ / "folder");
  Write("garbage.txt", std::string("\x01\x1b[2J\xff\xfe key\n", 11));
  Write("long.txt", "key h\n" + std::string(5000, 'k') + "\n");
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"--clock=2024-02-30T12:00", "bad --clock value"},
      {"--clock=2023-02-29T12:00", "bad --clock value"},
      {"--clock=2024-04-31T12:00", "bad --clock value"},
      {"--clock=1900-02-29T00:00", "bad --clock value"},
      {"--script=folder", "script folder: is a directory"},
      {"--script=garbage.txt", "line 1: unknown step: \\x01\\x1B[2J\\xFF\\xFE"},
      {"--script=long.txt", "line 2: longer than 4096 characters"},
      {"--keys=\"$(printf '\\007')\"", "unknown key name in --keys: \\x07"},
      {"--record=frames.png", "bad --record pattern (no %d for the frame number"},
      {"--record='%s%n%d.png'", "bad --record pattern (only %d, %i or %u"},
      {"--record=%d-%d.png", "bad --record pattern (more than one % conversion"},
  };
  for (const auto& c : cases) {
    const Result r = Run(std::string("--headless ") + c.args + " N");
    EXPECT_EQ(r.status, 2) << c.args;
    // The first line says it all (an option's fault is followed by a pointer to --help).
    EXPECT_NE(r.out.substr(0, r.out.find('\n')).find(c.says), std::string::npos)
        << c.args << ": " << r.out;
    EXPECT_LE(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
    for (const char ch : r.out) EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << c.args;
  }
  // Real leap days are taken.
  EXPECT_EQ(Run("--headless --clock=2024-02-29T12:00 --keys=q N").status, 0);
  EXPECT_EQ(Run("--headless --clock=2000-02-29T12:00 --keys=q N").status, 0);
}

// A name that fits several places, or none, stops the run with the candidates on stderr.
TEST_F(ProgramTest, PlaceNamesThatFitNoneOrSeveralListTheCandidates) {
  const Result several = Run("--headless --place=portland N");
  EXPECT_EQ(several.status, 2);
  EXPECT_NE(several.out.find("named portland:\n  Portland ME\n  Portland OR\n"), std::string::npos)
      << several.out;
  const Result none = Run("--headless --place=Atlantis N");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.out.find("\n  Rio de Janeiro\n"), std::string::npos);
  EXPECT_EQ(Run("--headless --place=rio --keys=q N").status, 0);
  EXPECT_EQ(Run("--headless --place=-22.9,-43.2,-3 --keys=q N").status, 0);
}

// A script is read a line at a time: 16 MB of it cost no more memory than one line. (The
// sanitizer's quarantine of freed memory is off here, or it alone would grow with the lines.)
TEST_F(ProgramTest, AScriptOfAnyLengthRunsInConstantMemory) {
  const std::string env = "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0";
  Write("short.txt", "key q\n");
  {
    std::ofstream f(dir_ / "long.txt");
    const std::string comment = "# " + std::string(97, 'x') + "\n";
    for (int i = 0; i < 160 * 1024; ++i) f << comment;
    f << "key q\n";
  }
  const long shortKb = PeakKbOfRun("--headless --script=short.txt N", env);
  const long longKb = PeakKbOfRun("--headless --script=long.txt N", env);
  ASSERT_GT(shortKb, 0);
  ASSERT_GT(longKb, 0);
  EXPECT_LT(longKb - shortKb, 8 * 1024) << shortKb << " KB for a line, " << longKb << " for 16 MB";
}

// Auto mode headless, recorded: the first chart, then one frame per pass as the time steps
// on, in order, each the chart that the script's shot saw at that point.
TEST_F(ProgramTest, RecordingSavesEveryChangedScreenNumberedInOrder) {
  fs::create_directory(dir_ / "frames");
  Write("auto.txt",
        "shot s1.png\nkey a\nshot s2.png\npass 1\nshot s3.png\npass 1\nshot s4.png\n"
        "pass 1\nshot s5.png\nkey a\nshot s6.png\npass 2\nkey q\n");
  const Result r =
      Run("--headless --clock=2024-03-20T21:30 --script=auto.txt --record=frames/%03d.png N V");
  ASSERT_EQ(r.status, 0) << r.out;
  // 'a' a second time stops Auto mode: the screen stands still from there, and the passes
  // after it add no frame.
  const std::vector<std::string> want = {"001.png", "002.png", "003.png", "004.png", "005.png"};
  std::vector<std::string> got;
  for (const auto& e : fs::directory_iterator(dir_ / "frames")) {
    got.push_back(e.path().filename().string());
  }
  std::sort(got.begin(), got.end());
  ASSERT_EQ(got, want);
  const auto read = [](const fs::path& file) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    std::string error;
    EXPECT_TRUE(host::ReadPng(file.string(), w, h, pixels, error)) << error;
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    return pixels;
  };
  std::vector<uint32_t> previous;
  for (size_t i = 0; i < want.size(); ++i) {
    const std::vector<uint32_t> frame = read(dir_ / "frames" / want[i]);
    EXPECT_TRUE(frame == read(dir_ / ("s" + std::to_string(i + 1) + ".png"))) << want[i];
    EXPECT_FALSE(frame == previous) << want[i] << " repeats the frame before it";
    previous = frame;
  }
  EXPECT_TRUE(read(dir_ / "s5.png") == read(dir_ / "s6.png"));

  // A frame that cannot be written ends the recording with one line, and the run says so.
  const Result lost = Run("--headless --clock=2024-03-20T21:30 --keys='a a' --record=no/%d.png N");
  EXPECT_EQ(lost.status, 1);
  EXPECT_EQ(std::count(lost.out.begin(), lost.out.end(), '\n'), 1) << lost.out;
  EXPECT_NE(lost.out.find("recording stopped at frame 1"), std::string::npos) << lost.out;
}

TEST_F(ProgramTest, ASlotThatCannotBeSavedIsSaidOnceOnStderr) {
  fs::create_directory(dir_ / "CAELORIM.CF3");
  const Result r = Run("--headless --clock=2024-03-20T21:30 --keys='3 0 q' N");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "caelorim: could not save ./CAELORIM.CF3: Is a directory\n");
  EXPECT_TRUE(fs::is_directory(dir_ / "CAELORIM.CF3"));
}

// A command's output and whether it succeeded.
std::pair<bool, std::string> Shell(const std::string& command) {
  std::string out;
  FILE* f = popen((command + " 2>&1").c_str(), "r");
  if (!f) return {false, out};
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  return {pclose(f) == 0, out};
}

TEST_F(ProgramTest, ScaleDrawsTheScreenKTimesLargerAndAPdfPagePutsItsStarsWhereThePngDoes) {
  const std::string chart = "--headless --clock=2024-03-20T21:30 --scale=4 ";
  ASSERT_EQ(Run(chart + "--screenshot=chart.png N").status, 0);
  int w = 0, h = 0;
  std::vector<uint32_t> png;
  std::string error;
  ASSERT_TRUE(host::ReadPng((dir_ / "chart.png").string(), w, h, png, error)) << error;
  EXPECT_EQ(w, 2560);
  EXPECT_EQ(h, 1920);

  const Result page = Run(chart + "--paper=letter --screenshot=chart.pdf N");
  ASSERT_EQ(page.status, 0) << page.out;
  const std::string pdf = "'" + (dir_ / "chart.pdf").string() + "'";
  const auto [infoOk, info] = Shell("pdfinfo " + pdf);
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  const auto [textOk, text] = Shell("pdftotext " + pdf + " -");
  EXPECT_NE(text.find("2024-03-20 21:30 local time, looking S (180\u00B0)"), std::string::npos)
      << text;
  // Rendered at the chart's own resolution, the page shows the screen pixel for pixel in the
  // paper scheme (a letter page's chart is 540 points wide, its corner a whole pixel in).
  // Rounded up a hair, so that the corner falls inside its pixel, not a rounding error short.
  const double dpi = std::ceil(72.0 * w / 540.0 * 1e4) / 1e4;
  const int corner = static_cast<int>(std::lround(36.0 * dpi / 72.0));
  char render[160];
  std::snprintf(render, sizeof render, "pdftoppm -png -singlefile -aa no -aaVector no -r %.4f",
                dpi);
  ASSERT_TRUE(Shell(std::string(render) + " -x " + std::to_string(corner) + " -y " +
                    std::to_string(corner) + " -W " + std::to_string(w) + " -H " +
                    std::to_string(h) + " " + pdf + " '" + (dir_ / "page").string() + "'")
                  .first);
  int pw = 0, ph = 0;
  std::vector<uint32_t> image;
  ASSERT_TRUE(host::ReadPng((dir_ / "page.png").string(), pw, ph, image, error)) << error;
  ASSERT_EQ(pw, w);
  ASSERT_EQ(ph, h);
  size_t differ = 0;
  for (size_t i = 0; i < png.size(); ++i) differ += image[i] != host::PaperColour(png[i]);
  EXPECT_EQ(differ, 0u);
  // A coarser screen reaches the page with its pixels repeated to print resolution.
  ASSERT_EQ(Run("--headless --clock=2024-03-20T21:30 --scale=2 --screenshot=coarse.pdf N").status,
            0);
  const auto [listed, list] = Shell("pdfimages -list '" + (dir_ / "coarse.pdf").string() + "'");
  EXPECT_NE(list.find(" 2560  1920 "), std::string::npos) << list;
  EXPECT_EQ(Run("--headless --scale=9 N").status, 2);
  EXPECT_EQ(Run("--headless --paper=a5 N").status, 2);
}

}  // namespace
}  // namespace caelorim
