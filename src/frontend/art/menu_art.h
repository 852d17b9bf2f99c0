// The title menu's pictures drawn in code while no art file replaces them: the built-in guards'
// selection pictures and the difficulty badges.
#pragma once

namespace game {

// A built-in guard's uniform and skin colours (guard 0 to 3), which every picture of the guard shares.
int guard_uniform_colour(int guard);
int guard_skin_colour(int guard);

// Hands the pictures (sNightGuardFacesSelection, sDifficulty) to the sprite loader.
void register_menu_art();

}  // namespace game
