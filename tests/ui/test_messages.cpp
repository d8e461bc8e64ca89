// The Find message and the printer question at the bottom centre of the screen.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "pick_screen.hpp"
#include "ui/messages.hpp"

namespace caelorim {
namespace {

using testing::PickRig;
using testing::Rendered;

// Both lines are 22 cells wide, so they start 88 pixels (22 × 8 / 2) left of HalfWidth and sit 8
// and 16 rows below BottomTextRow; the geometry comes from SetScreenGeometry, so VGA and SVGA each
// get their own centre.
TEST(ShowFindMessage, TwoLinesByStatusOnTheScreenOnly) {
  struct Case {
    uint8_t status;
    const char* first;
    const char* second;
  };
  // Only statuses 1 and 2 have a message; the second status's first line ends in a blank so it,
  // too, reads 20 characters.
  const Case cases[] = {{1, "Object Not Visible", "From This Latitude"},
                        {2, "It Was Necessary To ", "Change The Time"}};
  for (const Case& c : cases) {
    for (DisplayKind kind : {DisplayKind::Vga, DisplayKind::Svga}) {
      PickRig r(6);
      r.t.geometry = SetScreenGeometry(kind);
      r.screen.kind = kind;
      ShowFindMessage(r.pc, r.t.canvas, r.t.pen, r.t.geometry, r.t.at, kind, c.status);
      const int x = r.t.geometry.HalfWidth - 88, y = r.t.geometry.BottomTextRow;
      EXPECT_EQ(r.Screen(x, y + 8, 22), Rendered(c.first, 6, 22)) << c.first;
      EXPECT_EQ(r.Screen(x, y + 16, 22), Rendered(c.second, 6, 22)) << c.second;
      // The canvas must still equal a fresh one of the same kind: the message goes to the video
      // planes only.
      EXPECT_TRUE(r.t.SamePlanes(testing::TextCanvas(kind)));
    }
  }
}

TEST(ShowFindMessage, NothingForOtherStatuses) {
  for (uint8_t status : {0, 3, 255}) {
    PickRig r;
    // A snapshot of all video memory, so a status without a message is seen to change no byte at
    // all.
    const auto before = r.pc.video.planes;
    ShowFindMessage(r.pc, r.t.canvas, r.t.pen, r.t.geometry, r.t.at, DisplayKind::Vga, status);
    EXPECT_EQ(r.pc.video.planes, before) << int(status);
  }
}

// Gives the same code on every read and counts the reads, so the test can check that exactly one
// key is taken.
std::function<uint16_t()> OneKey(uint16_t code, int& reads) {
  return [code, &reads] {
    ++reads;
    return code;
  };
}

TEST(AskPrinterType, AsksAndReturnsTheKeyLessFortyEight) {
  // The answer is the key code less 48, kept to a byte: 'a' (97) gives 49, Esc 27 − 48 = −21 wraps
  // to 235, and 256 + 0x3B = 315 gives 267 − 256 = 11.
  const int cases[][2] = {{'1', 1},  {'2', 2},  {'3', 3},        {'7', 7},
                          {'a', 49}, {27, 235}, {256 + 0x3B, 11}};
  for (const auto& [code, answer] : cases) {
    PickRig r(9);
    int reads = 0;
    EXPECT_EQ(AskPrinterType(r.pc, r.t.canvas, r.t.pen, r.t.geometry, r.t.at, DisplayKind::Vga,
                             OneKey(static_cast<uint16_t>(code), reads)),
              answer)
        << code;
    EXPECT_EQ(reads, 1);
    // The question's 26 cells span 208 pixels, so it starts 104 left of HalfWidth.
    const int x = r.t.geometry.HalfWidth - 104, y = r.t.geometry.BottomTextRow;
    EXPECT_EQ(r.Screen(x, y + 8, 26), Rendered("Please Enter Printer Type", 9, 26));
    EXPECT_EQ(r.Screen(x, y + 16, 26), Rendered("1=9-Pin,2=24-Pin,3=Laser", 9, 26));
  }
}

}  // namespace
}  // namespace caelorim
