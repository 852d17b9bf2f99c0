// What a shop row's step asks for: the price it charges tonight, and a purchase on a click with its
// checks and refusals. The row and its handlers are in shop_catalogue.h and shop_catalogue.cpp.
#pragma once

#include <optional>
#include <string>

namespace game {

class oCamButtonShopItem;

// The price a row charges now: the Unlimited Items cheat, animatronic 25's surcharge, the night's speed
// and the row's discount (rounded, halves to even), at most 999; the lumber costs its own price.
int altered_price(oCamButtonShopItem& row);

// The refusal a click on the row would get now, by the checks in their order (nothing to mimic, the
// cheat and the pickles, a King's Prize already running, the tokens, a full row); none when it may sell.
std::optional<std::string> purchase_refusal(const oCamButtonShopItem& row);

// The item a row sells: its name, or for the Mimic Ball the name it mimics.
std::string item_sold(const oCamButtonShopItem& row);

}  // namespace game
