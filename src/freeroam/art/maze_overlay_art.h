// The location overlay's placeholder pictures, drawn in code in the handheld's four colours while no art
// file replaces them: a face a salvaged animatronic (its number on a round head) and the shop's salvage
// icons (a tile with its number; frame 18 the mystery gift, a wrapped box with a bow).
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once; the camera's registration calls it).
void register_maze_overlay_art();

}  // namespace game
