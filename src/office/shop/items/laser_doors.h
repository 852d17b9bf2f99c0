// Laser Doors: for one game hour both doorways count as closed behind laser beams while the real doors
// rise out of the way; at the end the doors come back as they were.
#pragma once

#include <array>

#include "office/shop/items/timed_item.h"

namespace game {

class oShopItem_LaserDoors : public TimedShopItem {
  NG_OBJECT(oShopItem_LaserDoors, TimedShopItem)

  std::array<int, 2> DoorStates{0, 0};  // the doors (1 closed) when switched on
  NG_FIELDS(DoorStates)

  // The laser beams go with the item, whoever removes it; the doors stay closed then.
  void on_destroy() override;

 protected:
  bool refuses() const override;
  void switch_on() override;
  void work() override;
  void finish() override;
};

void register_laser_doors();

}  // namespace game
