// The top-down prototype's placeholder pictures, drawn in code in the four base colours while no art file
// replaces them: the figure seen from above in four facings of four walking frames, the enemy, the wall.
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once; the prototype's registration calls it).
void register_prototype_art();

}  // namespace game
