// The desktop start's working folder, from XDG_DATA_HOME and HOME.
#include <gtest/gtest.h>

#include "host/user_folder.hpp"

namespace caelorim::host {
namespace {

TEST(UserFolder, FollowsTheBaseDirectoryRules) {
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;  // nullptr: no folder
  } cases[] = {
      {"/x/data", "/home/u", "/x/data/caelorim"},
      {nullptr, "/home/u", "/home/u/.local/share/caelorim"},
      {"", "/home/u", "/home/u/.local/share/caelorim"},          // empty counts as unset
      {"rel/data", "/home/u", "/home/u/.local/share/caelorim"},  // relative is ignored
      {nullptr, nullptr, nullptr},
      {"", "relative-home", nullptr},
  };
  for (const auto& c : cases) {
    const auto folder = UserFolder(c.xdg, c.home);
    const std::string label =
        std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)");
    if (c.expected == nullptr) {
      EXPECT_FALSE(folder) << label;
    } else {
      ASSERT_TRUE(folder) << label;
      EXPECT_EQ(*folder, c.expected) << label;
    }
  }
}

}  // namespace
}  // namespace caelorim::host
