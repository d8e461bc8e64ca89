// Golden screenshots: each case runs the program headless on a fixed instant with a script
// and must reproduce its PNG to the pixel. CAELORIM_UPDATE_GOLDEN=1 rewrites the PNGs (look
// at them before committing).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/images/png_writer.hpp"
#include "test_paths.hpp"

namespace caelorim {
namespace {

namespace fs = std::filesystem;

// One screen to reproduce. The name doubles as the test's suffix, so it must be unique and made
// only of letters, digits and underscores.
struct GoldenCase {
  const char* name;  // tests/golden/<name>.png, and <name>.script when it exists
  const char* args;
};

const GoldenCase kCases[] = {
    {"first_chart_vga", "N V"},
    {"first_chart_ega", "N E"},
    {"turn_zoom_mirror_pointer", "N V"},
};

class Golden : public testing::TestWithParam<GoldenCase> {};

// When the update variable is set, the fresh PNG is copied over the expected one before the
// comparison, so that run passes by construction.
TEST_P(Golden, ReproducesTheScreenToThePixel) {
  const GoldenCase& c = GetParam();
  const fs::path dir = CAELORIM_TEST_DIR "/golden";
  const fs::path expected = dir / (std::string(c.name) + ".png");
  const fs::path script = dir / (std::string(c.name) + ".script");
  // The process id in the directory name keeps concurrent runs from writing over each other's
  // screens.
  const fs::path work = fs::temp_directory_path() / ("caelorim-golden-" + std::to_string(getpid()));
  fs::create_directories(work);
  const fs::path actual = work / (std::string(c.name) + ".png");

  // The program runs from inside the work directory, so any file it writes relative to its working
  // directory lands there and not in the source tree.
  std::string cmd = "cd '" + work.string() +
                    "' && '" CAELORIM_PROGRAM
                    "' --headless --clock=2024-03-20T21:30 --screenshot='" +
                    actual.string() + "'";
  if (fs::exists(script)) cmd += " --script='" + script.string() + "'";
  cmd += std::string(" ") + c.args + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  // WIFEXITED rejects a run killed by a signal, and WEXITSTATUS rejects a nonzero exit. The
  // command is printed so the failing run can be repeated by hand.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;

  if (const char* update = std::getenv("CAELORIM_UPDATE_GOLDEN"); update && *update == '1') {
    fs::copy_file(actual, expected, fs::copy_options::overwrite_existing);
  }
  int ew = 0, eh = 0, aw = 0, ah = 0;
  std::vector<uint32_t> want, got;
  std::string error;
  ASSERT_TRUE(host::ReadPng(expected.string(), ew, eh, want, error)) << error;
  ASSERT_TRUE(host::ReadPng(actual.string(), aw, ah, got, error)) << error;
  ASSERT_EQ(aw, ew);
  ASSERT_EQ(ah, eh);
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    // The post-increment compares the old count, so first is set only at the first mismatch and
    // later ones just add to the count.
    if (want[i] != got[i] && differing++ == 0) first = i;
  }
  // The index is turned back into a position. For example, 1283 in a 640-wide screen is x 3, y 2.
  EXPECT_EQ(differing, 0u) << "first difference at (" << first % aw << ", " << first / aw
                           << "); the new screen is " << actual;
  // On a mismatch the work directory is kept, so the new screen can be inspected or copied into
  // place.
  if (differing == 0) fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Screens, Golden, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace caelorim
