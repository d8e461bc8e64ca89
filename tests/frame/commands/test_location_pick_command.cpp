// The plain 'l' runs the location pick list on the program's keyboard and screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../test_dispatch_harness.hpp"
#include "catalog/locations.hpp"
#include "frame/screen_lists.hpp"

namespace caelorim {
namespace {

using testing::Harness;

TEST(LocationPickCommand, ChoosesFromTheListAndRemembersTheRow) {
  struct Case {
    std::vector<const char*> keys;
    int place, page, row;
  };
  const Case cases[] = {
      {{"Down", "Down", "Enter"}, 2, 9, 2},
      {{"PgDn", "Down", "Enter"}, 121, 10, 1},  // Halifax
      {{"Right", "Right", "Right", "Right", "Down", "Down", "Enter"}, 102, 9, 102},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    Harness h;
    h.p.settings.LocationIndex = 45;
    h.PushName("l");
    for (const char* key : c.keys) h.PushName(key);
    h.Idle();
    EXPECT_EQ(h.p.settings.LocationIndex, c.place);
    EXPECT_EQ(h.p.settings.PrevLocation, 45);
    EXPECT_EQ(h.p.settings.LocPickPage, c.page);
    EXPECT_EQ(h.p.settings.LocPickRow, c.row);
    SettingsBlock block = h.p.settings;
    LiveSettings live = h.p.live;
    ApplyLocation(c.place, block, live);
    EXPECT_EQ(h.p.live.Latitude, live.Latitude);
    EXPECT_EQ(h.p.live.Longitude, live.Longitude);
    EXPECT_EQ(h.p.flags.FrameDirty, 1);
    EXPECT_FALSE(platform::KeyWaiting(h.pc)) << "the list read every key";
  }
}

// The pointer is taken away before the page goes up and put back after the choice: once it
// is hidden again the screen is the page and the chart below it, with no cross left behind.
TEST(LocationPickCommand, HidesThePointerWhileTheListIsUp) {
  Harness bare;
  bare.p.settings.MouseLevel = 0;
  bare.PushName("Esc");
  EXPECT_EQ(PickLocation(bare.p, bare.pc), -1);

  Harness h;
  h.p.settings.MouseLevel = 3;
  ResetMouse(h.p.pointer, h.p.geometry, h.pc);
  ASSERT_NE(h.p.pointer.MousePresent, 0);
  SetPointerPosition(h.p.pointer, h.pc, 300, 300);  // below the page's 200 rows
  ShowPointer(h.p, h.pc);
  ASSERT_EQ(ReadScreenPixel(h.pc, DisplayKind::Vga, 298, 298), 15);
  h.PushName("Esc");
  EXPECT_EQ(PickLocation(h.p, h.pc), -1);
  EXPECT_EQ(ReadScreenPixel(h.pc, DisplayKind::Vga, 298, 298), 15) << "shown again";
  HidePointer(h.p, h.pc);
  EXPECT_EQ(h.pc.video.planes, bare.pc.video.planes);
}

}  // namespace
}  // namespace caelorim
