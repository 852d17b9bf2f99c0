// The placeholder billboard sheet of the animatronics' interaction points, drawn in code in the
// handheld's four colours while no art file replaces it: one standing figure a portrait, the four mascots
// and the golden bear each with a shape of their own.
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once; the unit's registration calls it).
void register_billboard_art();

}  // namespace game
