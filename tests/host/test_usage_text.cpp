// The --help text comes from the manual page; both must name exactly the options that the
// option reader takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "host/options.hpp"
#include "manual_usage.hpp"
#include "test_paths.hpp"

namespace caelorim::host {
namespace {

TEST(UsageText, DocumentsEveryOptionTheReaderTakes) {
  std::ifstream in(CAELORIM_SOURCE_DIR "/src/host/options.cpp");
  ASSERT_TRUE(in);
  const std::string source((std::istreambuf_iterator<char>(in)), {});
  const std::regex option("\"(--[a-z0-9-]+)\"");
  std::set<std::string> read;
  for (auto m = std::sregex_iterator(source.begin(), source.end(), option);
       m != std::sregex_iterator(); ++m) {
    read.insert((*m)[1]);
  }
  ASSERT_GT(read.size(), 5u);
  for (const std::string& name : read) {
    EXPECT_NE(std::find(kDocumentedOptions.begin(), kDocumentedOptions.end(), name),
              kDocumentedOptions.end())
        << name << " is read but not in the manual page";
  }
  const std::string usage = UsageText();
  for (std::string_view name : kDocumentedOptions) {
    EXPECT_TRUE(read.count(std::string(name))) << name << " is in the manual page only";
    EXPECT_NE(usage.find("  " + std::string(name)), std::string::npos) << name;
    // The reader knows it, in the form with a value or the one without.
    const std::string bare(name);
    const bool known = ParseHostOptions({bare}).error.rfind("unknown option", 0) != 0 ||
                       ParseHostOptions({bare + "=x"}).error.rfind("unknown option", 0) != 0;
    EXPECT_TRUE(known) << name;
  }
}

}  // namespace
}  // namespace caelorim::host
