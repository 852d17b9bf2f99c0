// The placeholder pictures of the one-timers and the summoner, drawn in code while no art file replaces
// them: Coffee's duel pieces and grid, Hexlark's pick window and mystery tile, and its rig's parts.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The frames of one of these sprites at its manifest size; none for another sprite.
std::vector<rt::gfx::Image> make_onetimers_art(const rt::SpriteInfo& sprite);
// Hands the pictures to the sprite loader (once per process).
void register_onetimers_art();

}  // namespace game
