// Animatronic 25 placed with the roster of a real office: its surcharge on the shop's prices and its
// place behind the counter, both gone the moment its instance is.
#include <gtest/gtest.h>

#include "office/monitor/monitor.h"
#include "office/shop/shop_catalogue.h"
#include "office/shop/shop_purchase.h"
#include "office/shop/shopkeeper.h"
#include "roster/nuisances/nuisance_night.h"
#include "roster/nuisances/snerkle.h"

namespace {

class Snerkle : public nuisancetest::NuisanceNight<game::oSnerkle> {};

TEST_F(Snerkle, AtTenATenTokenItemCostsFifteenUntilItsInstanceGoes) {
  night(game::anim::Snerkle, 10);
  ASSERT_EQ(count<game::oSnerkle>(), 1) << "placed with the roster";
  run(2);
  game::oCamButtonShopItem* battery = game::shop_row("Battery Pack");
  ASSERT_NE(battery, nullptr);
  ASSERT_EQ(battery->Price, 10);
  EXPECT_EQ(battery->AlteredPrice, 15);
  EXPECT_TRUE(game::snerkle_keeps_shop());
  // Its level alone, or its instance alone, takes nothing over.
  global::AILevels[game::anim::Snerkle] = 0;
  run(1);
  EXPECT_EQ(battery->AlteredPrice, 10);
  global::AILevels[game::anim::Snerkle] = 10;
  run(1);
  EXPECT_EQ(battery->AlteredPrice, 15);
  rt::instance_destroy_all<game::oSnerkle>();
  EXPECT_FALSE(game::snerkle_keeps_shop()) << "at once";
  run(1);
  EXPECT_EQ(battery->AlteredPrice, 10);
}

TEST_F(Snerkle, TheShopkeeperIsNotShownWhileItKeepsTheShopAndIsBackOnceItGoes) {
  night(game::anim::Snerkle, 5);
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kShop;
  EXPECT_FALSE(game::cogwell_shown());
  rt::instance_destroy_all<game::oSnerkle>();
  EXPECT_TRUE(game::cogwell_shown());
}

}  // namespace
