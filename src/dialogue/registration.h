// The dialogue unit's registration table: its content tables and shaders.
#pragma once

namespace game {

void register_dialogue();

}  // namespace game
