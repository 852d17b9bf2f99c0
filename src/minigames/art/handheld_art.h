// The handheld games' placeholder pictures, drawn in code in the four base colours while no art file
// replaces them: the two mine-sweeping tile sheets, the arcade cabinet's border and the microgame border,
// and the snack games', Circus Sorter's and Diziru Zirediv's pictures.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The frames of one of these sprites at its manifest size; none for another sprite.
std::vector<rt::gfx::Image> make_handheld_art(const rt::SpriteInfo& sprite);
// Hands the pictures to the sprite loader (once per process).
void register_handheld_art();

}  // namespace game
