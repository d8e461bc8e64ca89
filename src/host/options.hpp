#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frame/start_place.hpp"
#include "host/images/frame_pattern.hpp"

namespace caelorim::host {

// A calendar instant as given by --clock and the script's clock step.
struct ClockTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Parses YYYY-MM-DDTHH:MM[:SS]; the year may carry a sign (-1000-03-01T00:00).
std::optional<ClockTime> ParseClockTime(const std::string& text);

// The host's own options (those that begin with "--"); everything else is handed to the
// program's command-line reader untouched.
struct HostOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool noMouse = false;
  bool fullscreen = false;
  bool userFolder = false;  // work in the user's data folder, as a desktop start does
  bool haveKeys = false;
  std::vector<std::string> keys;
  std::optional<std::string> scriptFile;
  std::optional<std::string> screenshotFile;
  std::optional<std::string> keyLogFile;
  std::optional<FramePattern> record;  // every changed screen as numbered PNGs
  std::optional<ClockTime> clock;
  std::string lpt1 = "LPT1.PRN";
  std::string lpt2 = "LPT2.PRN";
  std::optional<std::string> renderPrint;  // a printed stream to turn into pages, then exit
  std::optional<std::string> out;          // where those pages go (.pdf or .png)
  std::optional<int> maxPages;             // more pages than this and the render writes none
  StartPlace place;                        // --place, applied after the slot
  bool preciseSky = false;                 // --sky=precise
  unsigned memoryKb = 600;                 // free conventional memory on a well-equipped PC
  int scale = -1;                    // the chart K times finer; 0: as large as fits; -1: not given
  std::optional<std::string> paper;  // "a4" or "letter" for a chart's PDF page
  bool screenColours = false;        // a chart's PDF page in the screen's colours
  std::vector<std::string> programArgs;
};

struct OptionsResult {
  HostOptions options;
  std::string error;  // empty on success
};

OptionsResult ParseHostOptions(const std::vector<std::string>& args);

// The --help text, made from the manual page.
std::string UsageText();

}  // namespace caelorim::host
