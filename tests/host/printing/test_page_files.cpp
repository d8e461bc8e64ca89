// Pages written as PNG and PDF come back as the same dots: the PNG read back with cairo, the
// PDF rendered by poppler's pdftoppm at the page's own resolution.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/printing/page_files.hpp"

namespace caelorim::host {
namespace {

namespace fs = std::filesystem;

// The directory name carries both the process id and the test name, so the two tests never share a
// directory. Anything left from an earlier run is cleared first.
class PageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("caelorim-pages-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// Two pages at different resolutions, with marks at the corners and odd positions that a
// bit-order or row-stride slip would move.
std::vector<PrintedPage> SamplePages() {
  std::vector<PrintedPage> pages;
  // A Letter page at 100 dots per inch is 8.5 x 11 inches, or 850 x 1100 dots, so the mark at
  // 849,1099 is the last dot.
  pages.push_back(PrintedPage::Letter(100));
  pages.back().Fill(0, 0, 1, 1);
  pages.back().Fill(849, 1099, 1, 1);
  pages.back().Fill(25, 50, 600, 3);
  pages.back().Fill(101, 203, 7, 11);
  // At 360 dots per inch the page is 3060 x 3960, so the column at x 3059 spans the full height
  // along the right edge.
  pages.push_back(PrintedPage::Letter(360));
  pages.back().Fill(90, 90, 6, 5);
  pages.back().Fill(3059, 0, 1, 3960);
  pages.back().Fill(1001, 2002, 33, 1);
  return pages;
}

// Black pixels of a PNG as a page of the same size.
PrintedPage ReadPngDots(const fs::path& file, int dotsPerInch) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << file;
  // Painting onto an RGB24 surface flattens whatever format the PNG loaded as into one 32-bit word
  // per pixel.
  cairo_surface_t* rgb = cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
  cairo_t* cr = cairo_create(rgb);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(rgb);
  PrintedPage page(dotsPerInch, cairo_image_surface_get_width(rgb),
                   cairo_image_surface_get_height(rgb));
  const uint8_t* data = cairo_image_surface_get_data(rgb);
  const int stride = cairo_image_surface_get_stride(rgb);
  for (int y = 0; y < page.height; ++y) {
    // Rows are addressed by the stride, which cairo may make wider than four bytes per pixel.
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < page.width; ++x) {
      // The top byte of an RGB24 word is unused and is masked off before the colour test.
      const uint32_t p = row[x] & 0xFFFFFF;
      EXPECT_TRUE(p == 0 || p == 0xFFFFFF) << "only black and white, at " << x << "," << y;
      if (p == 0) page.Fill(x, y, 1, 1);
    }
  }
  cairo_surface_destroy(rgb);
  cairo_surface_destroy(s);
  return page;
}

TEST_F(PageFiles, PngPagesHoldTheDotsAndAreNumberedWhenSeveral) {
  const std::vector<PrintedPage> pages = SamplePages();
  std::string error;
  ASSERT_TRUE(WritePngPages(pages, dir_ / "chart.png", error)) << error;
  // With two pages the plain name is not written. The files get a number from 1 before the
  // extension instead.
  EXPECT_FALSE(fs::exists(dir_ / "chart.png"));
  for (size_t i = 0; i < pages.size(); ++i) {
    const PrintedPage back =
        ReadPngDots(dir_ / ("chart-" + std::to_string(i + 1) + ".png"), pages[i].dotsPerInch);
    EXPECT_EQ(back.width, pages[i].width);
    EXPECT_EQ(back.height, pages[i].height);
    EXPECT_TRUE(back.bits == pages[i].bits) << "page " << i + 1;
  }
  // A single page keeps the name it was given.
  ASSERT_TRUE(WritePngPages({pages[0]}, dir_ / "one.png", error)) << error;
  EXPECT_TRUE(ReadPngDots(dir_ / "one.png", 100).bits == pages[0].bits);
  EXPECT_FALSE(WritePngPages({pages[0]}, dir_ / "missing" / "x.png", error));
  // The error text must name the path that failed.
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// Runs a shell command and returns everything it wrote to standard output. The result is empty if
// the pipe cannot be opened.
std::string Output(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char block[4096];
  size_t n;
  while ((n = fread(block, 1, sizeof block, p)) > 0) out.append(block, n);
  pclose(p);
  return out;
}

// The PDF has a Letter page for each page, and each renders at its own resolution to
// exactly its dots: the raster is placed at its physical size, without smoothing.
TEST_F(PageFiles, PdfPagesAreLetterSizeWithTheDotsAtTheirPhysicalSize) {
  const std::vector<PrintedPage> pages = SamplePages();
  const fs::path pdf = dir_ / "chart.pdf";
  std::string error;
  ASSERT_TRUE(WritePdfPages(pages, pdf, error)) << error;
  const std::string info = Output("pdfinfo -f 1 -l 2 '" + pdf.string() + "' 2>&1");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  // 612 x 792 points is 8.5 x 11 inches at 72 points an inch, whatever the page's resolution.
  EXPECT_NE(info.find("Page    1 size:  612 x 792 pts (letter)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  612 x 792 pts (letter)"), std::string::npos) << info;
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const std::string page = std::to_string(i + 1);
    // Given no output root, pdftoppm writes the page to standard output as binary PBM. Turning off
    // antialiasing and rendering at the page's own resolution gives one pixel per dot.
    const std::string pbm =
        Output("pdftoppm -mono -aa no -aaVector no -r " + std::to_string(pages[i].dotsPerInch) +
               " -f " + page + " -l " + page + " '" + pdf.string() + "'");
    const std::string header =
        "P4\n" + std::to_string(pages[i].width) + " " + std::to_string(pages[i].height) + "\n";
    // P4 is the binary PBM header of width and height, followed directly by the packed rows.
    ASSERT_EQ(pbm.substr(0, header.size()), header);
    const std::string dots = pbm.substr(header.size());
    // PBM packs each row into whole bytes, with black as 1 (850 dots take 107 bytes). Equal sizes
    // and bytes therefore mean the page's bits use exactly that layout.
    ASSERT_EQ(dots.size(), pages[i].bits.size());
    // The chars from the pipe are cast to unsigned before comparing, so bytes above 127 match.
    EXPECT_TRUE(std::equal(dots.begin(), dots.end(), pages[i].bits.begin(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
  }
}

}  // namespace
}  // namespace caelorim::host
