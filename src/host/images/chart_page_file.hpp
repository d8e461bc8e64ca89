#pragma once
// A chart written as one PDF page for printing: the screen's pixels at the run's scale, in
// a paper scheme (a white sky, dark lines, stars and text) unless the screen's colours are
// asked for, under a caption of the place, date, time and direction.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace caelorim {
struct Program;
}
namespace caelorim::platform {
struct Pc;
}

namespace caelorim::host {

struct ChartPageSetup {
  bool letter = false;         // US Letter, else A4
  bool screenColours = false;  // the screen's colours, else the paper scheme
  std::function<std::string()> caption;
};

// Letter where the locale's region uses it (the first of LC_ALL, LC_PAPER and LANG that
// is set decides; the Americas that use Letter and the Philippines), A4 elsewhere.
bool LocaleWantsLetter(const char* lcAll, const char* lcPaper, const char* lang);

// The paper scheme of a screen colour (0xRRGGBBAA): its lightness turned over, its hue
// kept, so that the black sky is white paper, white stars and text black, and faint greys
// light.
uint32_t PaperColour(uint32_t screen);

// One line: the place, the local date and time, and where the chart looks.
std::string ChartCaption(const Program& p);

// The scale a PDF page needs for at least 300 dots an inch across the page.
inline constexpr int kPageScale = 4;

// Writes the screen as a chart page; on failure says why on stderr.
bool SaveChartPdf(const platform::Pc& pc, const std::string& file, const ChartPageSetup& setup);

// Whether a file name asks for a PDF page.
bool IsPdfName(const std::string& file);

}  // namespace caelorim::host
