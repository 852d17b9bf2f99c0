// The office haunts' placeholder pictures, drawn in code while no art file replaces them: the puppet's
// head (face turned away, turned to the guard, angry while looked at), torso, arm and hand, the cupcake's
// three faces, and the glitching figure's texture, its plain half and its lit half side by side.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The pictures of one of the sprites below at its manifest size, one a frame.
std::vector<rt::gfx::Image> make_vespereen_part(const rt::SpriteInfo& sprite);
std::vector<rt::gfx::Image> make_cupcake(const rt::SpriteInfo& sprite);
std::vector<rt::gfx::Image> make_plk_office(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader.
void register_haunts_art();

}  // namespace game
