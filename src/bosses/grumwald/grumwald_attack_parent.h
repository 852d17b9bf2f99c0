// The set of the golden bear's attacks in the office's last stage: ID 55 names it, so a strike of the bear
// is a strike of this set, and removing it removes every running attack. Being in the animatronics' set,
// the attacks end with the night's other animatronics at 6 AM. It has no code of its own.
#pragma once

#include "roster/contract.h"

namespace game {

class oGrumwaldAttack_Parent : public oAnimatronicParent {
  NG_OBJECT(oGrumwaldAttack_Parent, oAnimatronicParent)
};

void register_grumwald_attack_parent();

}  // namespace game
