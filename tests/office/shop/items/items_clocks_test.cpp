// The clocks, the Golden Cupcake and the beartraps: a clock moves the night by a game hour at the
// night's speed and gives the dropped fraction back, ending even when the hour is no whole number of
// frames; a cupcake sells for its whole tokens and its trophy; beartraps are spent one an attack.
#include <algorithm>

#include "named_ids.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/clocks.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/shop_support.h"
#include "roster/animatronic_table.h"
#include "roster/monitor_costs/dazuvodezo.h"

namespace shoptest {
namespace {

using game::Upgrade;

class Items : public ShopTest {
 protected:
  void night(const std::function<void()>& prepare = {}) {
    start([&] {
      global::Night = 3;
      if (prepare) prepare();
    });
    clear_sounds();
  }
  // Frames of the office with the night held away from 6 AM, the heat death and the power-out.
  void hold_night(long frames, double timer = 60) {
    for (long f = 0; f < frames; ++f) {
      global::Timer = timer;
      global::Temperature = 0;
      global::Power = 100;
      // Nobody comes in while the clock is held.
      std::fill(global::AILevels.begin(), global::AILevels.end(), 0);
      h->run(1);
    }
  }
};

TEST_F(Items, ARewindClockAtOneHundredMinutesAndAFractionEndsAtFortyOneAndTheFraction) {
  night();
  global::Timer = 100.4;
  auto* clock = rt::instance_create_depth<game::oShopItem_RewindClock>(0, 0, 0);
  EXPECT_EQ(global::Timer, 100) << "rounded at once";
  EXPECT_NEAR(clock->TimeDif, 0.4, 1e-9);
  EXPECT_EQ(clock->Frame, 0);
  rt::InstanceId id = clock->id();
  h->run(59);
  EXPECT_TRUE(rt::instance_exists(id));
  h->run(1);
  EXPECT_FALSE(rt::instance_exists(id));
  EXPECT_NEAR(global::Timer, 41.4, 1e-6) << "60 back, one minute of the night's own advance, 0.4 given back";
  EXPECT_EQ(starts("sfxTick"), 60);
  ASSERT_EQ(starts("sfxSparkleImpact"), 1);
  for (const auto& r : rt::audio::trace()) {
    if (r.start && r.name == "sfxSparkleImpact") {
      EXPECT_NEAR(r.pitch, 0.8, 1e-9);
    }
  }
  h->run(5);
  EXPECT_NEAR(global::Timer, 41.4 + 5.0 / 60, 1e-6) << "and no further";
}

TEST_F(Items, ADistortionClockMovesTheNightOneHourOfItsSpeed) {
  struct Case {
    double speedup;
    int frames;
  };
  for (Case c : {Case{1, 60}, Case{2, 30}, Case{1.2, 50}, Case{6, 10}}) {
    SCOPED_TRACE(c.speedup);
    night([&] {
      global::Night = game::NightValue::Custom();
      global::NightSpeedup = c.speedup;
    });
    global::Timer = 200;
    rt::InstanceId id = rt::instance_create_depth<game::oShopItem_DistortionClock>(0, 0, 0)->id();
    h->run(c.frames - 1);
    EXPECT_TRUE(rt::instance_exists(id));
    h->run(1);
    EXPECT_FALSE(rt::instance_exists(id));
    EXPECT_NEAR(global::Timer, 200 + c.frames + c.frames / 60.0, 1e-6);
    for (const auto& r : rt::audio::trace()) {
      if (r.start && r.name == "sfxSparkleImpact") {
        EXPECT_NEAR(r.pitch, 1, 1e-9);
      }
    }
  }
}

TEST_F(Items, AClockEndsOnceItsHourIsDoneEvenWhenTheHourIsNoWholeNumberOfFrames) {
  // 60 / 1.7 is 35.29 frames: the clock starts at frame 24.71 and passes 60 after 36 steps.
  night([] {
    global::Night = game::NightValue::Custom();
    global::NightSpeedup = 1.7;
  });
  global::Timer = 100;
  rt::InstanceId id = rt::instance_create_depth<game::oShopItem_RewindClock>(0, 0, 0)->id();
  h->run(35);
  EXPECT_TRUE(rt::instance_exists(id));
  h->run(1);
  EXPECT_FALSE(rt::instance_exists(id))
      << "a clock that never ends would move the night a minute every frame";
  EXPECT_NEAR(global::Timer, 100 - 36 + 36 / 60.0, 1e-6);
}

TEST_F(Items, ClocksTakeNoSlotAndNeverFillTheRow) {
  night();
  rt::instance_create_depth<game::oShopItem_RewindClock>(0, 0, 0);
  rt::instance_create_depth<game::oShopItem_DistortionClock>(0, 0, 0);
  EXPECT_EQ(game::get_item_amount(), 0);
  EXPECT_EQ(game::get_item_amount(false), 0);
  EXPECT_EQ(rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0)->TargetX, 88);
}

TEST_F(Items, ACupcakeSoldAfter401SecondsPays55AndItsTrophyAfter395Seconds54AndNone) {
  night();
  rt::instance_destroy_all<game::oDazuvodezo>();  // no music box to wind: the night outlasts its music

  global::Tokens = 0;
  h->mouse(600, 300);
  // Two cupcakes bought for 15 tokens each, six seconds apart.
  rt::Ref<game::oShopItem_GoldenCupcake> first =
      rt::instance_create_depth<game::oShopItem_GoldenCupcake>(0, 0, 0);
  hold_night(6 * 60);
  rt::Ref<game::oShopItem_GoldenCupcake> second =
      rt::instance_create_depth<game::oShopItem_GoldenCupcake>(0, 0, 0);
  first->OriginalValue = second->OriginalValue = 15;
  hold_night(395 * 60 - 1);
  // The second one after 395 seconds.
  EXPECT_EQ(static_cast<int>(std::floor(second->Value)), 54);
  clear_sounds();
  h->click(second->x + 16, second->y + 16);
  hold_night(1);
  EXPECT_FALSE(static_cast<bool>(second));
  EXPECT_EQ(global::Tokens, 54) << "the whole tokens, without multipliers";
  EXPECT_FALSE(earned(game::Trophy::CupcakeProfit));
  EXPECT_EQ(starts("sfxClick"), 1);
  EXPECT_EQ(starts("sfxBitCollect"), 1);
  // The first one after 401 seconds (the second's frame and the one of its release on top).
  hold_night(1);
  h->click(first->x + 16, first->y + 16);
  hold_night(1);
  EXPECT_FALSE(static_cast<bool>(first));
  EXPECT_EQ(global::Tokens, 54 + 55);
  EXPECT_TRUE(earned(game::Trophy::CupcakeProfit));
}

TEST_F(Items, ACupcakeGrowsWithTheNightsSpeedAndNoTokenMultiplierCountsForItsSale) {
  night([] {
    global::Night = game::NightValue::Custom();
    global::NightSpeedup = 3;
  });
  global::Upgrades = upgrade_ids(
      {Upgrade::MiniMultiplierPlusPlus});  // the doubled rewards of the minigames do not touch a sale
  global::Tokens = 0;
  auto* cake = rt::instance_create_depth<game::oShopItem_GoldenCupcake>(0, 0, 0);
  EXPECT_EQ(cake->Value, 15) << "the value it comes with";
  h->mouse(600, 300);
  hold_night(600, 200);
  EXPECT_NEAR(cake->Value, 15 + 3, 1e-6) << "0.3 tokens a second at three times the speed";
  // 600 steps of 0.005 fall a hair short of 18 in floating point; the sale still pays the 18.
  h->click(cake->x + 16, cake->y + 16);
  hold_night(1, 200);
  EXPECT_EQ(global::Tokens, 18);
}

TEST_F(Items, TastyInvestmentStartsTheNightWithACupcakeOfFifteen) {
  night([] { global::Upgrades = upgrade_ids({Upgrade::TastyInvestment}); });
  auto* cake = rt::instance_first<game::oShopItem_GoldenCupcake>();
  ASSERT_NE(cake, nullptr);
  EXPECT_EQ(cake->OriginalValue, 15);
  EXPECT_NEAR(cake->Value, 15, 0.01);
  EXPECT_EQ(global::Tokens, 0) << "the cupcake in place of starter tokens";
}

// An attacker that strikes from its step when told.
class oItemsAttacker : public rt::Instance {
  NG_OBJECT(oItemsAttacker, rt::Instance)
  bool Strike = false;
  void on_step() override {
    if (!Strike) return;
    Strike = false;
    game::jumpscare(anim::Skarvo, -1);
  }
};

TEST_F(Items, TwoBeartrapsAreSpentByTwoAttacksAndTheThirdKills) {
  night();
  rt::register_type<oItemsAttacker>();
  rt::Ref<game::oShopItem_Beartrap> first = rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  rt::Ref<game::oShopItem_Beartrap> second = rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  auto* attacker = rt::instance_create_depth<oItemsAttacker>(0, 0, 0);
  h->run(30);
  attacker->Strike = true;
  h->run(1);
  EXPECT_FALSE(static_cast<bool>(first));
  EXPECT_EQ(second->TargetX, 88) << "the row closed up";
  EXPECT_FALSE(rt::instance_exists<game::oJumpscare>());
  EXPECT_EQ(starts("sfxBlock"), 1);
  attacker->Strike = true;
  h->run(1);
  EXPECT_FALSE(static_cast<bool>(second));
  EXPECT_FALSE(rt::instance_exists<game::oJumpscare>());
  attacker->Strike = true;
  h->run(1);
  EXPECT_TRUE(rt::instance_exists<game::oJumpscare>());
  EXPECT_EQ(global::Jumpscare, anim::Skarvo);
}

}  // namespace
}  // namespace shoptest
