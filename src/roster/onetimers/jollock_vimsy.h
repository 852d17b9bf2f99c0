// Jollock Vimsy: no behaviour of its own. The King's Prize's death roll arms it and makes it strike.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oJollockVimsy : public RosterObject {
  NG_OBJECT(oJollockVimsy, RosterObject)

  oJollockVimsy() : RosterObject(anim::JollockVimsy) {}

  bool WillKill = false;  // armed by the death roll; a fresh instance (a beartrap reset) is not
  NG_FIELDS(WillKill)

  // The prize's strike: an armed instance attacks from the front. True when it attacked.
  bool strike_if_armed();

 protected:
  void tick() override {}
};

void register_jollock_vimsy();

}  // namespace game
