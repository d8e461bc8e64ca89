#include <gtest/gtest.h>

#include "layer_sky.hpp"
#include "layers/constellation_names_layer.hpp"
#include "layers/figures_layer.hpp"
#include "layers/messier_layer.hpp"

namespace caelorim {
namespace {

using testing::kLargestZoom;
using testing::LayerSky;
using testing::Toward;

// Every display's geometry, views all round the sky, plain and inflated, wide and zoomed in,
// every mode: labels and symbols near the canvas edges are cut, never written beyond it.
TEST(FigureNameAndMessierLayers, NeverWriteOutsideTheCanvas) {
  const DisplayKind kinds[] = {DisplayKind::Vga, DisplayKind::Svga, DisplayKind::Ega,
                               DisplayKind::Cga, DisplayKind::Hercules};
  for (const DisplayKind kind : kinds) {
    int drawn = 0;
    for (int ra = 0; ra < 24; ra += 4) {
      for (const int dec : {-90, -40, 0, 40, 90}) {
        for (const float zoom : {0.5f, 1.0f, kLargestZoom}) {
          for (const bool inflate : {false, true}) {
            for (int mode = 1; mode <= 3; ++mode) {
              LayerSky sky(kind);
              sky.basis = Toward(ra, dec, zoom);
              sky.inflate = inflate;
              DrawFigures(sky.Context(), 8);
              DrawMessier(sky.Context(), mode);
              DrawConstellationNames(sky.Context(), mode);
              ASSERT_TRUE(sky.GuardsIntact()) << ra << "h " << dec << " zoom " << zoom;
              drawn += sky.AnyLit() ? 1 : 0;
            }
          }
        }
      }
    }
    EXPECT_GT(drawn, 0);
  }
}

}  // namespace
}  // namespace caelorim
