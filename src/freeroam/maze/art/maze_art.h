// The placeholder pictures of the salvage locations' architecture, drawn in code in the four base colours
// (and see-through) while no art file replaces them.
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once).
void register_maze_art();

}  // namespace game
