// The locations' working props that the stairs, cabinet, lock, shop and note scenes reach are all the
// game's own now (the doors, wall signs, the hatchet's floor picture, the clown's gag, the two code locks,
// the shopkeeper and his upgrade menu): this registers the location rig's types for those tests.
#pragma once

#include <string>

#include "dialogue/box/text_box.h"
#include "location_stand_ins.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace scenetest {

inline void register_prop_stand_ins() { register_stand_ins(); }

}  // namespace scenetest
