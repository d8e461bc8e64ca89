#pragma once
// The whole program for one fuzz input: started headless in a folder, a few keys typed, shut
// down. Whatever the input, it must end back in text mode with all its memory given back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/program.hpp"
#include "frame/program_entry.hpp"
#include "fuzz_input.hpp"
#include "host/headless/headless_host.hpp"
#include "platform/pc.hpp"

namespace caelorim::fuzz {

inline void RunProgramOnce(const std::filesystem::path& dir, const std::vector<std::string>& args,
                           const std::vector<std::string>& keys,
                           const std::function<void(Program&)>& prepare = {},
                           platform::CardType card = platform::CardType::Vga) {
  platform::PcOptions o;
  o.card = card;
  o.directory = dir;
  o.lpt1 = dir / "LPT1.PRN";
  o.lpt2 = dir / "LPT2.PRN";
  o.clock = platform::ClockMode::Frozen;
  o.clockStart = platform::DateTime{2024, 3, 20, 21, 30};
  platform::Pc pc(o);
  host::HeadlessHost script(host::StepsFromKeyNames(keys).steps);
  pc.host = &script;
  auto p = std::make_unique<Program>();
  if (prepare) prepare(*p);
  if (RunProgram(*p, pc, args) != 0) Finding("a non-zero exit");
  if (pc.video.layout != platform::ScreenLayout::Text) Finding("not back in text mode");
  if (platform::FreeParagraphs(pc) != pc.memory.poolParagraphs) Finding("memory not given back");
}

}  // namespace caelorim::fuzz
