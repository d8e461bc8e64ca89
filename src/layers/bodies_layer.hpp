#pragma once
// The Sun, the Moon and the planets on the chart: which positions to recompute for the
// instant, their chart positions, and each body as a large-font glyph in its own colour,
// the Sun and the Moon growing with the zoom and the Moon showing its phase.
#include <cstdint>

#include "astro/bodies.hpp"
#include "astro/precise_sky.hpp"
#include "astro/view.hpp"
#include "render/draw_context.hpp"

namespace caelorim {

// The Days1980 values of the last recomputation; far in the past at start so that the
// first chart computes everything. And the precession flag the positions were computed
// under, which moves every body but gives no new instant (-1: none yet).
struct BodyLayerState {
  float LastPlanetDays = -3650000.0f;
  float LastMoonDays = -3650000.0f;
  int8_t LastPrecessFlag = -1;
  uint32_t LastPreciseGeneration = 0;  // the precise sky of the last recomputation
};

// The instant the bodies are computed for.
// In the precise mode every body comes from the precise sky, recomputed whenever that sky
// is of a new instant or place (the Moon's parallax turns with the Earth).
struct BodyInstant {
  float Days1980 = 0.0f;
  double Centuries2000 = 0.0;
  int8_t PrecessFlag = 1;
  const PreciseSky* precise = nullptr;
};

// The settings the layer reads.
struct BodyOptions {
  int8_t PlanetsMode = 0;  // 0 off, 1 symbols, 2 symbols and tags
  float Zoom = 10.0f;
  uint8_t TextColour = 13;
};

// Recomputes the body when asked (the Earth only into the kept values), then projects
// every body but the Earth into BodyScreen, (1000, 1000) when it is not drawable.
void PlaceBody(BodyPositions& b, const BodyInstant& when, int body, bool recompute,
               const ViewBasis& basis, const ScreenGeometry& geometry, bool inflate);

// The Sun's and the Moon's symbol size for a zoom: 6 at 10, up to 13 above 60.
int SunMoonSize(float zoom);

// Which way the Sun lies from the Moon on the chart: +1 right, -1 left, 0 when the chart
// cannot tell (the two in line, or straight above one another). Read from the projection of
// a point a few degrees from the Moon toward the Sun, so that it holds for any place, any
// direction of view and a mirrored chart.
int SunSideOfMoon(const BodyPositions& b, const ViewBasis& basis, const ScreenGeometry& geometry,
                  bool inflate);

// The Moon's figure for its phase (0 full, 1 left half lit, 2 new, 3 right half lit) with the
// lit half turned to the Sun's side; a side of 0 keeps the phase's own half.
int MoonFigure(int phase, int sunSide);

// One body at its BodyScreen position, with its tag when PlanetsMode is 2. Sizes 1..5 are
// the planet glyphs, 6..13 the Sun and Moon figures of the given phase.
void DrawBodySymbol(const DrawContext& d, const BodyOptions& o, const BodyPositions& b, int body,
                    int size, int phase);

// The layer. Returns whether it ran (PlanetsMode not 0): the sky brightness follows it
// then, and the caller refreshes the pointer before it.
bool DrawBodies(const DrawContext& d, const BodyOptions& o, BodyPositions& b, BodyLayerState& state,
                const BodyInstant& when);

}  // namespace caelorim
