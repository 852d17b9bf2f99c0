// Snowcone: for one game hour the office cools by a degree a frame to the night's coldest and stays
// there, whatever the fan and the heater do. Several may run at once.
#pragma once

#include "office/shop/items/timed_item.h"

namespace game {

class oShopItem_Snowcone : public TimedShopItem {
  NG_OBJECT(oShopItem_Snowcone, TimedShopItem)

 protected:
  void switch_on() override { activate(); }
  void work() override;
  bool tests_before_step() const override { return false; }
};

void register_snowcone();

}  // namespace game
