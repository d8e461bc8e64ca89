// The window library is loaded only when a window opens, the page drawing library only for
// printed pages: a headless run, --help and --version map neither, and the window module is found
// wherever the program is installed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/window_module.hpp"
#include "test_paths.hpp"

namespace caelorim {
namespace {

namespace fs = std::filesystem;

// The dynamic loader's own account of every library it maps, with the program's output.
std::string LoaderTrace(const fs::path& dir, const std::string& env, const std::string& args) {
  const std::string cmd = "cd '" + dir.string() + "' && env -u WAYLAND_DISPLAY " + env +
                          " LD_DEBUG=files '" CAELORIM_PROGRAM "' " + args + " 2>&1";
  std::string out;
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  pclose(f);
  return out;
}

class WindowModule : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("caelorim-module-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(WindowModule, HeadlessHelpAndVersionMapNoWindowLibrary) {
  for (const char* args : {"--version", "--help", "--headless --keys=q N"}) {
    const std::string trace = LoaderTrace(dir_, "-u DISPLAY", args);
    EXPECT_NE(trace.find("libdeflate"), std::string::npos) << args << ": no loader trace\n"
                                                           << trace;
    EXPECT_EQ(trace.find("libpng"), std::string::npos)
        << args << ": the program writes its PNGs itself";
    EXPECT_EQ(trace.find("SDL2"), std::string::npos) << args;
    EXPECT_EQ(trace.find(CAELORIM_WINDOW_MODULE), std::string::npos) << args;
    // Nor the page module's drawing library and the X client libraries it pulls in.
    EXPECT_EQ(trace.find(CAELORIM_PAGES_MODULE), std::string::npos) << args;
    EXPECT_EQ(trace.find("libcairo"), std::string::npos) << args;
    EXPECT_EQ(trace.find("libX11"), std::string::npos) << args;
  }
}

TEST_F(WindowModule, AWindowThatCannotOpenLoadsTheModuleAndFallsBackToHeadless) {
  const std::string trace =
      LoaderTrace(dir_, "DISPLAY=:caelorim-none SDL_VIDEODRIVER=x11", "--clock=2024-03-20T21:30 N");
  EXPECT_NE(trace.find(CAELORIM_WINDOW_MODULE), std::string::npos) << trace;
  EXPECT_NE(trace.find("SDL2"), std::string::npos) << trace;
  EXPECT_NE(trace.find("no display ("), std::string::npos) << trace;
  EXPECT_TRUE(fs::exists(dir_ / "caelorim.png"));
}

TEST(WindowModuleCandidates, BesideTheProgramThenTheLibraryFolderRelativeToItThenInstalled) {
  const auto installed = host::WindowModuleCandidates(CAELORIM_INSTALL_BINDIR);
  ASSERT_EQ(installed.size(), 3u);
  EXPECT_EQ(installed[0], std::string(CAELORIM_INSTALL_BINDIR "/") + CAELORIM_WINDOW_MODULE);
  // From where the program is installed, the relative path leads to the installed module.
  EXPECT_EQ(installed[1], installed[2]);

  const auto moved = host::WindowModuleCandidates("/opt/moved/bin");
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_EQ(moved[1].rfind("/opt/moved/", 0), 0u) << moved[1];
  EXPECT_NE(moved[1].find("/caelorim/modules/" CAELORIM_WINDOW_MODULE), std::string::npos)
      << moved[1];
  EXPECT_EQ(moved[2], installed[2]);

  EXPECT_EQ(host::WindowModuleCandidates("").size(), 1u);
}

}  // namespace
}  // namespace caelorim
