#include "frame/screen_lists.hpp"

#include "frame/input.hpp"
#include "frame/pointer.hpp"
#include "frame/program.hpp"
#include "ui/messages.hpp"
#include "ui/pick_list.hpp"

namespace caelorim {

namespace {

PickScreen ScreenOf(Program& p, platform::Pc& pc) {
  return PickScreen{pc, p.canvas, p.pen, p.geometry, p.penPoints, p.display.Kind};
}

// The pointer is on the screen only while the mouse read-out is on, so only then is there
// anything to take away from under the list and to put back after it.
PickInput InputOf(Program& p, platform::Pc& pc) {
  return PickInput{
      [&pc] { return ReadCommandKey(pc); },
      [&p, &pc] {
        if (p.settings.MouseLevel != 0) HidePointer(p, pc);
      },
      [&p, &pc] {
        if (p.settings.MouseLevel != 0) ShowPointer(p, pc);
      },
  };
}

}  // namespace

int PickLocation(Program& p, platform::Pc& pc) {
  PickScreen s = ScreenOf(p, pc);
  return PickLocation(s, InputOf(p, pc), p.settings.LocPickPage, p.settings.LocPickRow);
}

int16_t PickFindObject(Program& p, platform::Pc& pc) {
  PickScreen s = ScreenOf(p, pc);
  return PickFindObject(s, InputOf(p, pc), p.settings.FindPickPage, p.settings.FindPickCell);
}

void ShowFindMessage(Program& p, platform::Pc& pc) {
  ShowFindMessage(pc, p.canvas, p.pen, p.geometry, p.penPoints, p.display.Kind, p.flags.FindStatus);
}

int AskPrinterType(Program& p, platform::Pc& pc) {
  return AskPrinterType(pc, p.canvas, p.pen, p.geometry, p.penPoints, p.display.Kind,
                        [&pc] { return ReadCommandKey(pc); });
}

}  // namespace caelorim
