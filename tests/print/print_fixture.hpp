#pragma once
// A started program on a virtual PC whose printer ports write into a fresh directory;
// keys go straight into the keyboard buffer and one Dispatch call is one command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frame/dispatcher.hpp"
#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "platform/keyboard.hpp"
#include "platform/pc.hpp"
#include "platform/printer.hpp"

namespace caelorim::testing {

inline std::filesystem::path FreshDirectory(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = std::filesystem::temp_directory_path() /
             ("caelorim-print-" + std::to_string(::getpid()) + "-" + info->name() + "-" + tag);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct PrintRun {
  std::filesystem::path dir;
  std::unique_ptr<platform::Pc> pc;
  std::unique_ptr<Program> p = std::make_unique<Program>();

  // `lpt1` relative to the run's directory; `args` as on the command line.
  PrintRun(platform::CardType card, const std::vector<std::string>& args,
           const std::string& lpt1 = "LPT1.PRN")
      : dir(FreshDirectory(std::to_string(static_cast<int>(card)) +
                           (args.empty() ? "" : args.back()))) {
    platform::PcOptions o;
    o.card = card;
    o.directory = dir;
    o.lpt1 = dir / lpt1;
    o.lpt2 = dir / "LPT2.PRN";
    o.clock = platform::ClockMode::Frozen;
    o.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
    pc = std::make_unique<platform::Pc>(o);
    EXPECT_EQ(StartUp(*p, *pc, args), StartResult::Running);
  }
  ~PrintRun() {
    pc.reset();
    std::filesystem::remove_all(dir);
  }

  void Type(const std::string& keys) {
    for (char c : keys) platform::PushKey(*pc, static_cast<uint8_t>(c), 0);
  }
  // One command from the keys typed so far.
  void Command(const std::string& keys) {
    Type(keys);
    Dispatch(*p, *pc);
  }

  // What a port's file holds; empty when it was never written.
  std::vector<uint8_t> Printed(const std::string& name) {
    platform::FlushPrinters(*pc);
    std::ifstream f(dir / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
};

}  // namespace caelorim::testing
