// Screenshots are indexed-colour PNGs from the palette in use; they decode to exactly the
// pixels the scan-out gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "host/images/png_writer.hpp"
#include "host/images/screenshot.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory named by process id, removed again in TearDown.
class IndexedPng : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("caelorim-png-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(IndexedPng, ScreenshotsAreFourBitPaletteImagesOfTheSamePixels) {
  struct Case {
    platform::CardType card;
    uint8_t mode;
  };
  const Case cases[] = {{platform::CardType::Vga, 0x12},
                        {platform::CardType::Vga, 0x6A},
                        {platform::CardType::Ega, 0x0F},
                        {platform::CardType::Cga, 0x06}};
  // A fixed seed makes the noise, and so every file, the same on each run.
  std::mt19937 random(7);
  for (const Case& c : cases) {
    platform::Pc pc({.card = c.card});
    platform::VideoSetMode(pc, c.mode);
    // Runs of one colour with noise between them, as a chart has.
    for (size_t i = 0; i < pc.video.planes.size(); ++i) {
      // Every third block of 64 bytes is noise and the rest stays zero. For example, bytes 0..63
      // are random, 64..191 are zero and 192..255 are random again.
      pc.video.planes[i] = (i / 64) % 3 == 0 ? static_cast<uint8_t>(random()) : 0;
    }
    for (auto& b : pc.video.mono) b = static_cast<uint8_t>(random());
    const fs::path file = dir_ / "shot.png";
    ASSERT_TRUE(SaveScreenshot(pc, file.string()));

    const std::string png = Bytes(file);
    // A PNG starts with an 8-byte signature, then the IHDR length, its type, and 4-byte width and
    // height. That puts the bit depth at byte 24 and the colour type at byte 25.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], 4) << "bit depth";
    EXPECT_EQ(png[25], 3) << "colour type: palette";
    EXPECT_NE(png.find("PLTE"), std::string::npos);
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    std::string error;
    ASSERT_TRUE(ReadPng(file.string(), w, h, pixels, error)) << error;
    // The RGBA scan-out is the reference the decoded pixels must equal.
    const platform::Image want = platform::ScanOut(pc);
    EXPECT_EQ(w, want.width);
    EXPECT_EQ(h, want.height);
    EXPECT_EQ(pixels, want.rgba) << "mode " << int{c.mode};
    // The screenshot's rows are packed as they are scanned; from the numbers a pixel, the
    // file is the same.
    const fs::path fromNumbers = dir_ / "numbers.png";
    // Byte equality with a file written straight from the indexed scan-out shows that
    // SaveScreenshot adds nothing of its own.
    ASSERT_TRUE(WriteIndexedPng(fromNumbers.string(), platform::ScanOutIndexed(pc), error));
    EXPECT_EQ(Bytes(fromNumbers), png) << "mode " << int{c.mode};
  }
}

TEST_F(IndexedPng, AnOddWidthAndAWidePaletteDecodeToTheirPixels) {
  platform::IndexedImage image;
  image.width = 5;
  image.height = 3;
  // The upper three bytes of each entry vary with i while the low byte stays 0xFF, so no two of
  // the 40 entries are alike.
  for (uint32_t i = 0; i < 40; ++i) image.palette.push_back((i * 0x01030507u) << 8 | 0xFF);
  // The numbers i*37%40 for i from 0 to 14 run 0, 37, 34, 31, ... 1, 38, so the 40-colour pass
  // uses numbers far above 15.
  for (int i = 0; i < 15; ++i) image.numbers.push_back(static_cast<uint8_t>(i * 37 % 40));
  for (const size_t colours : {size_t{40}, size_t{16}}) {
    // The second pass cuts the palette to 16 and reduces each number modulo 16 (37 becomes 5), so
    // every number still names an entry.
    image.palette.resize(colours);
    for (auto& n : image.numbers) n = static_cast<uint8_t>(n % colours);
    const std::string file = (dir_ / "small.png").string();
    std::string error;
    ASSERT_TRUE(WriteIndexedPng(file, image, error)) << error;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(ReadPng(file, w, h, pixels, error)) << error;
    ASSERT_EQ(pixels.size(), 15u);
    for (size_t i = 0; i < pixels.size(); ++i) {
      EXPECT_EQ(pixels[i], image.palette[image.numbers[i]]) << colours << " colours, pixel " << i;
    }
  }
}

TEST_F(IndexedPng, NumbersOutsideThePaletteAreRefusedAndLeaveNoFile) {
  platform::IndexedImage image;
  image.width = 2;
  image.height = 1;
  image.palette = {0x000000FFu};
  // With a single palette entry, the number 1 is out of range.
  image.numbers = {0, 1};
  const fs::path file = dir_ / "bad.png";
  std::string error;
  EXPECT_FALSE(WriteIndexedPng(file.string(), image, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(file));
  // Neither the target nor a file with a .part suffix may be left behind after the refusal.
  EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

}  // namespace
}  // namespace caelorim::host
