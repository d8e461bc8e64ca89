#pragma once
// The stars of the chart: the faint majority as single pixels in seven grey levels, drawn
// by brightness bands, and the brightest as small blocks whose shape depends on the display.
#include <cstdint>

#include "astro/view.hpp"
#include "catalog/sky_vector.hpp"
#include "catalog/star_catalogue.hpp"
#include "render/canvas.hpp"
#include "render/draw_context.hpp"
#include "render/projection.hpp"

namespace caelorim {

inline constexpr int kFirstBlockStars = 8000;    // ranks 7,000 .. 14,999
inline constexpr int kSecondBlockStars = 10000;  // ranks 15,000 .. 24,999
inline constexpr int kSecondBlockFirstRank = kBuiltInStars + kFirstBlockStars;

// Where the stars come from: the built-in array and the two extension blocks (headerless
// 6-byte little-endian records). A block that is absent (null) contributes no stars.
struct StarSources {
  const SkyVector* builtIn = nullptr;
  const uint8_t* block8000 = nullptr;
  const uint8_t* block10000 = nullptr;
};

// The catalogue's sources: the compiled-in stars, and each block only when CatalogueLevel
// says it was loaded.
StarSources SourcesOf(const StarCatalogue& catalogue);

enum class StarSource : uint8_t { BuiltIn, FirstBlock, SecondBlock };

// The planes a star pixel is set in, in writing order; each write first clears plane 3, 2,
// 1, 0 in turn, so the pixel ends with exactly the colour's planes set.
struct StarPen {
  uint8_t Pen1, Pen2, Pen3, Pen4;
};
// The pen of a star grey, 9..15 (other colours give 15).
StarPen StarPenFor(int colour);

enum class DotShape : uint8_t { Single, Pair, Square, Block3x2, Block3x3 };

// The stars of ranks 0 .. starCount - 1 into the context's canvas (its pen is not used: each
// band writes its own planes), the brightest shaped for the context's display. The caller
// refreshes the mouse pointer first when MouseLevel is not 0.
void PlotStars(const DrawContext& d, const StarSources& s, int starCount);

// Single pixels for the global ranks first .. last inclusive, over every source they touch.
void PlotStarBand(const DrawContext& d, const StarSources& s, int first, int last, StarPen pen);

// Single pixels for ranks first .. last inclusive of one source (global ranks); nothing when
// last is not above first. Bounded by the whole canvas; no MinDepth test.
void PlotStarRun(const DrawContext& d, const StarSources& s, int first, int last, StarPen pen,
                 StarSource source);

// One dot per drawable built-in star of ranks first up to, not including, end.
void PlotDotRun(const DrawContext& d, const StarSources& s, int first, int end, StarPen pen,
                DotShape shape);

// ProjectVector of the built-in star of that rank (hidden for a rank outside 0..6999).
ScreenPoint ProjectStar(const StarSources& s, const DrawContext& d, int rank);
ScreenPoint ProjectStar(const DrawContext& d, int rank);

// Band edges E(k) = k * b + 20 with b = (N - 20) / 16 truncated toward zero.
int StarBandEdge(int starCount, int k);

}  // namespace caelorim
