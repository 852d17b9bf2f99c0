// The scene catalogue's registration table: its scenes and their content tables.
#pragma once

namespace game {

void register_scenes();

}  // namespace game
