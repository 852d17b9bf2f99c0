// What a shop row does every step: the price it charges tonight, a purchase on a click with its checks
// and refusals, and its place on the shop page. The row itself is in shop_catalogue.h.
#pragma once

#include <string>

namespace game {

class oCamButtonShopItem;

// The price a row charges now: the Unlimited Items cheat, animatronic 25's surcharge, the night's speed
// and the row's discount (rounded, halves to even), at most 999; the lumber costs its own price.
int altered_price(oCamButtonShopItem& row);

}  // namespace game
