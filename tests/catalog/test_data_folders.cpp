// Which data folders a program uses, from where its file lies: the build's own in its build
// folder, else the one beside its bin folder (a tree installed under any prefix) and then the
// configured one.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "catalog/data_folders.hpp"

namespace caelorim {
namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(DataFolders, FollowWhereTheProgramLies) {
  const DataLayout layout{"/src/build/asan", "/src/build/asan/data", "../share/caelorim",
                          "/usr/local/share/caelorim"};
  const struct {
    const char* program;
    Paths expected;
  } cases[] = {
      {"/src/build/asan/caelorim", {"/src/build/asan/data"}},
      {"/src/build/asan/tests/caelorim_host_tests", {"/src/build/asan/data"}},
      {"/usr/local/bin/caelorim", {"/usr/local/share/caelorim"}},
      {"/tmp/stage/usr/bin/caelorim",
       {"/tmp/stage/usr/share/caelorim", "/usr/local/share/caelorim"}},
      // A sibling whose name merely starts like the build folder is not inside it.
      {"/src/build/asan2/caelorim", {"/src/build/share/caelorim", "/usr/local/share/caelorim"}},
  };
  for (const auto& c : cases) EXPECT_EQ(DataFolders(c.program, layout), c.expected) << c.program;
}

}  // namespace
}  // namespace caelorim
