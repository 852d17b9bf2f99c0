// The type the boss's table names for FIND ME!: it has no handlers of its own and plays as
// oMicrogame_3DFinder, whose turn it is.
#pragma once

#include "minigames/maze/finder.h"

namespace game {

class obj_zorbel : public oMicrogame_3DFinder {
  NG_OBJECT(obj_zorbel, oMicrogame_3DFinder)
};

void register_zorbel();

}  // namespace game
