#pragma once
// The program as a user runs it: headless, in a fresh directory, its stderr kept.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "print_fixture.hpp"
#include "test_paths.hpp"

namespace caelorim::testing {

class PrintProgram : public ::testing::Test {
 protected:
  using Bytes = std::vector<uint8_t>;

  void SetUp() override { dir_ = FreshDirectory("program"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The shell line that runs the program in the test's directory, its stderr kept.
  std::string Command(const std::string& args) {
    return "cd '" + dir_.string() +
           "' && exec env -u DISPLAY -u WAYLAND_DISPLAY '" CAELORIM_PROGRAM
           "' --headless --clock=2024-03-20T21:30 " +
           args + " > /dev/null 2> stderr.txt";
  }
  int Run(const std::string& args) {
    const int status = std::system(Command(args).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Stderr() {
    const Bytes b = Read("stderr.txt");
    return std::string(b.begin(), b.end());
  }
  // What a shell command run in the test's directory writes on stdout.
  std::string Output(const std::string& command) {
    std::string out;
    FILE* p = popen(("cd '" + dir_.string() + "' && " + command).c_str(), "r");
    if (p == nullptr) return out;
    char block[4096];
    size_t n;
    while ((n = fread(block, 1, sizeof block, p)) > 0) out.append(block, n);
    pclose(p);
    return out;
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
  }
  Bytes Read(const std::string& name) {
    std::ifstream f(dir_ / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
  }

  std::filesystem::path dir_;
};

}  // namespace caelorim::testing
