// The placeholder pictures of the boss's 3D-room turns, drawn in code while no art file replaces them:
// the keyboard and its keys, the keypad's buttons, in the handheld's four colours (the room's greys
// replace them on the screen).
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once; the unit's registration calls it).
void register_maze_micro_art();

}  // namespace game
