// Replacing a file: the old contents or the new ones, never a part, whatever stops the write;
// devices and links are never turned into plain files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_replacement.hpp"
#include "platform/host.hpp"
#include "platform/pc.hpp"

namespace caelorim::platform {
namespace {

namespace fs = std::filesystem;

class FileReplacementTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("caelorim-replace-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
  }
  // The names in the folder: a replacement leaves no temporary behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(FileReplacementTest, ARegularFileIsReplacedWholeAndKeepsItsPermissions) {
  const fs::path file = dir_ / "CAELORIM.CF1";
  Put(file, "old contents");
  ::chmod(file.c_str(), 0640);
  std::string error;
  ASSERT_TRUE(ReplaceFile(file, Bytes("new"), error)) << error;
  EXPECT_EQ(Slurp(file), "new");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // And a file that did not exist is created.
  ASSERT_TRUE(ReplaceFile(dir_ / "fresh", Bytes("x"), error)) << error;
  EXPECT_EQ(Names(), (std::vector<std::string>{"CAELORIM.CF1", "fresh"}));
}

TEST_F(FileReplacementTest, ALinkStaysALinkAndADeviceStaysADevice) {
  const fs::path target = dir_ / "real.png";
  Put(target, "old");
  fs::create_symlink("real.png", dir_ / "link.png");
  std::string error;
  ASSERT_TRUE(ReplaceFile(dir_ / "link.png", Bytes("new"), error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
  EXPECT_EQ(Slurp(target), "new");

  // A link to a device writes through to the device.
  fs::create_symlink("/dev/null", dir_ / "null.png");
  ASSERT_TRUE(ReplaceFile(dir_ / "null.png", Bytes("abc"), error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir_ / "null.png"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A full device is a failed save, and stays what it was.
  if (fs::exists("/dev/full")) {
    EXPECT_FALSE(ReplaceFile("/dev/full", Bytes("abc"), error));
    EXPECT_NE(error.find("/dev/full: No space left on device"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
  // A folder in the way is a failed save with its reason.
  fs::create_directory(dir_ / "CAELORIM.CF2");
  EXPECT_FALSE(ReplaceFile(dir_ / "CAELORIM.CF2", Bytes("abc"), error));
  EXPECT_NE(error.find("CAELORIM.CF2: Is a directory"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(dir_ / "CAELORIM.CF2"));
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"CAELORIM.CF2", "link.png", "null.png", "real.png"}));
}

// Collects what the program asks the host to tell the user.
class WarningHost : public platform::Host {
 public:
  void Poll(Pc&, bool) override {}
  void Warn(const std::string& message) override { warnings.push_back(message); }
  std::vector<std::string> warnings;
};

// A slot save stopped after `limit` bytes by the file-size limit: killed by SIGXFSZ (as a
// kill or a crash at that write would), or, with the signal ignored, told the disk is full.
// Returns the child's wait status.
int SaveStoppedAt(const fs::path& dir, rlim_t limit, bool killed) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    Pc pc({.directory = dir});
    WarningHost warnings;
    pc.host = &warnings;
    const std::vector<uint8_t> block(80, 0x5A);
    const bool saved = WriteWholeFile(pc, "CAELORIM.CF3", block);
    // 0: saved; 1: refused with exactly one warning naming the file; 2: anything else.
    const bool warnedOnce = warnings.warnings.size() == 1 &&
                            warnings.warnings[0].find("CAELORIM.CF3") != std::string::npos;
    ::_exit(saved ? 0 : warnedOnce ? 1 : 2);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST_F(FileReplacementTest, ASlotSaveStoppedAtAnyByteLeavesTheOldFileOrTheNew) {
  const std::string old(80, 'o');
  const std::string fresh(80, 'Z');
  for (rlim_t limit = 0; limit <= 80; ++limit) {
    SCOPED_TRACE(limit);
    for (const bool killed : {true, false}) {
      Put(dir_ / "CAELORIM.CF3", old);
      const int status = SaveStoppedAt(dir_, limit, killed);
      const std::string now = Slurp(dir_ / "CAELORIM.CF3");
      EXPECT_TRUE(now == old || now == fresh) << now.size() << " bytes";
      if (limit == 80) {
        EXPECT_EQ(now, fresh);  // room for the whole block: it is saved
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      } else if (killed) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
      } else {
        EXPECT_EQ(now, old);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
      }
    }
    // A temporary may be left by a kill, never by a refused save; the slot itself is whole.
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
  }
}

}  // namespace
}  // namespace caelorim::platform
