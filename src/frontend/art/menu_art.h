// The title menu's pictures drawn in code while no art file replaces them: the built-in guards'
// selection pictures and the difficulty badges.
#pragma once

namespace game {

// Hands the pictures (sNightGuardFacesSelection, sDifficulty) to the sprite loader.
void register_menu_art();

}  // namespace game
