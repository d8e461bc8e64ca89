// The screen compressor writes its own deflate stream; a standard inflater must give back
// every byte, whatever mix of runs, rows repeated from above and loose bytes it is fed, and
// for every row length a picture may have.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "host/images/run_deflate.hpp"

namespace caelorim::host {
namespace {

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& packed, size_t size) {
  std::vector<uint8_t> out(size + 1);
  uLongf outSize = static_cast<uLongf>(out.size());
  EXPECT_EQ(uncompress(out.data(), &outSize, packed.data(), static_cast<uLong>(packed.size())),
            Z_OK);
  out.resize(outSize);
  return out;
}

// Rows like a chart's: long runs of one value, a few loose bytes, rows repeated whole.
std::vector<uint8_t> ChartLike(size_t rowBytes, size_t rows, std::mt19937& random) {
  std::vector<uint8_t> data;
  for (size_t r = 0; r < rows; ++r) {
    if (r > 0 && random() % 3 == 0) {
      data.insert(data.end(), data.end() - static_cast<long>(rowBytes), data.end());
      continue;
    }
    for (size_t x = 0; x < rowBytes;) {
      const size_t run = std::min<size_t>(rowBytes - x, random() % 4 == 0 ? random() % 600 : 1);
      data.insert(data.end(), run, static_cast<uint8_t>(random() % 5 == 0 ? random() : 0));
      x += run;
    }
  }
  return data;
}

TEST(RunLengthZlib, EveryInputComesBackWhole) {
  std::mt19937 random(5);
  std::vector<std::pair<std::vector<uint8_t>, size_t>> cases = {
      {{}, 0}, {{7}, 0}, {{1, 1}, 0}, {{1, 1, 1}, 0}};
  // Runs either side of the longest match.
  for (size_t run : {257u, 258u, 259u, 260u, 261u, 516u, 517u, 1000u}) {
    std::vector<uint8_t> d(run, 9);
    d.push_back(3);
    cases.push_back({d, 0});
  }
  std::vector<uint8_t> noise(5000);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
  cases.push_back({noise, 100});
  // Row lengths of the screens, 24-bit pictures and the ends of the distance codes.
  for (size_t rowBytes : {2u, 5u, 9u, 33u, 321u, 401u, 1921u, 2401u, 4097u, 24577u, 32768u}) {
    cases.push_back({ChartLike(rowBytes, 40, random), rowBytes});
  }
  for (const auto& [data, rowBytes] : cases) {
    const std::vector<uint8_t> packed = RunLengthZlib(data, rowBytes);
    EXPECT_EQ(Inflate(packed, data.size()), data) << data.size() << " bytes, rows of " << rowBytes;
  }
}

TEST(RunLengthZlib, RunsAndRowsPackSmall) {
  // A blank 640 x 480 screen of colour-number pairs: one literal, then the longest
  // matches at 13 bits each (under two bytes for every 258).
  const std::vector<uint8_t> blank(321 * 480, 0);
  EXPECT_LT(RunLengthZlib(blank, 321).size(), blank.size() / 150);
  // The same noise row repeated: the rows after the first cost a few bytes each.
  std::mt19937 random(6);
  std::vector<uint8_t> rows(321);
  for (uint8_t& b : rows) b = static_cast<uint8_t>(random());
  for (int r = 1; r < 100; ++r) rows.insert(rows.end(), rows.begin(), rows.begin() + 321);
  EXPECT_LT(RunLengthZlib(rows, 321).size(), 321u * 2 + 99u * 4);
}

}  // namespace
}  // namespace caelorim::host
