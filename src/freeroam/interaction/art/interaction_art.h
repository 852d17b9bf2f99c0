// The placeholder pictures of the locations' interaction, drawn in code while no art file replaces them:
// the spots' atlas (one standing silhouette a tile, in its animatronic's colour with its ID and short
// name) and the reticle's marker (a ring with four ticks, so that its turn shows).
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once; the unit's registration calls it).
void register_interaction_art();

}  // namespace game
