// The timed items' shared rule: one game hour of work after a click, whatever the night's speed, with each
// item's order of end test and timer step; Snowcones that run side by side and hold the office at its
// coldest; a second Laser Doors or AR Mask left waiting; the trophy of the three at once.
#include "office/shop/items/items_fixture.h"

#include "foundation/save_data.h"
#include "named_ids.h"
#include "office/shop/items/timed_item.h"
#include "roster/monitor_costs/dazuvodezo.h"

namespace itemstest {
namespace {

using game::Upgrade;

using game::oShopItem_ARMask;
using game::oShopItem_LaserDoors;
using game::oShopItem_Snowcone;

class TimedRun : public ItemsTest {};

// Frames from the click to the item's removal. The Laser Doors and the AR Mask test their timer before
// stepping it, so they see it run out one frame after the Snowcone, which steps first.
TEST_F(TimedRun, EachItemWorksOneGameHourAtAnySpeed) {
  struct Case {
    double speedup;
    long test_first_frames, step_first_frames;
  };
  for (const Case& c : {Case{6, 601, 600}, Case{1, 3601, 3600}, Case{1.5, 2401, 2400}}) {
    SCOPED_TRACE(c.speedup);
    start_at_speed(c.speedup);
    rt::instance_destroy_all<game::oDazuvodezo>();  // no music box to wind: the night outlasts its music

    auto* doors = hold<oShopItem_LaserDoors>();
    auto* mask = hold<oShopItem_ARMask>();
    auto* cone = hold<oShopItem_Snowcone>();
    // Clicked two frames apart; each count starts at its own click.
    const rt::InstanceId ids[3] = {doors->id(), mask->id(), cone->id()};
    for (int slot = 0; slot < 3; ++slot) click_slot(slot);
    EXPECT_TRUE(doors->Active && mask->Active && cone->Active);
    EXPECT_DOUBLE_EQ(doors->Timer, 60 - 5 * c.speedup / 60);  // five active frames since its click
    long gone[3] = {-1, -1, -1};
    for (long n = 1; n <= c.test_first_frames + 3; ++n) {
      h->run(1);
      for (int k = 0; k < 3; ++k)
        if (gone[k] < 0 && !rt::instance_exists(ids[k])) gone[k] = n + 5 - 2 * k;  // frames since its click
    }
    EXPECT_EQ(gone[0], c.test_first_frames);
    EXPECT_EQ(gone[1], c.test_first_frames);
    EXPECT_EQ(gone[2], c.step_first_frames);
  }
}

TEST_F(TimedRun, AWaitingItemDoesNothingAndItsTimerStaysFull) {
  start_at_speed(6);
  auto* cone = hold<oShopItem_Snowcone>();
  global::Temperature = 20;
  h->run(120);
  EXPECT_FALSE(cone->Active);
  EXPECT_EQ(cone->Timer, 60);
  EXPECT_GT(global::Temperature, 20);
  // Moving over it without a click, or clicking beside it, switches nothing on.
  h->mouse(slot_x(0), kSlotY);
  h->run(5);
  h->click(slot_x(0), 40);
  h->run(2);
  EXPECT_FALSE(cone->Active);
}

TEST_F(TimedRun, TwoSnowconesRunTwoTimersAndHoldTheFloorWithTheHeaterOn) {
  start_at_speed(6, [] { global::Upgrades = upgrade_ids({Upgrade::PowerAC}); });  // a colder floor: -20
  ASSERT_EQ(cam()->MinTemperature, -20);
  auto* first = hold<oShopItem_Snowcone>();
  auto* second = hold<oShopItem_Snowcone>();
  global::Heater = true;
  global::Temperature = 15;
  click_slot(0);
  h->run(100);
  click_slot(1);  // a second one is never refused
  ASSERT_TRUE(second->Active);
  // A degree a frame down to the floor, then held there.
  EXPECT_EQ(global::Temperature, -20);
  const double step = 6.0 / 60;
  EXPECT_NEAR(first->Timer, 60 - 103 * step, 1e-9);
  EXPECT_NEAR(second->Timer, 60 - step, 1e-9);
  h->run(200);
  EXPECT_EQ(global::Temperature, -20);
  EXPECT_NEAR(first->Timer - second->Timer, -102 * step, 1e-9);
  // The first ends; the second alone still holds the floor. The row closes up behind the first.
  const rt::InstanceId second_id = second->id();
  h->run(300);
  EXPECT_EQ(count<oShopItem_Snowcone>(), 1);
  EXPECT_EQ(global::Temperature, -20);
  h->run(20);
  EXPECT_DOUBLE_EQ(second->TargetX, 88);
  EXPECT_NEAR(second->x, 88, 1);
  // Once both are gone the office warms again.
  EXPECT_GT(frames_until_gone(second_id, 200), 0);
  h->run(60);
  EXPECT_GT(global::Temperature, -20);
}

TEST_F(TimedRun, ASecondLaserDoorsOrARMaskWaitsInTheRowUntilTheFirstEnds) {
  start_at_speed(6);
  auto* doors = hold<oShopItem_LaserDoors>();
  auto* spare_doors = hold<oShopItem_LaserDoors>();
  auto* mask = hold<oShopItem_ARMask>();
  auto* spare_mask = hold<oShopItem_ARMask>();
  click_slot(0);
  click_slot(2);
  ASSERT_TRUE(doors->Active && mask->Active);
  rt::audio::clear_trace();
  click_slot(1);
  click_slot(3);
  EXPECT_FALSE(spare_doors->Active);
  EXPECT_FALSE(spare_mask->Active);
  EXPECT_EQ(started("sfxError"), 2);
  EXPECT_EQ(started("sfxClick"), 0);
  EXPECT_EQ(count<game::oLaserDoor>(), 2);
  EXPECT_EQ(count<game::oMarriMask>(), 1);
  // Both firsts end; the spares slide to the first two slots and switch on there.
  h->run(620);
  ASSERT_EQ(count<oShopItem_LaserDoors>(), 1);
  ASSERT_EQ(count<oShopItem_ARMask>(), 1);
  h->run(30);
  EXPECT_NEAR(spare_doors->x, 88, 1);
  EXPECT_NEAR(spare_mask->x, 120, 1);
  click_slot(0);
  click_slot(1);
  EXPECT_TRUE(spare_doors->Active);
  EXPECT_TRUE(spare_mask->Active);
  EXPECT_EQ(count<game::oLaserDoor>(), 2);
  EXPECT_EQ(count<game::oMarriMask>(), 1);
}

TEST_F(TimedRun, TheThirdOfTheThreeSwitchedOnGivesTrophy17) {
  start_at_speed(6);
  hold<oShopItem_Snowcone>();
  hold<oShopItem_LaserDoors>();
  hold<oShopItem_ARMask>();
  hold<oShopItem_Snowcone>();
  auto unlocked = [] { return earned(game::Trophy::ThreeTimedItemsAtOnce); };
  click_slot(0);
  click_slot(1);
  EXPECT_FALSE(unlocked());
  // A second Snowcone makes no trio without the mask.
  click_slot(3);
  EXPECT_FALSE(unlocked());
  click_slot(2);
  EXPECT_TRUE(unlocked());
}

TEST_F(TimedRun, TheTrioMustRunAtOnce) {
  start_at_speed(6);
  hold<oShopItem_Snowcone>();
  hold<oShopItem_LaserDoors>();
  auto* mask = hold<oShopItem_ARMask>();
  click_slot(0);
  click_slot(1);
  h->run(640);  // both ended
  ASSERT_EQ(count<oShopItem_Snowcone>() + count<oShopItem_LaserDoors>(), 0);
  h->run(30);
  ASSERT_NEAR(mask->x, 88, 1);
  click_slot(0);
  EXPECT_TRUE(mask->Active);
  EXPECT_FALSE(earned(game::Trophy::ThreeTimedItemsAtOnce));
}

TEST(TimerRule, RunsOutAtZeroDespiteTheRemainderOfItsSteps) {
  for (double speedup : {1.0, 1.2, 1.5, 2.0, 3.0, 6.0}) {
    SCOPED_TRACE(speedup);
    double t = 60;
    long steps = 0;
    while (!game::timer_ran_out(t)) {
      t -= speedup / 60;
      ++steps;
    }
    EXPECT_EQ(steps, std::lround(3600 / speedup));
  }
  EXPECT_FALSE(game::timer_ran_out(1.0 / 60));
  EXPECT_TRUE(game::timer_ran_out(0));
  EXPECT_TRUE(game::timer_ran_out(-0.1));
}

}  // namespace
}  // namespace itemstest
