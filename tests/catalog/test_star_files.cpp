// Loading SKY8000.DAT and SKY10000.DAT: the catalogue level, where the files are looked for,
// what a block holds after a short file, and how ranks map to records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalog/star_catalogue.hpp"
#include "test_paths.hpp"

namespace caelorim {
namespace {

namespace fs = std::filesystem;

// A byte still holding kFill was never written. A byte holding 0 was cleared. The tests use this
// to tell the two apart.
constexpr uint8_t kFill = 0xAB;  // what a block holds before loading

// Each test gets a fresh temporary folder with two search folders, "a" and "b", plus two blocks
// sized for full files and filled with kFill.
class StarFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and test name make the folder unique to each test. remove_all clears anything left
    // by an earlier run that stopped before TearDown.
    dir_ = fs::temp_directory_path() /
           ("caelorim_star_files_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "a");
    fs::create_directories(dir_ / "b");
    block8000_.assign(kFirstFileBytes, kFill);
    block10000_.assign(kSecondFileBytes, kFill);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file of `records` records; record i is (base + i, -(base + i), i), little-endian.
  void WriteFile(const fs::path& path, int records, int base, size_t bytes) {
    // Each record is three 16-bit values, low byte first, so six bytes per record. With base 1000
    // and i 0 the bytes are E8 03, 18 FC, 00 00.
    std::vector<uint8_t> data;
    for (int i = 0; i < records; ++i) {
      for (int v : {base + i, -(base + i), i}) {
        data.push_back(uint8_t(v & 0xFF));
        data.push_back(uint8_t((v >> 8) & 0xFF));
      }
    }
    // resize cuts the data or pads it with zeros to exactly the byte count asked for, which can
    // differ from the number of records written.
    data.resize(bytes);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
  }
  // The default bases, 1000 and 2000, let a test tell which file a vector was read from.
  void WriteFull(const fs::path& dir, int base8000 = 1000, int base10000 = 2000) {
    WriteFile(dir / kFirstStarFile, kFirstFileStars, base8000, kFirstFileBytes);
    WriteFile(dir / kSecondStarFile, kSecondFileStars, base10000, kSecondFileBytes);
  }

  // A block that is not granted is passed as nullptr. Folder "a" is listed before "b".
  uint8_t Load(StarCatalogue& c, bool grant8000 = true, bool grant10000 = true) {
    const std::array<std::string, 2> dirs = {(dir_ / "a").string(), (dir_ / "b").string()};
    return LoadStarFiles(c, grant8000 ? block8000_.data() : nullptr,
                         grant10000 ? block10000_.data() : nullptr, dirs);
  }
  static bool All(const std::vector<uint8_t>& block, uint8_t value) {
    return std::all_of(block.begin(), block.end(), [&](uint8_t b) { return b == value; });
  }

  fs::path dir_;
  std::vector<uint8_t> block8000_, block10000_;
};

TEST_F(StarFiles, LevelFollowsTheFilesThatAreThere) {
  struct Case {
    const char* what;
    bool file8000, file10000;
    int level;
  };
  // Level 1 means built-in stars only, level 2 adds the first file and level 3 adds both. The
  // second file alone still gives level 1.
  const Case cases[] = {
      {"no files", false, false, 1},
      {"only SKY8000.DAT", true, false, 2},
      {"only SKY10000.DAT", false, true, 1},
      {"both files", true, true, 3},
  };
  for (const Case& k : cases) {
    fs::remove(dir_ / "a" / kFirstStarFile);
    fs::remove(dir_ / "a" / kSecondStarFile);
    if (k.file8000) WriteFile(dir_ / "a" / kFirstStarFile, kFirstFileStars, 1, kFirstFileBytes);
    if (k.file10000) {
      WriteFile(dir_ / "a" / kSecondStarFile, kSecondFileStars, 1, kSecondFileBytes);
    }
    // The second block is refilled on each pass so the check below shows whether this pass wrote
    // to it.
    std::fill(block10000_.begin(), block10000_.end(), kFill);
    StarCatalogue c;
    EXPECT_EQ(Load(c), k.level) << k.what;
    EXPECT_EQ(c.CatalogueLevel, k.level) << k.what;
    // 7000 built-in stars, plus 8000 from the first file gives 15000, plus 10000 from the second
    // gives 25000.
    EXPECT_EQ(AvailableStars(c.CatalogueLevel), k.level == 3 ? 25000 : k.level == 2 ? 15000 : 7000);
    if (!k.file8000) {
      // Without SKY8000.DAT the second file is not even read.
      EXPECT_TRUE(All(block10000_, kFill)) << k.what;
    }
  }
}

TEST_F(StarFiles, BlocksThatWereNotGrantedLimitTheLevel) {
  WriteFull(dir_ / "a");
  StarCatalogue none;
  EXPECT_EQ(Load(none, false, true), 1);  // the second block is only asked for after the first
  EXPECT_TRUE(All(block10000_, kFill));
  StarCatalogue first;
  EXPECT_EQ(Load(first, true, false), 2);
  // Without its block, the second file is not loaded and the catalogue keeps no pointer for it.
  EXPECT_EQ(first.block10000, nullptr);
  StarCatalogue both;
  EXPECT_EQ(Load(both), 3);
}

// Ranks 0-6999 are built-in. Ranks 7000-14999 map to first-file record rank - 7000, and ranks
// 15000-24999 to second-file record rank - 15000. Rank 24999 is record 9999, whose Z equals its
// index.
TEST_F(StarFiles, RanksMapToRecordsOfTheirFile) {
  WriteFull(dir_ / "a", 1000, 2000);
  StarCatalogue c;
  ASSERT_EQ(Load(c), 3);
  const SkyVector r7000 = StarVector(c, 7000);  // record 0 of SKY8000.DAT
  EXPECT_EQ(r7000.X, 1000);
  EXPECT_EQ(r7000.Y, -1000);
  EXPECT_EQ(r7000.Z, 0);
  const SkyVector r14999 = StarVector(c, 14999);  // last record of SKY8000.DAT
  EXPECT_EQ(r14999.X, 1000 + 7999);
  EXPECT_EQ(r14999.Y, -(1000 + 7999));
  const SkyVector r15000 = StarVector(c, 15000);  // record 0 of SKY10000.DAT
  EXPECT_EQ(r15000.X, 2000);
  EXPECT_EQ(r15000.Y, -2000);
  const SkyVector r24999 = StarVector(c, 24999);
  EXPECT_EQ(r24999.Z, 9999);
  EXPECT_EQ(StarVector(c, 6999).X, BuiltInStars[6999].X);
}

TEST_F(StarFiles, OutOfRangeRanksGiveNoDirection) {
  StarCatalogue c;  // no blocks at all
  for (int rank : {-1, 7000, 15000, 24999, 25000}) {
    const SkyVector v = StarVector(c, rank);
    // The OR of the three components is zero only when all three are zero.
    EXPECT_EQ(v.X | v.Y | v.Z, 0) << rank;
  }
  for (int rank : {-1, 7000}) {
    const SkyVector v = BuiltInStar(rank);
    EXPECT_EQ(v.X | v.Y | v.Z, 0) << rank;
  }
}

TEST_F(StarFiles, DirectoriesAreSearchedInOrder) {
  WriteFull(dir_ / "b", 500, 600);
  StarCatalogue c;
  ASSERT_EQ(Load(c), 3);
  // With nothing in "a", the files are found in "b".
  EXPECT_EQ(StarVector(c, 7000).X, 500);  // found in the second directory
  WriteFull(dir_ / "a", 100, 200);
  StarCatalogue d;
  ASSERT_EQ(Load(d), 3);
  // Once "a" holds both files, they are read from "a" and "b" is not used.
  EXPECT_EQ(StarVector(d, 7000).X, 100);  // the first directory wins
  EXPECT_EQ(StarVector(d, 15000).X, 200);
}

TEST_F(StarFiles, SearchPathStartsInTheCurrentDirectory) {
  // This test program lives in the build folder, so the build's data folder comes next.
  const std::vector<std::string> dirs = StarFileDirectories();
  ASSERT_EQ(dirs.size(), 2u);
  EXPECT_EQ(dirs[0], ".");
  EXPECT_EQ(dirs[1], CAELORIM_BUILD_DATA_DIR);
}

// Every length of SKY8000.DAT from empty to full: a short file counts as missing and leaves
// a cleared block, never the memory's old contents.
TEST_F(StarFiles, FirstFileOfEveryLength) {
  WriteFull(dir_ / "a");
  const fs::path path = dir_ / "a" / kFirstStarFile;
  // The file shrinks by one byte each pass, all the way to empty.
  for (int bytes = kFirstFileBytes; bytes >= 0; --bytes) {
    fs::resize_file(path, uintmax_t(bytes));
    // Only the two end bytes are refilled each pass, and the whole block only after a full check.
    // Scanning the whole block at every length would read it once per byte of the file.
    block8000_[0] = kFill;
    block8000_[kFirstFileBytes - 1] = kFill;
    StarCatalogue c;
    const uint8_t level = Load(c);
    if (bytes == kFirstFileBytes) {
      ASSERT_EQ(level, 3);
      continue;
    }
    // A short first file counts as missing, and the second file is then not read, so the level is
    // 1.
    ASSERT_EQ(level, 1) << bytes;
    ASSERT_EQ(block8000_[0], 0) << bytes;
    ASSERT_EQ(block8000_[kFirstFileBytes - 1], 0) << bytes;
    if (bytes % 4999 == 0 || bytes < 8) {
      ASSERT_TRUE(All(block8000_, 0)) << bytes;
      std::fill(block8000_.begin(), block8000_.end(), kFill);
    }
  }
}

TEST_F(StarFiles, SecondFileOfEveryLength) {
  WriteFull(dir_ / "a");
  const fs::path path = dir_ / "a" / kSecondStarFile;
  for (int bytes = kSecondFileBytes; bytes >= 0; --bytes) {
    fs::resize_file(path, uintmax_t(bytes));
    block10000_[0] = kFill;
    block10000_[kSecondFileBytes - 1] = kFill;
    StarCatalogue c;
    const uint8_t level = Load(c);
    if (bytes == kSecondFileBytes) {
      ASSERT_EQ(level, 3);
      continue;
    }
    ASSERT_EQ(level, 2) << bytes;
    // The first file is whole, so rank 7000 still reads record 0 with base 1000.
    ASSERT_EQ(StarVector(c, 7000).X, 1000) << bytes;  // the first file is still whole
    ASSERT_EQ(block10000_[0], 0) << bytes;
    ASSERT_EQ(block10000_[kSecondFileBytes - 1], 0) << bytes;
    if (bytes % 4999 == 0 || bytes < 8) {
      ASSERT_TRUE(All(block10000_, 0)) << bytes;
      std::fill(block10000_.begin(), block10000_.end(), kFill);
    }
  }
}

TEST_F(StarFiles, ALongerFileIsReadToItsFullSizeOnly) {
  // The files hold extra records past their full sizes. They still load at level 3, and rank 14999
  // still reads record 7999 of the first file.
  WriteFile(dir_ / "a" / kFirstStarFile, kFirstFileStars + 10, 1000, kFirstFileBytes + 60);
  WriteFile(dir_ / "a" / kSecondStarFile, kSecondFileStars + 1, 2000, kSecondFileBytes + 7);
  StarCatalogue c;
  EXPECT_EQ(Load(c), 3);
  EXPECT_EQ(StarVector(c, 14999).X, 1000 + 7999);
}

}  // namespace
}  // namespace caelorim
