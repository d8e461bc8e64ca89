// Whatever a user types, the program keeps a sound state: random keystrokes and mouse
// actions on every display run to a clean shut-down (run under the sanitizers by the test
// command), leaving the start-up text mode and every memory block given back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "host/headless/headless_host.hpp"
#include "host/input/key_names.hpp"
#include "host/input/script.hpp"
#include "platform/pc.hpp"

namespace caelorim {
namespace {

namespace fs = std::filesystem;

// 27 bases with four prefixes give 108 names, and the 94 characters 33 to 126 give 282 more. The
// filter then drops every name KeyFromName does not know, so combinations with no key behind them
// fall out here and do not fail later.
std::vector<std::string> EveryKeyName() {
  std::vector<std::string> names;
  const std::string bases[] = {"Space", "Enter", "Esc",  "Tab", "Backspace", "Up",   "Down",
                               "Left",  "Right", "Home", "End", "PgUp",      "PgDn", "Ins",
                               "Del",   "F1",    "F2",   "F3",  "F4",        "F5",   "F6",
                               "F7",    "F8",    "F9",   "F10", "F11",       "F12"};
  for (const std::string& b : bases) {
    for (const char* prefix : {"", "Shift-", "Ctrl-", "Alt-"}) names.push_back(prefix + b);
  }
  for (int c = 33; c < 127; ++c) {
    const std::string ch(1, static_cast<char>(c));
    names.push_back(ch);
    names.push_back("Ctrl-" + ch);
    names.push_back("Alt-" + ch);
  }
  // Every key that gives a code, but none that quits (Esc, Ctrl-[, q, Q): the input must
  // run to its end.
  std::erase_if(names, [](const std::string& n) {
    const auto k = host::KeyFromName(n);
    // Ctrl-[ needs no check of its own: its character is 0x1B, the same as Esc.
    return !k || k->character == 0x1B || k->character == 'q' || k->character == 'Q';
  });
  return names;
}

TEST(RandomInput, EveryDisplaySurvivesAnyKeysAndClicks) {
  const std::vector<std::string> names = EveryKeyName();
  // Guards against the filter dropping most names and leaving the random input thin.
  ASSERT_GT(names.size(), 200u);
  // The process id keeps test runs going at the same time from sharing files.
  const fs::path dir = fs::temp_directory_path() / ("caelorim-random-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const struct {
    const char* letter;
    platform::CardType card;
  } displays[] = {{"V", platform::CardType::Vga},      {"S", platform::CardType::Vga},
                  {"E", platform::CardType::Vga},      {"C", platform::CardType::Vga},
                  {"H", platform::CardType::Hercules}, {"M", platform::CardType::Vga}};
  // With a fixed seed, each display gets the same 160 steps on every run.
  std::mt19937 random(20261212);
  for (const auto& d : displays) {
    SCOPED_TRACE(d.letter);
    std::vector<host::ScriptStep> steps;
    for (int i = 0; i < 160; ++i) {
      host::ScriptStep s;
      // One roll in 20 moves the pointer, one clicks button 0 or 1, and the other 18 press a key.
      const unsigned roll = random() % 20;
      if (roll == 0) {
        s.kind = host::ScriptStep::Kind::Mouse;
        s.x = static_cast<int>(random() % 900);
        s.y = static_cast<int>(random() % 700);
      } else if (roll == 1) {
        s.kind = host::ScriptStep::Kind::Click;
        s.button = static_cast<int>(random() % 2);
      } else {
        s.kind = host::ScriptStep::Kind::Key;
        // Dereferencing without a check relies on EveryKeyName keeping only names that KeyFromName
        // knows.
        s.key = *host::KeyFromName(names[random() % names.size()]);
      }
      steps.push_back(s);
    }
    platform::PcOptions o;
    o.card = d.card;
    o.directory = dir;
    // Printer output goes to files inside the temporary directory and is removed with it.
    o.lpt1 = dir / "LPT1.PRN";
    o.lpt2 = dir / "LPT2.PRN";
    o.clock = platform::ClockMode::Frozen;
    o.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
    platform::Pc pc(o);
    host::HeadlessHost script(std::move(steps));
    pc.host = &script;
    auto p = std::make_unique<Program>();
    // No quit key is in the input, so the run ends when the script runs out, and 0 must be its
    // result.
    EXPECT_EQ(RunProgram(*p, pc, {"N", d.letter}), 0);
    EXPECT_TRUE(script.ScriptDone());  // it ran to the end of the input, not into a quit
    EXPECT_EQ(pc.video.layout, platform::ScreenLayout::Text);
    // Free paragraphs equal to the whole pool mean each block the program took has been given
    // back.
    EXPECT_EQ(platform::FreeParagraphs(pc), pc.memory.poolParagraphs);
  }
  fs::remove_all(dir);
}

// A storm: a random script of every key name, pointer moves and clicks, clock jumps to and
// past the ends of the years, and idle passes, on every display, through the script parser.
// CAELORIM_STORM_STEPS (steps per display) and CAELORIM_STORM_SEED run it longer or anew.
TEST(RandomInput, AStormOfScriptedInputOnEveryDisplay) {
  const char* stepsVar = std::getenv("CAELORIM_STORM_STEPS");
  const char* seedVar = std::getenv("CAELORIM_STORM_SEED");
  // atol gives 0 for text it cannot read, so a bad value runs no steps instead of failing.
  const long stepsPerDisplay = stepsVar ? std::atol(stepsVar) : 400;
  const unsigned seed = seedVar ? static_cast<unsigned>(std::atol(seedVar)) : 30000;
  const std::vector<std::string> names = EveryKeyName();
  const std::string clockSteps[] = {"clock +1000000000000",    "clock +86400",
                                    "clock 30000-12-31T23:59", "clock -30000-01-01T00:00",
                                    "clock 1582-10-04T23:59",  "clock 2024-02-29T12:00"};
  const fs::path dir = fs::temp_directory_path() / ("caelorim-storm-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::mt19937 random(seed);
  long keystrokes = 0;
  // S3 is tried only here, beside the letters of the test above.
  for (const char* letter : {"V", "S", "S3", "E", "C", "H", "M"}) {
    SCOPED_TRACE(letter);
    std::string text;
    for (long i = 0; i < stepsPerDisplay; ++i) {
      // Rolls out of 40: 0–1 move the pointer to a point up to 999,799; 2–3 click; 4 jumps the
      // clock; 5 idles for 0 to 3 passes; 6–39, 34 in 40, press a key.
      const unsigned roll = random() % 40;
      if (roll < 2) {
        text += "mouse " + std::to_string(random() % 1000) + " " + std::to_string(random() % 800);
      } else if (roll < 4) {
        text += random() % 2 ? "click left" : "click right";
      } else if (roll == 4) {
        // The jumps go a trillion seconds ahead, a day ahead, and to fixed dates at both ends of
        // ±30000 and between them. The year check after the run requires the time to end inside
        // that range whatever jumps came.
        text += clockSteps[random() % std::size(clockSteps)];
      } else if (roll == 5) {
        text += "pass " + std::to_string(random() % 4);
      } else {
        text += "key " + names[random() % names.size()];
        ++keystrokes;
      }
      text += '\n';
    }
    // The steps go through the same text parser a user script does, and the generated text must
    // parse with no error.
    const host::ScriptResult script = host::ParseScript(text);
    ASSERT_EQ(script.error, "");
    platform::PcOptions o;
    // Only letters starting with H get the Hercules card; all the others run on the Vga card.
    o.card = letter[0] == 'H' ? platform::CardType::Hercules : platform::CardType::Vga;
    o.directory = dir;
    o.lpt1 = dir / "LPT1.PRN";
    o.lpt2 = dir / "LPT2.PRN";
    o.clock = platform::ClockMode::Frozen;
    o.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
    platform::Pc pc(o);
    host::HeadlessHost host(script.steps);
    pc.host = &host;
    auto p = std::make_unique<Program>();
    EXPECT_EQ(RunProgram(*p, pc, {"N", letter}), 0);
    EXPECT_TRUE(host.ScriptDone());
    EXPECT_EQ(pc.video.layout, platform::ScreenLayout::Text);
    EXPECT_EQ(platform::FreeParagraphs(pc), pc.memory.poolParagraphs);
    EXPECT_GE(p->time.Year, -30000);
    EXPECT_LE(p->time.Year, 30000);
  }
  // Printed so that a failing storm can be run again with CAELORIM_STORM_SEED.
  std::printf("storm: %ld keystrokes, seed %u\n", keystrokes, seed);
  fs::remove_all(dir);
}

TEST(RandomInput, AnySlotFileLoadsIntoASoundState) {
  const fs::path dir = fs::temp_directory_path() / ("caelorim-slots-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::mt19937 random(1980);
  // No quit key is among these, so each run ends when the nine keys run out.
  const std::vector<std::string> keys = {"Right", "z", "b", "h", "F1", "F2", "k", "Tab", "x"};
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    // Eighty random bytes, different in each trial but the same from run to run because of the
    // fixed seed.
    std::vector<uint8_t> bytes(80);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    {
      // The stream is scoped to the braces, so the bytes are flushed and the file closed before
      // the program opens it.
      std::ofstream f(dir / "CAELORIM.CF0", std::ios::binary);
      f.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    }
    platform::PcOptions o;
    o.directory = dir;
    o.clock = platform::ClockMode::Frozen;
    o.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
    platform::Pc pc(o);
    host::HeadlessHost script(host::StepsFromKeyNames(keys).steps);
    pc.host = &script;
    auto p = std::make_unique<Program>();
    // Started with "0" where the other tests pass "N". Whatever the bytes held, the run must end
    // with 0 and back in text mode.
    EXPECT_EQ(RunProgram(*p, pc, {"0"}), 0);
    EXPECT_EQ(pc.video.layout, platform::ScreenLayout::Text);
  }
  fs::remove_all(dir);
}

TEST(RandomInput, GarbageStarFilesDrawWithoutFault) {
  // Star files are read as raw records: any bytes at all must plot and point safely.
  const fs::path dir = fs::temp_directory_path() / ("caelorim-stars-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path before = fs::current_path();
  fs::current_path(dir);  // the star files are looked for in the current directory first
  std::mt19937 random(7000);
  // 0x7F, 0x80 and 0xFF sit at the edges of the signed and unsigned byte ranges; −1 fills the
  // files with random bytes instead.
  for (int fill : {0x7F, 0x80, 0xFF, -1}) {
    SCOPED_TRACE(fill);
    for (const auto& [name, size] : {std::pair{"SKY8000.DAT", 48000}, {"SKY10000.DAT", 60000}}) {
      // Each stream closes at the end of its loop pass, so both files are complete before
      // RunProgram reads them.
      std::ofstream f(dir / name, std::ios::binary);
      for (int i = 0; i < size; ++i) f.put(static_cast<char>(fill >= 0 ? fill : random()));
    }
    platform::PcOptions o;
    o.directory = dir;
    o.clock = platform::ClockMode::Frozen;
    o.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
    platform::Pc pc(o);
    host::HeadlessHost script(host::StepsFromKeyNames({"Right", "z", "x", "F3"}).steps);
    pc.host = &script;
    auto p = std::make_unique<Program>();
    p->settings.StarCount = 25000;
    p->settings.StarLabels = 1;
    EXPECT_EQ(RunProgram(*p, pc, {"N"}), 0);
    EXPECT_EQ(p->flags.CatalogueLevel, 3);
  }
  // The test returns to the starting directory before removing the temporary one, so later tests
  // do not run in a deleted directory.
  fs::current_path(before);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace caelorim
