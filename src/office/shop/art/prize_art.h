// Pictures drawn in code for the shopkeeper's parts, grid and gears, the King's Prize wheel and the
// pickle jar, while they have no art files. Each maker paints at the manifest's size and origin.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The generated frames of one of these sprites (empty for any other sprite).
std::vector<rt::gfx::Image> make_prize_art(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader (once per process).
void register_prize_art();

}  // namespace game
