// Gnawley (ID 42), who wants the shop's lumber: turns the "Pickles" row into "High-Quality Lumber" priced
// by the level, cheers when it is bought (at level 21 the night then ends early) and strikes at 6 AM
// while the lumber is still for sale.
#pragma once

#include "office/shop/shop_catalogue.h"
#include "roster/contract.h"

namespace game {

class oGnawley : public RosterObject {
  NG_OBJECT(oGnawley, RosterObject)
 public:
  oGnawley();

  bool PicklesConverted = false;      // the "Pickles" row has become the lumber
  rt::InstanceId Lumber = rt::noone;  // that row
  NG_FIELDS(PicklesConverted, Lumber)

  // The lumber row while it is for sale, else null.
  oCamButtonShopItem* lumber() const;

 protected:
  void tick() override;
  bool strikes_at_6AM() override { return lumber() != nullptr; }
};

}  // namespace game
