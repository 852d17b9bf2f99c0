// The counter of Carnivelle's minions on camera 7, drawn in code while no art file replaces it: a dark
// plate, then the tens digits 1 and 2 on its left half and the ones digits 0 to 9 on its right half.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The frames of sWumbitCounter at the manifest's size: 0 the plate, 1 and 2 the tens digits, 3 to 12
// the ones digits 0 to 9.
std::vector<rt::gfx::Image> make_wumbit_counter(const rt::SpriteInfo& sprite);

// Hands the counter to the sprite loader.
void register_striker_art();

}  // namespace game
