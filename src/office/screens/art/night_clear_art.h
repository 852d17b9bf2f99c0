// Pictures drawn in code for the end of a night while they have no art file: the 6 AM card, the results
// layer and the dawn behind them. Each maker paints at the manifest's size.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The generated pictures of one sprite (empty for a sprite this module does not draw).
std::vector<rt::gfx::Image> make_night_clear_art(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader.
void register_night_clear_art();

}  // namespace game
