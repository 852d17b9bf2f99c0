// Animatronic 25: it takes the shop over while it is in the room at a level above 0 (higher prices, its
// own picture and giggles in the shopkeeper's place); it has no state of its own.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oSnerkle : public RosterObject {
  NG_OBJECT(oSnerkle, RosterObject)
  oSnerkle() : RosterObject(anim::Snerkle) {}

 protected:
  void tick() override {}
};

// True while an oSnerkle exists and its level is above 0: the shop's prices rise and it keeps the shop.
bool snerkle_keeps_shop();

}  // namespace game
