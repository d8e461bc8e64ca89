/*
 * Turns the current screen into a printable chart page. SaveChartPdf scans the screen out as
 * colour numbers and a palette, and maps the palette to the paper scheme unless screen colours are
 * asked for. It enlarges the pixels to page scale, sets Letter size when asked, adds the caption
 * the setup supplies and hands the page to WriteChartPdfPage. LocaleWantsLetter picks the paper
 * from the locale variables, and ChartCaption builds the caption from the program's place, time
 * and view.
 */
#include "host/images/chart_page_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "catalog/locations.hpp"
#include "frame/program.hpp"
#include "host/printing/page_files.hpp"
#include "platform/pc.hpp"

namespace caelorim::host {

// An unset or empty variable passes the choice to the next one; with none set, name stays empty
// and the answer is A4. Example: en_US.UTF-8 has region US, so Letter; C has no underscore, so A4.
bool LocaleWantsLetter(const char* lcAll, const char* lcPaper, const char* lang) {
  std::string_view name;
  for (const char* v : {lcAll, lcPaper, lang}) {
    if (v && *v) {
      name = v;
      break;
    }
  }
  const size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return false;
  // Only the two letters after the first underscore count; a shorter tail such as en_U gives U,
  // which matches nothing.
  const std::string_view region = name.substr(underscore + 1, 2);
  for (const std::string_view letter :
       {"US", "CA", "MX", "PH", "CL", "CO", "VE", "PR", "CR", "GT", "SV", "DO", "NI", "PA"}) {
    if (region == letter) return true;
  }
  return false;
}

uint32_t PaperColour(uint32_t screen) {
  const double r = (screen >> 24) & 0xFF, g = (screen >> 16) & 0xFF, b = (screen >> 8) & 0xFF;
  const double lightness = (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255.0;
  // Black (lightness 0) gives shift 255 and turns white, and white gives shift -255 and turns
  // black. 0x808080FF, at lightness about 0.502, gives a shift of about -1 and comes out
  // 0x7F7F7FFF. Every channel gets the same shift, and the result's alpha is always 0xFF.
  const double shift = 255.0 * (1.0 - 2.0 * lightness);
  auto channel = [&](double c) {
    return static_cast<uint32_t>(std::lround(std::clamp(c + shift, 0.0, 255.0)));
  };
  return channel(r) << 24 | channel(g) << 16 | channel(b) << 8 | 0xFF;
}

namespace {

std::string Degrees(float value, char positive, char negative) {
  const float a = std::fabs(value);
  int whole = static_cast<int>(a);
  // Example: 51.5 gives 51 and 30, written 51°30'N; 12.9999 rounds to 60 minutes, which carries to
  // 13°00'.
  int minutes = static_cast<int>(std::lround((a - whole) * 60.0f));
  if (minutes == 60) {
    ++whole;
    minutes = 0;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d\u00B0%02d'%c", whole, minutes,
                value < 0 ? negative : positive);
  return text;
}

const char* CompassPoint(float dir) {
  static constexpr const char* kPoints[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                              "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  // The two fmods bring any angle, negative ones too, into 0 to under 360. Example: -10 becomes
  // 350, which rounds to sector 16 and wraps to N.
  const double d = std::fmod(std::fmod(static_cast<double>(dir), 360.0) + 360.0, 360.0);
  return kPoints[static_cast<int>(std::lround(d / 22.5)) % 16];
}

}  // namespace

std::string ChartCaption(const Program& p) {
  std::string caption;
  const char* name = LocationName(p.settings.LocationIndex);
  if (p.settings.LocationValid != 0 && name && *name) {
    std::string_view n(name);
    while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
    caption.append(n).append(" ");
  }
  // Longitude is kept west positive.
  caption += Degrees(p.live.Latitude, 'N', 'S') + " " + Degrees(p.live.Longitude, 'W', 'E');
  const int minutes = static_cast<int>(p.time.Minutes);
  char when[96];
  // Month and day are stored counting from zero, hence the +1; the minutes are cut to a whole
  // number.
  std::snprintf(when, sizeof when, ", %d-%02d-%02d %02d:%02d local time, looking %s (%.0f\u00B0)",
                p.time.Year, p.time.Month + 1, p.time.Day + 1, p.time.Hour, minutes,
                CompassPoint(p.live.Dir), static_cast<double>(p.live.Dir));
  caption += when;
  char elevation[48];
  std::snprintf(elevation, sizeof elevation, " at %.0f\u00B0 elevation",
                static_cast<double>(p.live.Elev));
  caption += elevation;
  return caption;
}

bool IsPdfName(const std::string& file) {
  if (file.size() < 4) return false;
  std::string end = file.substr(file.size() - 4);
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return end == ".pdf";
}

bool SaveChartPdf(const platform::Pc& pc, const std::string& file, const ChartPageSetup& setup) {
  platform::IndexedImage screen = platform::ScanOutIndexed(pc);
  std::vector<uint32_t> colours = screen.palette;
  if (!setup.screenColours) {
    for (uint32_t& c : colours) c = PaperColour(c);
  }
  // A screen drawn less than 4 times finer goes to the page with each pixel repeated, so
  // that the page's image has the dots a printer's 300 an inch need.
  const int repeat = std::max(1, (kPageScale * 640 + screen.width - 1) / std::max(screen.width, 1));
  ChartPage page;
  page.width = repeat * screen.width;
  page.height = repeat * screen.height;
  page.palette = std::move(colours);
  if (repeat == 1) {
    page.numbers = std::move(screen.numbers);
  } else {
    page.numbers.resize(static_cast<size_t>(page.width) * page.height);
    for (int y = 0; y < page.height; ++y) {
      const uint8_t* from = screen.numbers.data() + static_cast<size_t>(y / repeat) * screen.width;
      uint8_t* to = page.numbers.data() + static_cast<size_t>(y) * page.width;
      // Each page pixel takes the screen pixel at (x/repeat, y/repeat), so every screen pixel
      // becomes a repeat-by-repeat block.
      for (int x = 0; x < page.width; ++x) to[x] = from[x / repeat];
    }
  }
  if (setup.letter) {
    // 612 by 792 points is 8.5 by 11 inches at 72 points an inch.
    page.paperWidth = 612.0;
    page.paperHeight = 792.0;
  }
  if (setup.caption) page.caption = setup.caption();
  std::string error;
  if (!WriteChartPdfPage(page, file, error)) {
    std::fprintf(stderr, "caelorim: screenshot: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace caelorim::host
