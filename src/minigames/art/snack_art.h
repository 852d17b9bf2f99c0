// The placeholder pictures of the two snack games, drawn in code in the four base colours while no art
// file replaces them: Vimsy's stage, Vimsy herself, the pizza, the bomb and their shadows, and the
// cupcake with its blink, its bite and its burst.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The frames of one of these sprites at its manifest size; none for another sprite.
std::vector<rt::gfx::Image> make_snack_art(const rt::SpriteInfo& sprite);
// Hands the pictures to the sprite loader (once per process).
void register_snack_art();

}  // namespace game
