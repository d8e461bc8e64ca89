// Makes the program's icons from one of its own charts: a square cut from a screenshot,
// its lines widened to suit each size asked for, then scaled by area averaging.
// Usage: caelorim_make_icon CHART.png X Y SIDE OUT_PREFIX SIZE...
// writes OUT_PREFIX<SIZE>.png for each size.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/images/png_writer.hpp"

namespace {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

using Image = std::vector<Rgb>;  // row by row

// One axis of area averaging: destination cell i covers source [i * scale, (i + 1) * scale).
std::vector<std::vector<std::pair<int, double>>> Weights(int from, int to) {
  std::vector<std::vector<std::pair<int, double>>> w(to);
  const double scale = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double lo = i * scale, hi = (i + 1) * scale;
    for (int s = static_cast<int>(lo); s < from && s < hi; ++s) {
      const double cover = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
      if (cover > 0) w[i].push_back({s, cover / scale});
    }
  }
  return w;
}

// Widens every line and star by r pixels each way (a square maximum), so that after scaling
// by about 2r they still come out a pixel wide instead of fading into the sky.
Image Widen(const Image& src, int side, int r) {
  if (r <= 0) return src;
  auto brighter = [](Rgb& a, const Rgb& b) {
    a.r = std::max(a.r, b.r), a.g = std::max(a.g, b.g), a.b = std::max(a.b, b.b);
  };
  Image across(src.size()), out(src.size());
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      Rgb m;
      for (int d = std::max(0, x - r); d <= std::min(side - 1, x + r); ++d) {
        brighter(m, src[static_cast<size_t>(y) * side + d]);
      }
      across[static_cast<size_t>(y) * side + x] = m;
    }
  }
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      Rgb m;
      for (int d = std::max(0, y - r); d <= std::min(side - 1, y + r); ++d) {
        brighter(m, across[static_cast<size_t>(d) * side + x]);
      }
      out[static_cast<size_t>(y) * side + x] = m;
    }
  }
  return out;
}

Image Scale(const Image& src, int side, int to) {
  const auto w = Weights(side, to);
  Image rows(static_cast<size_t>(side) * to);  // scaled across, side rows high
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < to; ++x) {
      Rgb sum;
      for (const auto& [s, f] : w[x]) {
        const Rgb& p = src[static_cast<size_t>(y) * side + s];
        sum.r += p.r * f, sum.g += p.g * f, sum.b += p.b * f;
      }
      rows[static_cast<size_t>(y) * to + x] = sum;
    }
  }
  Image out(static_cast<size_t>(to) * to);
  for (int y = 0; y < to; ++y) {
    for (int x = 0; x < to; ++x) {
      Rgb sum;
      for (const auto& [s, f] : w[y]) {
        const Rgb& p = rows[static_cast<size_t>(s) * to + x];
        sum.r += p.r * f, sum.g += p.g * f, sum.b += p.b * f;
      }
      out[static_cast<size_t>(y) * to + x] = sum;
    }
  }
  return out;
}

uint32_t Pack(const Rgb& p) {
  auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
  return (c(p.r) << 24) | (c(p.g) << 16) | (c(p.b) << 8) | 0xFFu;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "caelorim_make_icon: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) return Fail("usage: CHART.png X Y SIDE OUT_PREFIX SIZE...");
  int width = 0, height = 0;
  std::vector<uint32_t> chart;
  std::string error;
  if (!caelorim::host::ReadPng(argv[1], width, height, chart, error)) return Fail(error);
  const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]), side = std::atoi(argv[4]);
  if (side <= 0 || x0 < 0 || y0 < 0 || x0 + side > width || y0 + side > height) {
    return Fail("the square lies outside the chart");
  }
  Image square(static_cast<size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const uint32_t p = chart[static_cast<size_t>(y0 + y) * width + x0 + x];
      square[static_cast<size_t>(y) * side + x] = {double(p >> 24), double((p >> 16) & 0xFF),
                                                   double((p >> 8) & 0xFF)};
    }
  }
  for (int i = 6; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || size > side) return Fail(std::string("bad size ") + argv[i]);
    const Image scaled = Scale(Widen(square, side, side / size / 2), side, size);
    std::vector<uint32_t> rgba(scaled.size());
    std::transform(scaled.begin(), scaled.end(), rgba.begin(), Pack);
    const std::string out = std::string(argv[5]) + std::to_string(size) + ".png";
    if (!caelorim::host::WritePng(out, size, size, rgba, error)) return Fail(error);
  }
  return 0;
}
