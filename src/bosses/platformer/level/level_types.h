// The platformer's level objects and guard, registered for the level files, the harness and the console.
#pragma once

namespace game {

void register_merrytide_level();

}  // namespace game
