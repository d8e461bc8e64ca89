// The page writer module: pages drawn with cairo, as PDF or PNG files.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "host/printing/page_files.hpp"
#include "host/printing/page_writer.hpp"

namespace caelorim::host {

namespace fs = std::filesystem;

namespace {

struct SurfaceDestroyer {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroyer>;

uint8_t Reversed(uint8_t b) {
  b = static_cast<uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
  b = static_cast<uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
  return static_cast<uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// The page as a one-bit image whose bits are set at the dots (a mask to paint black through)
// or at the white paper (a picture: cairo writes one-bit images as grey, 1 white).
Surface OneBitImage(const PrintedPage& page, bool setAtDots) {
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_A1, page.width, page.height));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_surface_flush(s.get());
  uint8_t* data = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  const int rowBytes = page.RowBytes();
  // Cairo packs the first pixel into the low bit of a native-endian word: on a little-endian
  // machine that is bit 0 of each byte, where the page keeps it in bit 7.
  constexpr bool kLittle = std::endian::native == std::endian::little;
  for (int y = 0; y < page.height; ++y) {
    const uint8_t* in = page.bits.data() + static_cast<size_t>(y) * rowBytes;
    uint8_t* out = data + static_cast<size_t>(y) * stride;
    for (int k = 0; k < rowBytes; ++k) {
      const uint8_t dots = setAtDots ? in[k] : static_cast<uint8_t>(~in[k]);
      out[k] = kLittle ? Reversed(dots) : dots;
    }
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

std::string CairoError(cairo_status_t status) {
  return cairo_status_to_string(status);
}

class CairoPdf final : public PdfDocument {
 public:
  explicit CairoPdf(const fs::path& file)
      : pdf_(cairo_pdf_surface_create(file.c_str(), 612, 792)), cr_(cairo_create(pdf_.get())) {}
  ~CairoPdf() override { cairo_destroy(cr_); }

  bool AddPage(const PrintedPage& page, std::string& error) override {
    const double points = 72.0 / page.dotsPerInch;
    cairo_pdf_surface_set_size(pdf_.get(), page.width * points, page.height * points);
    Surface dots = OneBitImage(page, true);
    if (!dots) {
      error = "out of memory";
      return false;
    }
    cairo_save(cr_);
    cairo_scale(cr_, points, points);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(dots.get());
    cairo_pattern_set_filter(mask, CAIRO_FILTER_NEAREST);
    cairo_mask(cr_, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(cr_);
    cairo_show_page(cr_);
    return Ok(error);
  }

  bool Finish(std::string& error) override {
    cairo_surface_finish(pdf_.get());
    return Ok(error);
  }

  bool Ok(std::string& error) const {
    cairo_status_t status = cairo_status(cr_);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(pdf_.get());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = CairoError(status);
    return false;
  }

 private:
  Surface pdf_;
  cairo_t* cr_;
};

std::unique_ptr<PdfDocument> OpenPdf(const fs::path& file, std::string& error) {
  auto pdf = std::make_unique<CairoPdf>(file);
  if (!pdf->Ok(error)) return nullptr;
  return pdf;
}

bool WritePng(const PrintedPage& page, const fs::path& file, std::string& error) {
  Surface image = OneBitImage(page, false);
  if (!image) {
    error = "out of memory";
    return false;
  }
  const cairo_status_t status = cairo_surface_write_to_png(image.get(), file.c_str());
  if (status == CAIRO_STATUS_SUCCESS) return true;
  error = CairoError(status);
  return false;
}

// One-bit masks of the chart, one for each colour it shows but the commonest, which is
// painted beneath them all. A PDF viewer draws the masks exactly as the pixels were, and they
// compress to a small part of what the picture in full colour would.
struct ColourMasks {
  uint32_t background = 0;
  std::vector<uint32_t> colours;
  std::vector<Surface> masks;
};

// Returns what went wrong, or nullptr.
const char* BuildMasks(const ChartPage& page, ColourMasks& out) {
  // Palette entries that look the same share a mask.
  std::vector<uint8_t> shared(page.palette.size());
  std::vector<uint32_t> distinct;
  for (size_t i = 0; i < page.palette.size(); ++i) {
    const uint32_t rgb = page.palette[i] >> 8;
    const auto found = std::find(distinct.begin(), distinct.end(), rgb);
    shared[i] = static_cast<uint8_t>(found - distinct.begin());
    if (found == distinct.end()) distinct.push_back(rgb);
  }
  // Four tallies, so that runs of one number do not wait on their own increments.
  std::vector<size_t> tally(4 * 256);
  const size_t total = page.numbers.size();
  const uint8_t* numbers = page.numbers.data();
  size_t i = 0;
  for (; i + 4 <= total; i += 4) {
    ++tally[numbers[i]];
    ++tally[256 + numbers[i + 1]];
    ++tally[512 + numbers[i + 2]];
    ++tally[768 + numbers[i + 3]];
  }
  for (; i < total; ++i) ++tally[numbers[i]];
  std::vector<size_t> count(distinct.size());
  int commonestNumber = 0;
  for (int n = 0; n < 256; ++n) {
    const size_t seen = tally[n] + tally[256 + n] + tally[512 + n] + tally[768 + n];
    if (seen == 0) continue;
    if (static_cast<size_t>(n) >= shared.size()) return "bad colour number";
    count[shared[n]] += seen;
    tally[n] = seen;
    if (seen > tally[commonestNumber]) commonestNumber = n;
  }
  const size_t commonest = std::max_element(count.begin(), count.end()) - count.begin();
  out.background = distinct[commonest];
  std::vector<int> maskOf(distinct.size(), -1);
  for (size_t c = 0; c < distinct.size(); ++c) {
    if (c == commonest || count[c] == 0) continue;
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_A1, page.width, page.height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return "out of memory";
    cairo_surface_flush(s.get());
    maskOf[c] = static_cast<int>(out.masks.size());
    out.masks.push_back(std::move(s));
    out.colours.push_back(distinct[c]);
  }
  std::vector<uint32_t*> rows(out.masks.size());
  std::vector<int> maskOfNumber(shared.size());
  for (size_t n = 0; n < shared.size(); ++n) maskOfNumber[n] = maskOf[shared[n]];
  const int stride = out.masks.empty() ? 0 : cairo_image_surface_get_stride(out.masks[0].get());
  // Most of a chart is sky: a word of 32 pixels all of the commonest number sets no bit.
  uint8_t sky[32];
  std::fill(std::begin(sky), std::end(sky), static_cast<uint8_t>(commonestNumber));
  // Cairo packs the first pixel into the low bit of a native-endian word.
  constexpr bool kLittle = std::endian::native == std::endian::little;
  for (int y = 0; y < page.height; ++y) {
    for (size_t m = 0; m < rows.size(); ++m) {
      rows[m] = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(out.masks[m].get()) +
                                            static_cast<size_t>(y) * stride);
    }
    const uint8_t* in = page.numbers.data() + static_cast<size_t>(y) * page.width;
    for (int x = 0; x < page.width; x += 32) {
      const int end = std::min(x + 32, page.width);
      if (end - x == 32 && std::memcmp(in + x, sky, 32) == 0) continue;
      for (int at = x; at < end; ++at) {
        const int m = maskOfNumber[in[at]];
        if (m < 0) continue;
        rows[m][at >> 5] |= uint32_t{1} << (kLittle ? (at & 31) : 31 - (at & 31));
      }
    }
  }
  for (Surface& s : out.masks) cairo_surface_mark_dirty(s.get());
  return nullptr;
}

void SetColour(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

// The chart fills the page inside half-inch margins, less a line for the caption below it,
// its pixels kept square and sharp: cairo embeds each mask at the chart's own resolution.
// The chart's corner sits on a whole pixel of that resolution, so a viewer rendering the page
// at it meets every pixel exactly.
bool WriteChartPdf(const ChartPage& page, const fs::path& file, std::string& error) {
  if (page.width <= 0 || page.height <= 0 || page.palette.empty() ||
      page.numbers.size() != static_cast<size_t>(page.width) * page.height) {
    error = "no chart";
    return false;
  }
  ColourMasks masks;
  if (const char* why = BuildMasks(page, masks)) {
    error = why;
    return false;
  }

  constexpr double kMargin = 36.0, kCaptionSize = 10.0, kCaptionGap = 8.0;
  const double roomW = page.paperWidth - 2 * kMargin;
  const double roomH = page.paperHeight - 2 * kMargin - kCaptionSize - kCaptionGap;
  const double scale = std::min(roomW / page.width, roomH / page.height);
  const double left = std::round((page.paperWidth - scale * page.width) / 2 / scale) * scale;
  const double top = std::round(kMargin / scale) * scale;

  Surface pdf(cairo_pdf_surface_create(file.c_str(), page.paperWidth, page.paperHeight));
  cairo_t* cr = cairo_create(pdf.get());
  cairo_save(cr);
  cairo_translate(cr, left, top);
  cairo_scale(cr, scale, scale);
  SetColour(cr, masks.background);
  cairo_rectangle(cr, 0, 0, page.width, page.height);
  cairo_fill(cr);
  for (size_t m = 0; m < masks.masks.size(); ++m) {
    SetColour(cr, masks.colours[m]);
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(masks.masks[m].get());
    cairo_pattern_set_filter(mask, CAIRO_FILTER_NEAREST);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
  }
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kCaptionSize);
  cairo_move_to(cr, left, top + scale * page.height + kCaptionGap + kCaptionSize);
  cairo_show_text(cr, page.caption.c_str());
  cairo_show_page(cr);
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(pdf.get());
  const cairo_status_t written = cairo_surface_status(pdf.get());
  pdf.reset();
  if (drawn == CAIRO_STATUS_SUCCESS && written == CAIRO_STATUS_SUCCESS) return true;
  error = CairoError(drawn != CAIRO_STATUS_SUCCESS ? drawn : written);
  return false;
}

}  // namespace

}  // namespace caelorim::host

extern "C" __attribute__((visibility("default"))) const caelorim::host::PageWriter*
caelorim_page_writer() {
  static constexpr caelorim::host::PageWriter kWriter{
      &caelorim::host::OpenPdf, &caelorim::host::WritePng, &caelorim::host::WriteChartPdf};
  return &kWriter;
}
