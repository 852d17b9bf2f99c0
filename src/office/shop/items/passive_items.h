// The passive held items: the Beartrap, which the attack entry spends to block an attack, and the final
// boss's heart, which only counts towards that fight's score. A click does nothing to either.
#pragma once

#include "office/shop/items/shop_item.h"

namespace game {

class oShopItem_Beartrap : public oShopItem {
  NG_OBJECT(oShopItem_Beartrap, oShopItem)
};

class oShopItem_GrumwaldHeart : public oShopItem {
  NG_OBJECT(oShopItem_GrumwaldHeart, oShopItem)
};

void register_passive_items();

}  // namespace game
