// The platformer-boss cast's placeholder pictures, drawn in code while no art file replaces them: every
// office part and overlay of the cast as an owner-coloured shape labelled with its name and the frame's
// caption, and the digits on Nightmare Skarvo's hook.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The pictures of one of the cast's sprites at its manifest size, one a frame.
std::vector<rt::gfx::Image> make_platformer_cast_part(const rt::SpriteInfo& sprite);
// The ten digits of Nightmare Skarvo's hook, one a frame.
std::vector<rt::gfx::Image> make_nightmare_skarvo_digits(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader.
void register_platformer_cast_art();

}  // namespace game
