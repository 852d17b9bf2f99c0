// The upgrade shop keeper: an animatronic spot whose scenes greet the guard and open the upgrade menu,
// and which holds the shop's state for this visit: the list on offer, the reroll count and price, and
// whether a paid story was told. Nothing of it is saved; every visit to a location starts afresh.
#pragma once

#include <string>
#include <vector>

#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/shop/shop_inventory.h"

namespace game {

// The keeper's tile of the location art (its height comes with the tile).
inline constexpr int kShopKeeperTile = 48;

class oInteraction_Shop : public oInteraction_Animatronic {
  NG_OBJECT(oInteraction_Shop, oInteraction_Animatronic)

 public:
  ShopRows ShopInventory;  // the rows on offer in menu order; the menu works on this very list
  int RerollPrice = 0;     // base of the next reroll's price, before the difficulty factor
  int Rerolls = -1;        // how often the list was built, minus one
  bool HeardStory = false; // a paid story was told at this keeper
  NG_FIELDS(RerollPrice, Rerolls, HeardStory)
  NG_READ_FIELDS(ShopInventory)

  oInteraction_Shop();
  // Builds the first list, then becomes an animatronic spot.
  void on_create() override;

  // Rebuilds the list, leaving out the names just offered while there are more rows than slots.
  void generate_inventory(const std::vector<std::string>& exclusions);
};

}  // namespace game
