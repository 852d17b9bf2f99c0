// The two clocks of the shop: bought, each moves the night clock by one game hour, a game minute a
// frame (back for the Rewind Clock, on for the Distortion Clock), then gives back the fraction of a
// minute it dropped and goes. They take no slot in the row, draw nothing and do not count as held.
#pragma once

#include "office/shop/items/shop_item.h"

namespace game {

class oShopItem_RewindClock : public oShopItem {
  NG_OBJECT(oShopItem_RewindClock, oShopItem)
  double Frame = 0;    // from 60 - 60 / speed-up; the clock ends once it reaches 60
  double TimeDif = 0;  // the fraction of the night clock dropped at creation
  NG_FIELDS(Frame, TimeDif)

  void on_create() override;  // not the row's: no slot
  void on_destroy() override {}
  void on_step() override;
  void on_post_draw() override {}
};

class oShopItem_DistortionClock : public oShopItem {
  NG_OBJECT(oShopItem_DistortionClock, oShopItem)
  double Frame = 0;
  double TimeDif = 0;
  NG_FIELDS(Frame, TimeDif)

  void on_create() override;
  void on_destroy() override {}
  void on_step() override;
  void on_post_draw() override {}
};

void register_clocks();

}  // namespace game
