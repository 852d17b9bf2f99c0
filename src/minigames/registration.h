// The minigames unit's registration table: the games' tables, the handheld art, the games' parent, the
// mine-sweeping games, the arcade cabinet and the test views.
#pragma once

namespace game {

void register_minigames();

}  // namespace game
