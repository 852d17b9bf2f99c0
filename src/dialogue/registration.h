// The dialogue unit's registration table: its content tables.
#pragma once

namespace game {

void register_dialogue();

}  // namespace game
