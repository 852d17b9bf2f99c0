// The placeholder pictures of the circus rental works: its pipes, wires, camera, gas canisters, stage
// rings, ice-cream scooper, the control module's animatronic panels and its wall textures
// (the scooping room's, the circus gallery's three panels), drawn in code in the four base
// colours while no art file replaces them.
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once).
void register_circus_art();

}  // namespace game
