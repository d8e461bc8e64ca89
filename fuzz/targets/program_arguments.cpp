// Any DOS-style arguments: read as a slot 0..9 or none, a display the program knows and a
// chip 1..5, and the program starts with them on its display and shuts down cleanly.
#include "frame/command_line.hpp"
#include "run_program.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using caelorim::DisplayKind;
  static const caelorim::fuzz::ScratchFolder folder("args");
  const auto args = caelorim::fuzz::Arguments(data, size);
  for (const DisplayKind detected : {DisplayKind::Vga, DisplayKind::Ega, DisplayKind::Hercules}) {
    const auto c = caelorim::ReadCommandLine(args, detected);
    if (c.slot < 0 || c.slot > caelorim::kNoSlot) caelorim::fuzz::Finding("a slot out of range");
    if (static_cast<int>(c.kind) > static_cast<int>(DisplayKind::Hercules)) {
      caelorim::fuzz::Finding("an unknown display");
    }
    if (c.svgaChip < 1 || c.svgaChip > 5) caelorim::fuzz::Finding("an unknown chip");
  }
  // The PC has the card the arguments ask for, as the program's own start does.
  const bool hercules =
      caelorim::ReadCommandLine(args, DisplayKind::Vga).kind == DisplayKind::Hercules;
  if (size <= 64) {
    caelorim::fuzz::RunProgramOnce(
        folder.path(), args, {"Right"}, {},
        hercules ? caelorim::platform::CardType::Hercules : caelorim::platform::CardType::Vga);
  }
  return 0;
}
