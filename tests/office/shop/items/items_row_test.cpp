// The held-item row: each item's slot, its drop and slide, the row closing up whoever removes an item,
// the icon frames, the one-time pointer over the first item, and the three-item trophy.
#include "named_ids.h"
#include "office/shop/items/ar_mask.h"
#include "office/shop/items/clocks.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/laser_doors.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/items/snowcone.h"
#include "office/shop/shop_support.h"

namespace shoptest {
namespace {

// The game's timed items, switched on from outside here.
using game::oShopItem_ARMask;
using game::oShopItem_LaserDoors;
using game::oShopItem_Snowcone;

class Row : public ShopTest {
 protected:
  void night(bool tutorial_seen = true) {
    start([&] {
      global::Night = 3;
      global::UnlockedAnimatronics[anim::Cogwell] = tutorial_seen;
    });
  }
  template <class T>
  T* hold() {
    return rt::instance_create_depth<T>(0, 0, 0);
  }
  static std::vector<double> targets() {
    std::vector<double> out;
    for (game::oShopItem* i : rt::instances_of<game::oShopItem>()) out.push_back(i->TargetX);
    return out;
  }
};

TEST_F(Row, EachItemTakesTheNextSlotAndDropsIntoIt) {
  night();
  auto* trap = hold<game::oShopItem_Beartrap>();
  EXPECT_EQ(std::pair(trap->x, trap->y), std::pair(88.0, -32.0));
  EXPECT_EQ(trap->TargetX, 88);
  EXPECT_FALSE(trap->Active);
  hold<game::oShopItem_RewindClock>();  // a clock takes no slot
  auto* cake = hold<game::oShopItem_GoldenCupcake>();
  EXPECT_EQ(cake->TargetX, 120);
  auto* heart = hold<game::oShopItem_GrumwaldHeart>();
  EXPECT_EQ(heart->TargetX, 152);
  // A fifth of the way to the row every frame: from -32 to 2.
  h->run(1);
  EXPECT_NEAR(trap->y, -32 + 34.0 / 5, 1e-9);
  h->run(40);
  EXPECT_NEAR(trap->y, 2, 0.01);
  EXPECT_EQ(trap->icon_frame(), 11);
  EXPECT_EQ(cake->icon_frame(), 10);
  EXPECT_EQ(heart->icon_frame(), 17);
}

TEST_F(Row, TheRowClosesUpWhoeverRemovesAnItem) {
  night();
  rt::Ref<game::oShopItem_Beartrap> a = hold<game::oShopItem_Beartrap>();
  rt::Ref<game::oShopItem_GoldenCupcake> b = hold<game::oShopItem_GoldenCupcake>();
  auto* c = hold<game::oShopItem_Beartrap>();
  auto* d = hold<game::oShopItem_GrumwaldHeart>();
  h->run(60);
  ASSERT_EQ(targets(), (std::vector<double>{88, 120, 152, 184}));
  // The attack entry spends the first beartrap.
  game::beartrap_notif(3);
  EXPECT_FALSE(static_cast<bool>(a));
  EXPECT_EQ(targets(), (std::vector<double>{88, 120, 152}));
  h->run(60);
  EXPECT_NEAR(b->x, 88, 0.01);
  EXPECT_NEAR(d->x, 152, 0.01);
  // Anyone else destroying one.
  rt::instance_destroy(c);
  EXPECT_EQ(targets(), (std::vector<double>{88, 120}));
  // The cupcake sold by a click.
  h->run(60);
  h->click(b->x + 16, b->y + 16);
  h->run(2);
  EXPECT_FALSE(static_cast<bool>(b));
  EXPECT_EQ(d->TargetX, 88);
  // A new item takes the next free slot.
  EXPECT_EQ(hold<game::oShopItem_Beartrap>()->TargetX, 120);
}

TEST_F(Row, AClockEndingLeavesTheRowAsItIs) {
  night();
  auto* trap = hold<game::oShopItem_Beartrap>();
  hold<game::oShopItem_DistortionClock>();
  h->run(61);
  EXPECT_EQ(rt::instance_number<game::oShopItem_DistortionClock>(), 0);
  EXPECT_EQ(trap->TargetX, 88);
}

TEST_F(Row, TheFirstTimedItemDeathCoinOrCupcakeOfARecordsFileGetsThePointer) {
  night(false);
  hold<game::oShopItem_Beartrap>();
  EXPECT_EQ(rt::instance_number<game::oItemTutorial>(), 0) << "a beartrap points nothing out";
  EXPECT_FALSE(global::UnlockedAnimatronics[anim::Cogwell]);
  auto* cake = hold<game::oShopItem_GoldenCupcake>();
  ASSERT_EQ(rt::instance_number<game::oItemTutorial>(), 1);
  rt::Ref<game::oItemTutorial> pointer = rt::instance_first<game::oItemTutorial>();
  EXPECT_EQ(std::pair(pointer->x, pointer->y), std::pair(cake->x + 16, 66.0));
  EXPECT_TRUE(global::UnlockedAnimatronics[anim::Cogwell]) << "once per records file";
  hold<oShopItem_Snowcone>();
  EXPECT_EQ(rt::instance_number<game::oItemTutorial>(), 1);
  // It grows in, stays 180 frames, fades in 60 and goes.
  h->run(30);
  EXPECT_GT(pointer->Size, 0.95);
  EXPECT_EQ(pointer->image_alpha, 1);
  h->run(160);
  EXPECT_TRUE(static_cast<bool>(pointer));
  EXPECT_LT(pointer->image_alpha, 1);
  h->run(45);
  EXPECT_TRUE(static_cast<bool>(pointer));
  h->run(10);
  EXPECT_FALSE(static_cast<bool>(pointer));

  // With the flag set from the start, no pointer ever.
  night(true);
  hold<oShopItem_ARMask>();
  hold<game::oShopItem_GoldenCupcake>();
  EXPECT_EQ(rt::instance_number<game::oItemTutorial>(), 0);
}

TEST_F(Row, TheThreeTimedItemsActiveAtOnceGiveTheirTrophy) {
  night();
  auto* mask = hold<oShopItem_ARMask>();
  auto* doors = hold<oShopItem_LaserDoors>();
  auto* cone = hold<oShopItem_Snowcone>();
  mask->Active = doors->Active = true;
  cone->check_for_trophy();
  EXPECT_FALSE(earned(game::Trophy::ThreeTimedItemsAtOnce)) << "the snowcone is not on";
  cone->Active = true;
  cone->check_for_trophy();
  EXPECT_TRUE(earned(game::Trophy::ThreeTimedItemsAtOnce));
}

TEST_F(Row, HeldItemsGoWhenTheOfficeProcessesEnd) {
  night();
  hold<game::oShopItem_Beartrap>();
  hold<game::oShopItem_GoldenCupcake>();
  hold<game::oShopItem_RewindClock>();
  game::end_office_processes(false);
  EXPECT_EQ(rt::instance_number<game::oShopItem>(), 0);
}

}  // namespace
}  // namespace shoptest
