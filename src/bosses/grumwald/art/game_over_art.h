// The final boss's game-over pictures drawn in code: the three game-over screens (the bear closing in,
// its grin filling the screen, the paper board), each built-in guard's remains, and the two choices with
// the rematch's quit.
#pragma once

namespace game {

void register_grumwald_game_over_art();

}  // namespace game
