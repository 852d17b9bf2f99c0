// The dialogue unit's registration table: its content tables, shaders and object types.
#pragma once

namespace game {

void register_dialogue();

}  // namespace game
