// The game as the runtime sees it: every subsystem's object types, room code and globals, and the
// start-up units in their fixed order.
#pragma once

#include "runtime/game.h"

namespace game {

const rt::GameBoot& boot();

}  // namespace game
