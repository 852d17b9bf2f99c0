// The Golden Cupcake: a held item that gains value while held and is sold back for its whole tokens by
// a click.
#pragma once

#include "office/shop/items/shop_item.h"

namespace game {

class oShopItem_GoldenCupcake : public oShopItem {
  NG_OBJECT(oShopItem_GoldenCupcake, oShopItem)
  double Value = 15;          // the sale value now, in tokens
  double OriginalValue = 15;  // the value it came with (the price paid)
  NG_FIELDS(Value, OriginalValue)

  void on_create() override;
  // The row movement, the sale on a click, the icon with its value under the pointer, the growth.
  void on_post_draw() override;

 private:
  void sell();
};

void register_golden_cupcake();

}  // namespace game
