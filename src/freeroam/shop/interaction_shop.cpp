// The upgrade shop keeper.
#include "freeroam/shop/interaction_shop.h"

namespace game {

oInteraction_Shop::oInteraction_Shop() {
  Text = "Shop";
  AnimatronicID = kShopKeeperTile;
}

void oInteraction_Shop::on_create() {
  // Both values must be set before the list is built, because building adds 1 to the count and 3
  // to the price: a visit opens at 0 rerolls and a base of 3, or 0 when the start is -3.
  RerollPrice = first_reroll_price();
  Rerolls = -1;
  generate_inventory({});
  oInteraction_Animatronic::on_create();
  HeardStory = false;
}

void oInteraction_Shop::generate_inventory(const std::vector<std::string>& exclusions) {
  // The list builder advances the count and price in this copy, so both are written back
  // afterwards.
  RerollState state{Rerolls, RerollPrice};
  ShopInventory = game::generate_inventory(state, exclusions);
  Rerolls = state.Rerolls;
  RerollPrice = state.RerollPrice;
}

}  // namespace game
