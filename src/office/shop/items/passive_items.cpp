// The Beartrap and the final boss's heart: the row's own painting (oShopItem) is all they do; the
// Beartrap's row closes up in the destroy handler they share, whoever spends it.
#include "office/shop/items/passive_items.h"

namespace game {

void register_passive_items() {
  rt::register_type<oShopItem_Beartrap>();
  rt::register_type<oShopItem_GrumwaldHeart>();
}

}  // namespace game
