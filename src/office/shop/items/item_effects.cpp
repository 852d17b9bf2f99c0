// Registration of the held items that act when clicked.
#include "office/shop/items/item_effects.h"

#include "office/shop/items/ar_mask.h"
#include "office/shop/items/art/items_art.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/laser_doors.h"
#include "office/shop/items/snowcone.h"

namespace game {

void register_item_effects() {
  register_laser_doors();
  register_ar_mask();
  register_snowcone();
  register_death_coin();
  register_items_art();
}

}  // namespace game
