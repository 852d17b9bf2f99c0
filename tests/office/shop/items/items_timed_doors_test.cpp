// Laser Doors in the office: both doorways closed behind the beams while the real doors rise, no door
// power and no door keys meanwhile, the doors given back at the end with a door sound on the side of
// each door that was closed; and the beams gone with the item whoever takes it.
#include "office/shop/items/items_fixture.h"

#include "bosses/salvage/salvage_item_grabber.h"
#include "office/props/doors.h"
#include "runtime/audio/audio.h"

namespace itemstest {
namespace {

using game::oDoor;
using game::oLaserDoor;
using game::oShopItem_LaserDoors;

int door_key(int door) {
  return game::setting(game::settings_page::kKeys, 8 + door);
}

class LaserDoors : public ItemsTest {
 protected:
  oDoor* door(int n) {
    for (oDoor* d : rt::instances_of<oDoor>())
      if (d->DoorNum == n) return d;
    return nullptr;
  }
  bool picture_open(int n) { return door(n)->y == door(n)->open_y(); }
  bool picture_closed(int n) { return door(n)->y == door(n)->BaseY; }
  // Closes the doors with their keys, as the guard would, and lets the pictures come down.
  void close_doors(const std::array<int, 2>& closed) {
    for (int n = 0; n < 2; ++n)
      if (closed[static_cast<size_t>(n)]) h->tap(door_key(n));
    h->run(30);
    ASSERT_EQ(global::Doors, closed);
  }

  // The handles of the door sounds started since the trace was cleared.
  static std::vector<rt::SoundId> door_sounds() {
    std::vector<rt::SoundId> out;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name == "sfxDoor") out.push_back(r.handle);
    return out;
  }
  // Where a lone door sound is heard: the share of its energy in the right channel (0 left, 1 right).
  // Every other sound is paused first.
  static double right_share(rt::SoundId door) {
    rt::audio_pause_all();
    rt::audio_resume_sound(door);
    std::vector<float> buf = rt::audio::render_offline(rt::audio::kMixRate / 10);
    double l = 0, r = 0;
    for (size_t i = 0; i + 1 < buf.size(); i += 2) {
      l += buf[i] * buf[i];
      r += buf[i + 1] * buf[i + 1];
    }
    return l + r > 0 ? r / (l + r) : -1;
  }
};

TEST_F(LaserDoors, KeepBothDoorwaysClosedWithTheDoorsUpAndGiveThemBackAtTheEnd) {
  start_at_speed(6);
  close_doors({1, 0});
  ASSERT_TRUE(picture_closed(0));
  auto* item = hold<oShopItem_LaserDoors>();
  click_slot(0);
  ASSERT_TRUE(item->Active);
  EXPECT_EQ(item->DoorStates, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(count<oLaserDoor>(), 2);
  h->run(30);
  EXPECT_EQ(global::Doors, (std::array<int, 2>{1, 1}));
  EXPECT_TRUE(picture_open(0));
  EXPECT_TRUE(picture_open(1));
  EXPECT_EQ(global::Usage, 0);  // closed doors draw no power behind the beams
  // The door keys are refused, and whatever opens a door is undone the next frame.
  rt::audio::clear_trace();
  h->tap(door_key(0));
  h->tap(door_key(1));
  h->run(2);
  EXPECT_EQ(started("sfxError"), 2);
  global::Doors = {0, 0};
  h->run(1);
  EXPECT_EQ(global::Doors, (std::array<int, 2>{1, 1}));

  // The end: the doors as they were, the left picture down again, the right one still up.
  rt::audio::clear_trace();
  ASSERT_GT(frames_until_gone(item->id(), 700), 0);
  EXPECT_EQ(global::Doors, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(count<oLaserDoor>(), 0);
  EXPECT_EQ(started("sfxShortCircuit"), 1);
  h->run(30);
  EXPECT_TRUE(picture_closed(0));
  EXPECT_TRUE(picture_open(1));
  EXPECT_EQ(global::Usage, 1);
}

// A door sound at both ends for each door that was closed, heard on its own side; none for an open one.
TEST_F(LaserDoors, SoundOnlyTheDoorsThatWereClosedOnTheirOwnSide) {
  struct Case {
    std::array<int, 2> closed;
    double right_share;  // of the lone door sound; unused with two or none
  };
  for (const Case& c : {Case{{1, 0}, 0}, Case{{0, 1}, 1}, Case{{0, 0}, -1}, Case{{1, 1}, -1}}) {
    SCOPED_TRACE(testing::Message() << c.closed[0] << c.closed[1]);
    start_at_speed(6);
    close_doors(c.closed);
    auto* item = hold<oShopItem_LaserDoors>();
    const int closed = c.closed[0] + c.closed[1];
    for (bool at_end : {false, true}) {
      SCOPED_TRACE(at_end ? "end" : "start");
      rt::audio::clear_trace();
      if (at_end)
        ASSERT_GT(frames_until_gone(item->id(), 700), 0);
      else
        click_slot(0);
      std::vector<rt::SoundId> doors = door_sounds();
      ASSERT_EQ(static_cast<int>(doors.size()), closed);
      if (closed == 1) {
        EXPECT_NEAR(right_share(doors[0]), c.right_share, 0.05);
      }
    }
    EXPECT_EQ(global::Doors, c.closed);
  }
}

TEST_F(LaserDoors, TakenByOtherCodeTheBeamsGoAndBothDoorsStayClosed) {
  start_at_speed(6);
  auto* item = hold<oShopItem_LaserDoors>();
  auto* spare = hold<oShopItem_LaserDoors>();
  auto* mask = hold<game::oShopItem_ARMask>();
  click_slot(0);
  click_slot(2);
  h->run(30);
  ASSERT_TRUE(item->Active && mask->Active && !spare->Active);
  // The salvage boss's claw reaches the row and takes every held item.
  rt::instance_create_depth<game::oBossSalvage_ItemGrabber>(-400, 6, 0);
  ASSERT_TRUE(
      h->run_until([] { return rt::instance_first<game::oBossSalvage_ItemGrabber>()->ItemsGrabbed; }, 30));
  EXPECT_EQ(count<game::oShopItem>(), 0);
  EXPECT_EQ(count<oLaserDoor>(), 0);
  EXPECT_EQ(count<game::oMarriMask>(), 0);
  EXPECT_FALSE(game::wearing_mask());
  // The doors were open when the beams came: now they are shut, and their pictures come down.
  EXPECT_EQ(global::Doors, (std::array<int, 2>{1, 1}));
  h->run(30);
  EXPECT_TRUE(picture_closed(0));
  EXPECT_TRUE(picture_closed(1));
  EXPECT_EQ(global::Usage, 2);
}

TEST_F(LaserDoors, AWaitingItemTakenAloneLeavesTheRunningBeams) {
  start_at_speed(6);
  auto* item = hold<oShopItem_LaserDoors>();
  auto* spare = hold<oShopItem_LaserDoors>();
  click_slot(0);
  rt::instance_destroy(spare);
  h->run(1);
  EXPECT_TRUE(item->Active);
  EXPECT_EQ(count<oLaserDoor>(), 2);
}

}  // namespace
}  // namespace itemstest
