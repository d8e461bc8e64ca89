// The mouse pointer: its limits on every display, the cross painted straight into video
// memory and taken away again without a trace, and PointerOnDot.
#include <gtest/gtest.h>

#include <vector>

#include "frame/pointer.hpp"
#include "platform/mouse.hpp"
#include "platform/pc.hpp"
#include "platform/video_bios.hpp"
#include "platform/video_memory.hpp"
#include "test_dispatch_harness.hpp"

namespace caelorim {
namespace {

using platform::CardType;
using testing::Harness;

// One display's expected pointer state: the clamp limits and the position ResetMouse centres the
// pointer at. Each maximum is twice the centre less six, e.g. VGA 2×320−6 = 634 and 2×240−6 = 474.
// The low limit is 4 on every display, so arms reaching four pixels diagonally stay on screen.
struct DisplayCase {
  DisplayKind kind;
  CardType card;
  int maxX, maxY;
  int centreX, centreY;
};

const DisplayCase kDisplays[] = {
    {DisplayKind::Vga, CardType::Vga, 634, 474, 320, 240},
    {DisplayKind::Svga, CardType::Vga, 794, 594, 400, 300},
    {DisplayKind::Ega, CardType::Ega, 634, 344, 320, 175},
    {DisplayKind::Cga, CardType::Cga, 634, 194, 320, 100},
    {DisplayKind::Hercules, CardType::Hercules, 714, 342, 360, 174},
};

// The graphics mode of each display, set as the program sets it.
void EnterGraphics(Harness& h, DisplayKind kind) {
  // Each display is put in the video mode it draws in, so ShowPointer and ReadScreenPixel work on
  // the memory layout of that display. Hercules is switched by writing its ports directly rather
  // than through a video BIOS call.
  switch (kind) {
    case DisplayKind::Vga:
      platform::VideoSetMode(h.pc, 0x12);
      break;
    case DisplayKind::Svga:
      platform::VesaSetMode(h.pc, 0x102);
      break;
    case DisplayKind::Ega:
      platform::VideoSetMode(h.pc, 0x10);
      break;
    case DisplayKind::Cga:
      platform::VideoSetMode(h.pc, 6);
      break;
    case DisplayKind::Hercules:
      platform::OutPort(h.pc, 0x3BF, 0x03);
      platform::OutPort(h.pc, 0x3B8, 0x0A);
      break;
  }
}

// A screen that is not blank: every pixel some colour, so that a pointer pixel put back
// wrongly shows.
void Scribble(Harness& h) {
  // A fixed-seed linear congruential generator, so every run scribbles the same bytes. The shift
  // keeps the upper bits, because the low bits of such a generator repeat quickly. Both planar and
  // mono memory are filled, so every display kind has a busy background.
  uint32_t x = 12345;
  for (auto& b : h.pc.video.planes) b = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
  for (auto& b : h.pc.video.mono) b = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
}

TEST(Pointer, LimitsOnEveryDisplay) {
  for (const DisplayCase& d : kDisplays) {
    SCOPED_TRACE(static_cast<int>(d.kind));
    Harness h(d.kind, d.card);
    ResetMouse(h.p.pointer, h.p.geometry, h.pc);
    ASSERT_NE(h.p.pointer.MousePresent, 0);
    EXPECT_EQ(h.p.pointer.PointerX, d.centreX);
    EXPECT_EQ(h.p.pointer.PointerY, d.centreY);

    // Far past the top-left corner; this clamps to 4,4 on every display.
    platform::MouseMove(h.pc, -5000, -5000);
    auto [x, y] = PollMouse(h.p.pointer, d.kind, h.pc);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 4);

    // Motion starts from the clamped point and not from the overshoot: 4+3 = 7 and 4+2 = 6.
    platform::MouseMove(h.pc, 3, 2);  // one mickey is one pixel
    std::tie(x, y) = PollMouse(h.p.pointer, d.kind, h.pc);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 6);

    platform::MouseMove(h.pc, 5000, 5000);
    std::tie(x, y) = PollMouse(h.p.pointer, d.kind, h.pc);
    EXPECT_EQ(x, d.maxX);
    EXPECT_EQ(y, d.maxY);
  }
}

TEST(Pointer, ButtonsAreReadAtThePoll) {
  Harness h;
  ResetMouse(h.p.pointer, h.p.geometry, h.pc);
  platform::MouseSetButtons(h.pc, platform::kRightButton);
  // Setting the buttons alone changes nothing. They reach PointerState only at PollMouse, where 2
  // is the right-button bit.
  EXPECT_EQ(h.p.pointer.MouseButtons, 0);
  PollMouse(h.p.pointer, h.p.display.Kind, h.pc);
  EXPECT_EQ(h.p.pointer.MouseButtons, 2);
}

TEST(Pointer, WithoutAMouseNothingHappens) {
  platform::PcOptions o;
  o.mouse = false;
  platform::Pc pc(o);
  PointerState ptr;
  // Non-zero beforehand, so that the poll's clearing it to 0 is visible.
  ptr.MouseButtons = 3;
  ResetMouse(ptr, SetScreenGeometry(DisplayKind::Vga), pc);
  EXPECT_EQ(ptr.MousePresent, 0);
  PollMouse(ptr, DisplayKind::Vga, pc);
  EXPECT_EQ(ptr.MouseButtons, 0);
  platform::VideoSetMode(pc, 0x12);
  const std::vector<uint8_t> before = pc.video.planes;
  ShowPointer(ptr, DisplayKind::Vga, pc);
  EXPECT_EQ(pc.video.planes, before);
}

TEST(Pointer, ShowPaintsTheCrossAndHideLeavesVideoMemoryAsItWas) {
  for (const DisplayCase& d : kDisplays) {
    SCOPED_TRACE(static_cast<int>(d.kind));
    Harness h(d.kind, d.card);
    EnterGraphics(h, d.kind);
    Scribble(h);
    ResetMouse(h.p.pointer, h.p.geometry, h.pc);
    platform::MouseMove(h.pc, 17, -9);
    // The baseline that HidePointer must restore, taken after the scribble and the move but before
    // the cross is drawn.
    const std::vector<uint8_t> planes = h.pc.video.planes;
    const std::vector<uint8_t> mono = h.pc.video.mono;

    ShowPointer(h.p, h.pc);
    // ResetMouse centred the pointer, so the move gives centre+17 and centre−9, e.g. 337,231 on
    // VGA.
    const int x = h.p.pointer.DrawnX, y = h.p.pointer.DrawnY;
    EXPECT_EQ(x, d.centreX + 17);
    EXPECT_EQ(y, d.centreY - 9);
    const bool oneBit = d.kind == DisplayKind::Cga || d.kind == DisplayKind::Hercules;
    // The diagonal arms, 2 to 4 pixels out in all four directions: twelve pixels. One-bit displays
    // can only show them lit, while planar displays must show colour 15.
    for (int k = 2; k <= 4; ++k) {
      for (auto [sx, sy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        const uint8_t v = ReadScreenPixel(h.pc, d.kind, x + sx * k, y + sy * k);
        if (oneBit) {
          EXPECT_NE(v, 0);
        } else {
          EXPECT_EQ(v, 15);
        }
      }
    }
    // After ShowPointer, the graphics controller's mode register and bit mask must be back where
    // later planar drawing expects them.
    EXPECT_EQ(h.pc.video.gc[5], 0) << "write mode 0 again";
    EXPECT_EQ(h.pc.video.gc[8], 0xFF) << "all bits again";

    HidePointer(h.p, h.pc);
    // Byte for byte over a background with no blank pixel, in both the planar and the mono memory.
    EXPECT_TRUE(h.pc.video.planes == planes);
    EXPECT_TRUE(h.pc.video.mono == mono);
  }
}

TEST(Pointer, RefreshFollowsTheMouseAndLeavesNoTrail) {
  Harness h;
  EnterGraphics(h, DisplayKind::Vga);
  Scribble(h);
  const std::vector<uint8_t> planes = h.pc.video.planes;
  ResetMouse(h.p.pointer, h.p.geometry, h.pc);
  ShowPointer(h.p, h.pc);
  // Steps of 3 are shorter than the 4-pixel arms, so consecutive crosses overlap. Any background
  // saved from under an earlier cross would then leave a trail.
  for (int i = 0; i < 5; ++i) {
    platform::MouseMove(h.pc, 3, 1);  // overlapping crosses
    RefreshPointer(h.p, h.pc);
  }
  // 320 + 5×3 = 335 and 240 + 5×1 = 245.
  EXPECT_EQ(h.p.pointer.DrawnX, 335);
  EXPECT_EQ(h.p.pointer.DrawnY, 245);
  HidePointer(h.p, h.pc);
  EXPECT_TRUE(h.pc.video.planes == planes);
}

TEST(Pointer, OnDotOverALitPixelOnly) {
  for (const DisplayCase& d : kDisplays) {
    SCOPED_TRACE(static_cast<int>(d.kind));
    Harness h(d.kind, d.card);
    EnterGraphics(h, d.kind);
    ResetMouse(h.p.pointer, h.p.geometry, h.pc);
    ShowPointer(h.p, h.pc);
    EXPECT_EQ(h.p.pointer.PointerOnDot, 0) << "black sky";
    // The cross is hidden before the star is written, so the next ShowPointer saves and tests
    // memory that already holds the star.
    HidePointer(h.p, h.pc);

    // A one-pixel star diagonally next to the centre, (x+1, y+1): the last pixel tested.
    const int x = h.p.pointer.PointerX + 1, y = h.p.pointer.PointerY + 1;
    if (d.kind == DisplayKind::Cga) {
      // CGA pixels lie 0x8000 into mono memory. Even and odd rows sit in banks 0x2000 apart, at 80
      // bytes a row, and the leftmost pixel of a byte is its top bit.
      h.pc.video.mono[0x8000 + (y % 2) * 0x2000 + (y / 2) * 80 + x / 8] |= 0x80 >> (x % 8);
    } else if (d.kind == DisplayKind::Hercules) {
      // Hercules: four banks 0x2000 apart, chosen by y mod 4, at 90 bytes a row.
      h.pc.video.mono[(y % 4) * 0x2000 + (y / 4) * 90 + x / 8] |= 0x80 >> (x % 8);
    } else {
      // 100 bytes a row for the 800-pixel Svga mode and 80 for 640 pixels. Only plane 1 is set,
      // which gives colour 2. VGA example: a star at 321,241 lands in byte 241×80+40 = 19320, bit
      // 0x40.
      const int stride = d.kind == DisplayKind::Svga ? 100 : 80;
      h.pc.video.planes[1 * platform::kPlaneSize + y * stride + x / 8] |= 0x80 >> (x % 8);
    }
    ShowPointer(h.p, h.pc);
    EXPECT_EQ(h.p.pointer.PointerOnDot, 1);
    EXPECT_NE(ReadScreenPixel(h.pc, d.kind, x, y), 0);
  }
}

TEST(Pointer, PlanarReadGivesTheColour) {
  Harness h;
  EnterGraphics(h, DisplayKind::Vga);
  // Colour 10 (planes 1 and 3) at (9, 3).
  h.pc.video.planes[1 * platform::kPlaneSize + 3 * 80 + 1] = 0x40;
  h.pc.video.planes[3 * platform::kPlaneSize + 3 * 80 + 1] = 0x40;
  EXPECT_EQ(ReadScreenPixel(h.pc, DisplayKind::Vga, 9, 3), 10);
  // Pixel 8 is bit 0x80, which is clear in every plane.
  EXPECT_EQ(ReadScreenPixel(h.pc, DisplayKind::Vga, 8, 3), 0);
}

}  // namespace
}  // namespace caelorim
