// The placeholder pictures of the boss chain's gallery turn, drawn in code while no art file replaces
// them: the gallery's tile base, title bar and button.
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once; the unit's registration calls it).
void register_microgame_stage_art();

}  // namespace game
