// The chaser's placeholder pictures, drawn in code in the four base colours while no art file replaces
// them: the endoskeleton's board atlas (standing and four walking pictures in four facings), the body
// and head of its catch, the jaws that close over the screen, and the chasers' map marker.
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once; the chaser's registration calls it).
void register_chaser_art();

}  // namespace game
